// Which mails a character sees, and the receipt that pays a mail once.
#pragma once

#include "data/records/buffs.h"
#include "data/records/mail.h"

namespace yunxu::mail {

/// What an attachment gives, by its type.
namespace Attachment {
enum : int { currency = 1, item, pass_track, hero, month_card, supreme_card };
}

/// Every system mail, and the personal mails to this uid. There is no zone, time or expiry test.
bool concerns(const db_mail_vo& mail, const std::string& uid);
/// "系统邮件" or "玩家邮件".
std::string kind_text(const db_mail_vo& mail);
/// What an attachment's cell is called: its name, but the battle-pass track by the track's name.
std::string attachment_caption(int type, const std::string& name);

enum class Receipt {
  received,
  /// Received before: a system mail by this character, a personal mail since the game started.
  received_before,
  /// Its row could not be read in full; it stays in the table for the operator to correct.
  faulty,
};

/// Receives a mail: notes it as received, queues its rows, credits a personal mail's recharge and pays the
/// attachments, all at once, so that the removal, the history row and the payout are saved in one batch.
/// `personal` holds the ids of the personal mails received since the game started; a personal mail also
/// leaves SumSave::Db_Mails, so a reference into that list is gone afterwards.
Receipt receive(const db_mail_vo& mail, std::vector<int>& personal);
/// Pays the attachments, in their order. Types that give nothing are skipped.
void pay(const db_mail_vo& mail);
/// Starts a card for a number of months of 30 days, or adds them to the card of that name that runs.
void AddBuff(const std::string& card, float effect, State_List icon, int months);

}  // namespace yunxu::mail
