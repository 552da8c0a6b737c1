/*
 * Fills the glory window with a headline and a grid of rows made of cells. Showing the window
 * clears the grid and builds it again from the current record, so a level gained since then
 * appears. A row builds its own cells, and titles and levels share one routine that differs in the
 * selected look.
 */
#include "rewards/glory/panel_vip.h"

#include "data/records/sum_save.h"
#include "frame/ui/btn_item.h"
#include "rewards/glory/glory_levels.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_vip);
YUNXU_COMPONENT(vip_effect);

void panel_vip::Initialize() {
  Information = Find("Information/Viewport/Content");
  show_vip_lv_text = Find<Text>("show_vip_lv/Text");
}

void panel_vip::Show() {
  Panel_Base::Show();
  Show_Vip_Info();
}

void panel_vip::Show_Vip_Info() {
  ClearObject(Information);
  show_vip_lv_text.set_text(glory::points_text());
  const Prefab& row_prefab = Battle_Tool::Find_Prefabs("vip_effect");
  if (const auto titles = row_prefab.instantiate<vip_effect>(Information))
    titles->Init(-1, glory::Title_list());
  const auto rows = glory::shown_levels(SumSave::crt_accumulatedrewards.SetRecharge().vip_lv);
  for (int i = 0; i < count_of(rows); ++i) {
    const auto row = row_prefab.instantiate<vip_effect>(Information);
    if (!row) continue;
    // The level must be set before ShowInit, which draws nothing while vip_data is null. Level
    // rows count from 0; the title row above has index -1.
    row->index = i;
    row->vip_data = rows.at(static_cast<std::size_t>(i));
    row->ShowInit();
  }
}

void vip_effect::Init(int position, const Texts& titles) {
  index = position;
  fill(titles, true);
}

void vip_effect::ShowInit() {
  if (vip_data) fill(glory::CollectingInformation(*vip_data), false);
}

void vip_effect::fill(const Texts& cells, bool selected) {
  ClearObject(node());
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("btn_item");
  for (int i = 0; i < count_of(cells); ++i) {
    if (const auto cell = cell_prefab.instantiate<btn_item>(node())) {
      cell->Show(i, cells.at(static_cast<std::size_t>(i)));
      cell->Selected(selected);
    }
  }
}

}  // namespace yunxu
