/*
 * Shows the hero's destiny elements as a row of halos, as names in the title and as the worn ring,
 * all read from SumSave::crt_hero.tianming_Platform. UpButtonOnClick takes the payment first, then
 * re-rolls that platform, redraws and passes the change on to the life types and attributes.
 */
#include "growth/hero/panel_destinyTower.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/widgets/halo_ring.h"
#include "growth/hero/weather.h"
#include "rules/rules/life_types.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_destinyTower);

void panel_destinyTower::Initialize() {
  tianming_image = Find("tianming_image/Viewport/Content");
  tianming_Title = Find<Text>("tianming_Title/Text");
  ring = HaloRing(Find("ring"));
  figure = HeroFigure(Find("figure"), 0);
  on_click(Find("UpButton"), [this] { UpButtonOnClick(); });
  Find<Text>("UpButton/title_button").set_text(fmt::format("魔丸*{}刷新一次", need));
}

void panel_destinyTower::Show() {
  Base_Mono::Show();
  RefreshDisplay();
}

void panel_destinyTower::RefreshDisplay() {
  // The old halos go first because this runs again after each re-roll.
  tianming_image.destroy_children();
  std::string title = "天命属性：";
  const Prefab& place = Battle_Tool::Find_Prefabs("halo_cell");
  // Follows the platform's own order; an element listed twice gets two halos and two names.
  for (const int element : SumSave::crt_hero.tianming_Platform) {
    Prefab(halo_path(element)).instantiate(place.instantiate(tianming_image));
    title += std::string(SumSave::five_element_type[element]) + " ";
  }
  tianming_Title.set_text(title);
  ring.show(SumSave::crt_hero.tianming_Platform);
  figure.show(SumSave::crt_hero.hero_pos);
  Find<Text>("held").set_text(held_demon_pills());
}

void panel_destinyTower::UpButtonOnClick() {
  NeedConsumables(currency_unit::魔丸, need);
  // A refused payment returns here, before the platform is touched.
  if (!RefreshConsumables()) return Alert_Dec::Show("魔丸不足");
  SumSave::crt_hero.RefreshTianming();
  RefreshDisplay();
  Battle_Tool::Init_Life_type();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

}  // namespace yunxu
