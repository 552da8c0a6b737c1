#pragma once

#include "data/records/mail.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

class emial_item;

/// The mail window: the mails that concern the character, the chosen one's text and attachments, and its
/// receipt.
class offect_emial : public Panel_Base {
 public:
  void Initialize() override;
  /// Reads every mail again, then lists them.
  void Show() override;
  /// Lists the mails; with nothing chosen, the first is chosen.
  void Base_Show();
  /// Chooses a mail and shows it.
  void ShowMail(emial_item& item);
  void Receive();

 private:
  /// Tells the operator once about a mail that cannot be received as it stands.
  void report_fault(const db_mail_vo& mail);

  Node pos_list;
  Node pos_receive;
  Ref<emial_item> crtMail;
  Text title;
  Text content;
  Button btn_receive;
  /// The personal mails received since the game started, by id: until the next batch has removed them from
  /// the table, a reload lists them again.
  std::vector<int> emial_items;
  std::vector<int> reported;
};

/// One mail of the list.
class emial_item : public Base_Mono {
 public:
  void SetInfo(const db_mail_vo& str, bool exist);
  void set_selected(bool selected) { node().set("selected", selected); }
  const db_mail_vo& mail() const { return crt_mail; }

 protected:
  void on_attach() override;

 private:
  Text info;
  Node state;
  db_mail_vo crt_mail;
};

}  // namespace yunxu
