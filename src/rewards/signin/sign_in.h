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

 private:
  Node pos_list;
  Text info;
};

/// One day of the sign-in calendar.
class signln_item : public Base_Mono {
 public:
  void Init(int position, const db_signin_vo& row, int state);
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
};

}  // namespace yunxu
