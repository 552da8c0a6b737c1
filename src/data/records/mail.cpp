#include "data/records/mail.h"

#include "data/records/wallet.h"

namespace yunxu {

void db_mail_vo::Init() {
  constexpr int currency = 1;
  constexpr int pass_track = 3;
  decltype(mail_dec) attachments;
  mail_dec.clear();
  for (const auto& attachment : split_nonempty(trim(user_value), ',')) {
    const Texts fields = split(attachment, ' ');
    if (fields.size() != 3)
      throw ParseError(fmt::format("\"{}\" is not a type, a name and a count", attachment));
    const int type = parse<int>(fields[0]);
    const std::string& name = fields[1];
    const int count = parse<int>(fields[2]);
    // A separator in a name would spoil the stored list that the name goes into.
    const bool sound = count >= 0 && !name.empty() && name.find_first_of("|;&") == name.npos &&
                       (type != currency || enum_named<currency_unit>(name)) &&
                       (type != pass_track || try_parse<int>(name));
    if (!sound || !attachments[type].add(name, count))
      throw ParseError(fmt::format("\"{}\" is faulty or repeated", attachment));
  }
  mail_dec = std::move(attachments);
}

void db_mail_vo::queue_receipt() {
  // The recipient as well as the key, so that a receipt can never take another character's mail.
  queue_write(Mysql_Type::Delete, Mysql_Table_Name::server_mail, {to_text(mail_id), uid}, {"id", "uid"});
  queue_write(Mysql_Type::InsertInto, *table(), Set_Instace_String());
}

}  // namespace yunxu
