/*
 * Pays a mail's attachments once and names mails and attachments for the window. receive is the
 * entry: it refuses a faulty or already received mail, notes the receipt and then calls pay, which
 * hands each attachment to the grant for its type. System mails are remembered in SumSave::CrtMail
 * and stay in the list, while personal mails are remembered in the caller's id list and leave
 * SumSave::Db_Mails.
 */
#include "rewards/mail/mail_receipt.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "rules/rules/grants.h"
#include "rules/rules/timed_buffs.h"
#include "rules/rules/tool_state.h"

namespace yunxu::mail {
namespace {

/// A card counts in months of 30 days; the buff grant counts in hours.
constexpr int hours_per_month = 30 * 24;
constexpr int upgraded_pass_track = 1;

struct Card {
  const char* name;
  float effect;
  State_List kind;
};
constexpr Card month_card{"月卡", 1.5f, State_List::月卡};
constexpr Card supreme_card{"至尊卡", 1.68f, State_List::至尊卡};

// For a card the attachment's count is a number of months, not of cards.
void grant_card(const Card& card, int months) {
  AddBuff(card.name, card.effect, card.kind, months);
  Tool_State::activation_State(card.kind);
  notify(NotiList::Refresh_Max_Hero_Attribute);
}

void unlock_pass_track(int track) {
  // The track starts with an empty list of flags; its presence in the map is what makes it owned.
  SumSave::crt_pass.dic_user_values.add(track, {});
  SumSave::crt_pass.MysqlData();
}

}  // namespace

bool concerns(const db_mail_vo& mail, const std::string& uid) {
  return mail.to_everybody_mail() || mail.uid == uid;
}

std::string kind_text(const db_mail_vo& mail) { return mail.uid == "-1" ? "系统邮件" : "玩家邮件"; }

std::string attachment_caption(int type, const std::string& name) {
  if (type != Attachment::pass_track) return name;
  // For this type the name is a track number: "1" gives the upgraded pass's name, "2" gives 通行证2.
  return parse<int>(name) == upgraded_pass_track ? "进阶通行证" : "通行证" + name;
}

Receipt receive(const db_mail_vo& mail, std::vector<int>& personal) {
  // This comes first, so a faulty mail is neither noted nor paid and can be received once its row
  // is corrected.
  if (!mail.fault.empty()) return Receipt::faulty;
  if (mail.to_everybody_mail()) {
    if (SumSave::CrtMail.received(mail.mail_id)) return Receipt::received_before;
    SumSave::CrtMail.receive(mail.mail_id);
    pay(mail);
    return Receipt::received;
  }
  // By its key: two mails sent in the same second are two mails.
  if (std::ranges::find(personal, mail.mail_id) != personal.end()) return Receipt::received_before;
  // A copy: the mail may be the very entry that leaves the list.
  db_mail_vo received = mail;
  personal.push_back(received.mail_id);
  if (received.moeny > 0)
    SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::recharge, received.moeny);
  received.queue_receipt();
  // From here on use received, not mail, which may have referred to the erased entry.
  std::erase_if(SumSave::Db_Mails,
                [&](const db_mail_vo& listed) { return listed.mail_id == received.mail_id; });
  pay(received);
  return Receipt::received;
}

void pay(const db_mail_vo& mail) {
  for (const auto& [type, attachments] : mail.mail_dec) {
    for (const auto& [name, count] : attachments) {
      switch (type) {
        case Attachment::currency:
          if (const auto unit = enum_named<currency_unit>(name))
            Battle_Tool::Obtain_Unit(*unit, count, GrantState::plain);
          break;
        case Attachment::item:
          Battle_Tool::grant_item(name, count);
          break;
        case Attachment::pass_track:
          // The track number comes from the attachment's name; its count is not used.
          unlock_pass_track(parse<int>(name));
          break;
        case Attachment::hero:
          SumSave::crt_hero.grant_hero(name);
          break;
        case Attachment::month_card:
          grant_card(month_card, count);
          break;
        case Attachment::supreme_card:
          grant_card(supreme_card, count);
          break;
        default:
          break;
      }
    }
  }
}

void AddBuff(const std::string& card, float effect, State_List icon, int months) {
  // Two months give 2 * 720 = 1440 hours. The product is made in 64 bits and clamped, so a huge
  // count ends at the largest int instead of wrapping.
  Battle_Tool::AddBuff(card, effect, icon, saturate<int>(int64_t{months} * hours_per_month));
}

}  // namespace yunxu::mail
