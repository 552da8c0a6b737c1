#pragma once

#include "data/records/signin.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

class signln_item;
class Panel_Accumulatedrewards;

/// The daily sign-in, with its calendar of cells paid by the days signed in.
class signIn : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void OnClick_signln();
  /// Opens the accumulated sign-in rewards.
  void OnClick_maxsignln();
  /// Asks whether to claim a cell.
  void OnClick(signln_item& item);
  void Confirmreceipt(signln_item& item);
  void base_show();

 protected:
  /// Keeps the sign-in button's look with the day, which may turn while the window is open.
  void on_frame() override { show_signed_in(); }

 private:
  /// Once today is signed in, the button looks done; it still answers a press.
  void show_signed_in();

  Node pos_list;
  Text info;
  Node btn_signln;
  std::vector<Ref<signln_item>> cells_;
};

/// One day of the sign-in calendar.
class signln_item : public Base_Mono {
 public:
  void Init(int position, const db_signin_vo& row, int state);
  /// Gives the cell the gold edge while its days are reached and it is not claimed.
  void show_claimable();
  int Set() const { return index; }
  const db_signin_vo& row() const { return *crt_vo; }

 protected:
  void on_attach() override;

 private:
  const db_signin_vo* crt_vo = nullptr;
  Text info;
  Image icon;
  Node state;
  int index = 0;
  bool claimed_ = false;
};

}  // namespace yunxu
