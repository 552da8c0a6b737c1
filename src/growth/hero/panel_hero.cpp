/*
 * Draws the hero from the SumSave records and runs the picker that changes its class. A click on a
 * picker cell reaches Select_Hero, which remembers the cell and opens the info box; the button
 * there calls SwitchRoles, which asks switch_class and on success lets switch_Hero store, announce
 * and redraw. Equipment slots are not looked up here but come in through the exposed Instance_Pos,
 * so Base_Show redraws whichever have been added.
 */
#include "growth/hero/panel_hero.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "growth/hero/hero_switch.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_hero);

void panel_hero::on_attach() {
  expose("Instance_Pos", std::function([this](const Ref<show_equip_item>& slot) { dic_equips.add(slot); }));
  // The window is opened before it is looked up, and the tile is dropped when the lookup finds no
  // panel.
  expose("Select_Equip", std::function([](const Ref<bag_item>& tile) {
           UI_Manager::I().TogglePanel(Panel_List::panel_equip, true);
           // The item window takes the worn item by its method of that name.
           if (const auto window = UI_Manager::I().GetPanel<Panel_Base>(enum_name(Panel_List::panel_equip))) {
             window->node().call_ancestor(0, "Select_Equip", tile);
           }
         }));
}

void panel_hero::Initialize() {
  select_hero = Find("bg_main/select_hero");
  show_hero_info = Find("bg_main/select_hero/show_hero_info");
  on_click(Find("bg_main/bag_equips/hero_icon/open_activation"), [this] { select_hero.set_active(true); });
  on_click(Find("bg_main/select_hero/close"), [this] { select_hero.set_active(false); });
  on_click(Find("bg_main/select_hero/show_hero_info/close"), [this] { show_hero_info.set_active(false); });
  on_click(Find("bg_main/select_hero/show_hero_info/crate_btn"), [this] { SwitchRoles(); });

  figure = HeroFigure(Find("bg_main/bag_equips/hero_icon/panel_role_health"), 0);
  tianming_Platform = HaloRing(Find("bg_main/bag_equips/hero_icon/tianming_Platform"));
  CharacterRefresh();
  // The rows are made once here; base_show later refills them with current values.
  info_item_dic.make(Find("bg_main/base_info/Scroll View/Viewport/Content"), SumSave::crt_MaxHero);

  const Prefab& cell_template = Battle_Tool::Find_Prefabs("hero_item");
  const Node cells = Find("bg_main/select_hero/Scroll View/Viewport/Content");
  for (const db_hero_vo& row : SumSave::db_heros) {
    const auto cell = cell_template.instantiate<hero_item>(cells);
    if (!cell) continue;
    // The cell gets a pointer into SumSave::db_heros, and Select_Hero and SwitchRoles read through
    // it on later clicks, so the table's rows must stay where they are while the cells exist.
    cell->Data(&row);
    on_click(cell->node(), [this, cell] { Select_Hero(cell); });
    hero_item_dic.add(row.hero_name, cell);
  }
  select_hero.set_active(false);
  show_hero_info.set_active(false);
}

void panel_hero::Show() {
  Base_Mono::Show();
  base_show();
  Base_Show();
  Show_Info_life();
}

void panel_hero::base_show() { info_item_dic.show(SumSave::crt_MaxHero); }

void panel_hero::Show_Info_life() { tianming_Platform.show(SumSave::crt_hero.tianming_Platform); }

// Called from Initialize and after a switch; Show leaves the figure as it is.
void panel_hero::CharacterRefresh() { figure.place(SumSave::crt_hero.hero_pos); }

void panel_hero::Select_Hero(const Ref<hero_item>& cell) {
  crt_hero = cell;
  show_hero_info.set_active(true);
  const db_hero_vo& row = *cell->SetData();
  Find<Text>("bg_main/select_hero/show_hero_info/hero_name/info").set_text(row.hero_name);
  Find<Text>("bg_main/select_hero/show_hero_info/Scroll View/Viewport/info").set_text(class_description(row));
}

void panel_hero::SwitchRoles() {
  // Empty until a picker cell has been clicked.
  if (!crt_hero) return;
  const std::string name = crt_hero->SetData()->hero_name;
  // On false the hero record is neither changed nor saved by this panel.
  if (!switch_class(name)) return Alert_Dec::Show("该角色尚未获取");
  switch_Hero(name);
}

void panel_hero::switch_Hero(const std::string& class_name) {
  // The class is set first, since the record is saved with it and CharacterRefresh draws the
  // figure from it.
  SumSave::crt_hero.hero_pos = class_name;
  SumSave::crt_hero.MysqlData();
  Alert_Dec::Show("切换角色 " + class_name + " 成功");
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  base_show();
  CharacterRefresh();
  // The panel stays open, so the ring follows the new class's platform at once.
  Show_Info_life();
}

}  // namespace yunxu
