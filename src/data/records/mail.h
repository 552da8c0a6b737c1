// Mail, and the messages that are broadcast to everybody.
#pragma once

#include <algorithm>

#include "data/records/base_vo.h"

namespace yunxu {

/// A row of `server_mail`. Its new row is the copy that goes into the history.
struct db_mail_vo : StoredIn<Mysql_Table_Name::history_server_mail> {
  /// The `mail_par` of a mail to every player.
  static constexpr int to_everybody = -1;

  Columns columns() override {
    return {YUNXU_COLUMN(mail_time),  YUNXU_COLUMN(mail_par), YUNXU_COLUMN(uid),
            YUNXU_COLUMN(user_value), YUNXU_COLUMN(dec),      YUNXU_COLUMN(moeny)};
  }
  /// Parses the attachments. Throws ParseError, and then there are none.
  void Init();
  bool to_everybody_mail() const { return mail_par == to_everybody; }
  /// Queues the move of a received personal mail into the history: its own row, named by its key, leaves
  /// `server_mail` in the same batch that adds the copy.
  void queue_receipt();

  int mail_id = 0;
  int mail_par = 0;
  std::string uid;
  DateTime mail_time;
  std::string dec;
  int moeny = 0;           ///< Credited as a recharge.
  std::string user_value;  ///< "type name count", joined by ','.
  /// Attachment type to name to count.
  OrderedMap<int, OrderedMap<std::string, int>> mail_dec;
  /// Why the row could not be read in full; empty for a sound mail.
  std::string fault;
};

/// The ids of the system mails that the player has received.
struct user_mail_vo : StoredIn<Mysql_Table_Name::user_emial> {
  Columns columns() override { return {uid_column(), column("user_value", lists, ',')}; }
  bool received(int mail_id) const { return std::ranges::find(lists, mail_id) != lists.end(); }
  /// Notes a system mail as received, and queues the row.
  void receive(int mail_id) {
    lists.push_back(mail_id);
    MysqlData();
  }

  std::vector<int> lists;
};

struct BroadcastMessage {
  Columns columns() { return {YUNXU_COLUMN(id), YUNXU_COLUMN(prizedraw_uid), YUNXU_COLUMN(prizedraw_value)}; }

  int id = 0;
  std::string prizedraw_uid;
  std::string prizedraw_value;
};

}  // namespace yunxu
