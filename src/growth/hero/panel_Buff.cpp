/*
 * Builds the role's widgets once in Initialize and fills them from the SumSave records whenever
 * Show runs. Between calls to Show, on_frame rewrites only the buff text, so the remaining times
 * move on while the figure, ring and element cells stay as drawn. A rename goes from the confirm
 * button through an alert to Confirm, which stores and saves the name, notifies the attribute
 * listeners and redraws by calling Show.
 */
#include "growth/hero/panel_Buff.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "growth/hero/role_summary.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

/// The figure holder's first child, the halo ring, stays when the figure is replaced.
constexpr int kept_by_figure = 1;
/// Five cells share the row.
constexpr Vec2 element_cell_size{124, 96};

std::string element_text(int element) {
  return fmt::format("{}\n{}", SumSave::five_element_type[element], SumSave::crt_MaxHero.life[element]);
}

}  // namespace

YUNXU_COMPONENT(panel_Buff);

void panel_Buff::Initialize() {
  inputField = Find<InputField>("bg_main/InputField");
  confirm = Find("bg_main/confirm");
  info = Find<Text>("bg_main/ScrollView/Viewport/Content/info");
  inputField.on_change(this, [this](const std::string& text) { FilterNameInput(text); });
  on_click(confirm, [this] { OnConfirmClick(); });
  skin_state = HeroFigure(Find("bg_main/bg"), kept_by_figure);
  tianming_Platform = HaloRing(Find("bg_main/bg/tianming_Platform"));

  const Node cells = Find("bg_main/Five_element_attribute/Viewport/Content");
  ClearObject(cells);
  const Prefab& cell_template = Battle_Tool::Find_Prefabs("btn_item");
  for (int element = 0; element < element_count; ++element) {
    const auto cell = cell_template.instantiate<btn_item>(cells);
    // A cell that could not be made is left out, so btn_items holds no null.
    // Refresh_Five_element_attribute relies on that, and takes the element from the cell's own
    // index because a gap would shift positions in the list.
    if (!cell) continue;
    cell->node().set_size(element_cell_size);
    cell->Show(element, element_text(element));
    btn_items.push_back(cell);
  }
}

void panel_Buff::Show() {
  Base_Mono::Show();
  skin_state.show(SumSave::crt_hero.hero_pos);
  confirm.set_active(may_rename());
  inputField.set_text(SumSave::crt_hero.hero_name);
  InitInformation();
  Refresh_Five_element_attribute();
  tianming_Platform.show(SumSave::crt_hero.tianming_Platform);
}

void panel_Buff::InitInformation() {
  info.set_text(buff_summary(SumSave::crt_player_buff.player_Buffs, SumSave::crt_MaxHero.bufflist));
}

void panel_Buff::Refresh_Five_element_attribute() {
  for (const auto& cell : btn_items) cell->Show(cell->index, element_text(cell->index));
}

void panel_Buff::FilterNameInput(const std::string& text) {
  // Writes back only when something was dropped. Filtering an already filtered text changes
  // nothing, so a change event raised by this set_text would end here.
  if (std::string kept = filter_name(text); kept != text) inputField.set_text(std::move(kept));
}

void panel_Buff::OnConfirmClick() {
  const std::string name = inputField.text();
  // The callback holds its own copy of the name, so typing on while the box is open does not alter
  // what gets confirmed.
  Alert::Show("提示", "确定将角色名称修改为\n" + Show_Color::Red(name) + " ？",
              while_alive([this, name] { Confirm(name); }));
}

void panel_Buff::Confirm(const std::string& name) {
  // A second box confirmed after the first rename finds the rename used up.
  if (!may_rename()) return;
  Hero_VO& hero = SumSave::crt_hero;
  hero.hero_name = name;
  // Entry 0 records the spent rename and is what may_rename reads; an empty list is given that one
  // entry before it is written.
  if (hero.hero_material_list.empty()) hero.hero_material_list.resize(1);
  hero.hero_material_list[0] = 1;
  hero.MysqlData();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  Show();
}

}  // namespace yunxu
