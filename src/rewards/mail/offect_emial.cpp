/*
 * Runs the mail window: a list of cells on one side, the chosen mail's text and attachments on the
 * other, and the button that receives it. Showing the window asks for the mails to be read and
 * then builds the cells from SumSave::Db_Mails. Each cell keeps its own copy of its mail, and the
 * details and the receipt work from that copy. The receipt itself is decided in mail::receive,
 * whose result picks the message here.
 */
#include "rewards/mail/offect_emial.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/material_item.h"
#include "platform/core/log.h"
#include "rewards/mail/mail_receipt.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(offect_emial);
YUNXU_COMPONENT(emial_item);

void offect_emial::Initialize() {
  pos_list = Find("offect/Scroll View/Viewport/Content");
  title = Find<Text>("offect/show_offect/info");
  content = Find<Text>("offect/show_offect/content/Viewport/Text");
  pos_receive = Find("offect/show_offect/Scroll View/Viewport/Content");
  btn_receive = Find<Button>("offect/show_offect/receive");
  on_click(btn_receive, [this] { Receive(); });
  title.set_text("邮件详情");
}

void offect_emial::Show() {
  Panel_Base::Show();
  // Out of reach, the list read last stands.
  SendNotification(NotiList::Read_Mail);
  Base_Show();
}

void offect_emial::Base_Show() {
  ClearObject(pos_list);
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("emial_item");
  for (const db_mail_vo& mail : SumSave::Db_Mails) {
    if (!mail::concerns(mail, SumSave::crt_user.uid)) continue;
    // A faulty mail is reported but still listed, so the player can read it; the refusal comes on
    // receipt.
    if (!mail.fault.empty()) report_fault(mail);
    const auto cell = cell_prefab.instantiate<emial_item>(pos_list);
    if (!cell) continue;
    cell->SetInfo(mail, SumSave::CrtMail.received(mail.mail_id));
    on_click(cell->node(), [this, cell] {
      if (cell) ShowMail(*cell);
    });
    // The cell chosen before stays chosen while this list is made, and goes with the old cells.
    if (!crtMail) ShowMail(*cell);
  }
}

void offect_emial::ShowMail(emial_item& item) {
  // The Ref is tested because the cell chosen before may have gone with an earlier list.
  if (crtMail) crtMail->set_selected(false);
  crtMail = &item;
  item.set_selected(true);
  const db_mail_vo& mail = item.mail();
  title.set_text(mail::kind_text(mail));
  content.set_text(mail.dec);
  ClearObject(pos_receive);
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("material_item");
  for (const auto& [type, attachments] : mail.mail_dec) {
    for (const auto& [name, count] : attachments) {
      if (const auto cell = cell_prefab.instantiate<material_item>(pos_receive))
        cell->Init({mail::attachment_caption(type, name), count});
    }
  }
}

void offect_emial::Receive() {
  if (!crtMail) return Alert_Dec::Show("当前暂无可领取邮件");
  // This refers to the copy inside the cell, so it stays valid when the receipt removes the mail
  // from SumSave::Db_Mails.
  const db_mail_vo& mail = crtMail->mail();
  switch (mail::receive(mail, emial_items)) {
    case mail::Receipt::received_before:
      return Alert_Dec::Show("当前邮件已领取");
    case mail::Receipt::faulty:
      report_fault(mail);
      return Alert_Dec::Show("邮件附件有误，暂不可领取");
    case mail::Receipt::received:
      Alert_Dec::Show("领取成功");
      // The list is built again because the receipt changed it: a personal mail has left, a system
      // mail now carries its received mark.
      return Base_Show();
  }
}

void offect_emial::report_fault(const db_mail_vo& mail) {
  // Building the list reports a faulty mail each time it is met, so the ids already logged are
  // kept to log it once.
  if (std::ranges::find(reported, mail.mail_id) != reported.end()) return;
  reported.push_back(mail.mail_id);
  log_warning(fmt::format("邮件 {} 无法领取: {}", mail.mail_id, mail.fault));
}

void emial_item::on_attach() {
  info = Find<Text>("info");
  state = Find("state");
}

void emial_item::SetInfo(const db_mail_vo& str, bool exist) {
  // Copied, not referenced: the shared list can be reloaded or shortened while the cell is on
  // screen.
  crt_mail = str;
  info.set_text(mail::kind_text(str) + "\n" + to_text(str.mail_time));
  state.set_active(exist);
}

}  // namespace yunxu
