#pragma once

#include "data/records/glory.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The glory hall: the player's glory points and level, and the table of the glory levels.
class panel_vip : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  void Show_Vip_Info();

 private:
  Node Information;
  Text show_vip_lv_text;
};

/// A row of the glory hall's table: the titles, or one level's cells.
class vip_effect : public Base_Mono {
 public:
  /// The title row.
  void Init(int position, const Texts& titles);
  /// Draws a level's row from `vip_data`.
  void ShowInit();

  int index = -1;
  const db_vip* vip_data = nullptr;

 private:
  void fill(const Texts& cells, bool selected);
};

}  // namespace yunxu
