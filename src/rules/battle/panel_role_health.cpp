/*
 * Draws the hero's display each frame from the shared records in SumSave and from the pools of the
 * fighter given to SetHealth. Without a fighter, a frame only checks the bag for guide tasks. With
 * one, it refreshes the figure and the name, raises at most one level, and then fills the pool
 * bars and the currencies. A level-up changes both hero records before it notifies the listeners.
 */
#include "rules/battle/panel_role_health.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "frame/widgets/halo_ring.h"
#include "rules/rules/guide_counter.h"

namespace yunxu {

YUNXU_COMPONENT(panel_role_health);

namespace {

// on_frame reads a result of 0 as no requirement: it shows 0 percent and grants no level.
int64_t needed_experience(int level) { return ArrayHelper::SafeGet(SumSave::db_lvs.hero_lv_list, level); }
/// The highest level: the last that the level table gives the experience of.
int top_level() { return count_of(SumSave::db_lvs.hero_lv_list) - 1; }

struct LevelTask {
  int above;
  int task;
};
/// The guide tasks of a level: counted while the hero's level is above the first number.
constexpr LevelTask level_tasks_table[] = {{9, 1024}, {14, 1036}, {19, 1040}, {29, 1062}, {39, 1084}};

struct ItemTask {
  std::string_view item;
  int task;
};
constexpr ItemTask item_tasks_table[] = {{"无影蝉蜕", 1033},       {"破军七劫", 1048},
                                         {"青冥断刃碎片", 1055},   {"冥君诏令通行证", 1056},
                                         {"龙骸密匙通行证", 1058}, {"缚魂玉", 1065}};

}  // namespace

void panel_role_health::on_attach() {
  role_Hp = Find<Slider>("panel_Hp");
  role_Mp = Find<Slider>("panel_Mp");
  role_internalforceMP = Find<Slider>("panel_internalforceMP");
  role_EnergyMp = Find<Slider>("panel_EnergyMp");
  role_exp = Find<Slider>("panel_exp");
  show_name = Find<Text>("role_name/info");
  show_moeny = Find<Text>("show_unit/moeny/info");
  show_point = Find<Text>("show_unit/Point/info");
  pos_health = Find("profile_picture");
  show_tianming_Platform = HaloRing(Find("profile_picture/tianming_Platform"));
  on_click(Find("role_name"), [] { UI_Manager::I().TogglePanel(Panel_List::panel_Buff, true); });
}

// The maxima of the four pools are written here alone, while on_frame moves only the values, so a
// new maximum reaches the bars with the next call. A null fighter is stored too, and stops the
// updates.
void panel_role_health::SetHealth(const Ref<BattleHealth>& hero) {
  health = hero;
  if (!health) return;
  role_Hp.set_maximum(static_cast<double>(health->maxHP));
  role_Mp.set_maximum(static_cast<double>(health->maxMP));
  role_internalforceMP.set_maximum(health->internalforcemaxMP);
  role_EnergyMp.set_maximum(health->EnergymaxMp);
  show_name.set_text(SumSave::crt_MaxHero.show_name);
  role_exp.set_maximum(static_cast<double>(needed_experience(SumSave::crt_MaxHero.Lv)));
}

// Child 0 stays. The others go from last to first, so that a removal cannot shift an index still
// to come. Storing hero_pos keeps on_frame from rebuilding the figure every frame.
void panel_role_health::show_skin() {
  for (int i = pos_health.child_count() - 1; i >= 1; --i) pos_health.child(i).destroy();
  Prefab(UI_Manager::figure_path(SumSave::crt_hero.hero_pos)).instantiate(pos_health);
  skin_state = SumSave::crt_hero.hero_pos;
}

// The limits are exclusive and add up: level 20 raises 1024, 1036 and 1040, level 19 only the
// first two.
void panel_role_health::level_tasks() const {
  for (const auto& [above, task] : level_tasks_table) {
    if (SumSave::crt_hero.hero_Lv > above) tool_Categoryt::Base_Task(task);
  }
}

void panel_role_health::item_tasks() {
  for (const auto& item : SumSave::crt_bag) {
    for (const auto& [name, task] : item_tasks_table) {
      if (item && item->Name == name) tool_Categoryt::Base_Task(task);
    }
  }
}

void panel_role_health::on_frame() {
  if (health) {
    Hero_VO& hero = SumSave::crt_hero;
    if (skin_state != hero.hero_pos) show_skin();
    show_tianming_Platform.show(hero.tianming_Platform);
    const int64_t need = needed_experience(hero.hero_Lv);
    const int64_t percent = need > 0 ? scale(hero.hero_Exp, 100, need) : 0;
    show_name.set_text(fmt::format("{} Lv.{}({}%)", hero.hero_name, hero.hero_Lv, percent));
    role_exp.set_maximum(static_cast<double>(need));
    role_exp.set_value(static_cast<double>(hero.hero_Exp));
    // At the top of the level table the hero stays there, and the experience adds up.
    if (need > 0 && hero.hero_Exp >= need && hero.hero_Lv < top_level()) {
      // The need was read before the level changes, and both records pay the same amount to stay
      // in step. With 350 experience and a need of 100, 250 remain, which the next frame compares
      // with the next level's need.
      SumSave::crt_MaxHero.Lv = saturating_add(SumSave::crt_MaxHero.Lv, 1);
      SumSave::crt_MaxHero.Exp -= need;
      hero.hero_Exp -= need;
      hero.hero_Lv += 1;
      role_exp.set_maximum(static_cast<double>(needed_experience(hero.hero_Lv)));
      hero.MysqlData();
      // Sent last, so that listeners find the new level and the reduced experience.
      SendNotification(NotiList::Refresh_Max_Hero_Attribute);
    }
    level_tasks();
    role_Hp.set_value(static_cast<double>(health->HP));
    role_Mp.set_value(static_cast<double>(health->MP));
    role_internalforceMP.set_value(health->internalforceMP);
    role_EnergyMp.set_value(health->EnergyMp);
    show_moeny.set_text(fmt::format(
        "{} 灵珠", FormatNumberToChineseUnit(SumSave::crt_user_unit.amount(currency_unit::灵珠))));
    show_point.set_text(fmt::format(
        "{} 历练", FormatNumberToChineseUnit(SumSave::crt_user_unit.amount(currency_unit::历练))));
  }
  item_tasks();
}

}  // namespace yunxu
