/*
 * Runs two windows on the zone's boss, whose life both read from SumSave::db_world_boos.
 * panel_wodleBoss settles a challenge at once: it draws a damage, hands it to the data layer and,
 * if the hit counted, uses up a try and pays by damage level. panel_TrialTower uses up a try and
 * sends the hero into a fight on the world-boss map. Tries are kept in SumSave::crt_needlist,
 * under the boss's name for the first window and the map's name for the second.
 */
#include "rules/entries/world_boss.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/info_item.h"
#include "frame/ui/ui_manager.h"
#include "frame/widgets/attribute_rows.h"
#include "frame/widgets/rank_item.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/attribute_units.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_wodleBoss);
YUNXU_COMPONENT(panel_TrialTower);

namespace {

constexpr int point_per_level = 400;
constexpr int pill_per_level = 20;
/// The glory points that add the honour.
constexpr int first_try_glory = 2;

// SetMap is given the new total, not an increment, so the old count is read first. The addition
// stops at the top of the range and does not wrap to a negative count, which would pass the limit
// checks.
void count_try(const std::string& name) {
  SumSave::crt_needlist.SetMap({name, saturating_add(SumSave::crt_needlist.map_count(name), 1)});
}

}  // namespace

int64_t panel_wodleBoss::draw_damage(int64_t power) {
  // A power of 1000 draws between 500 and 600.
  return Random::range64(scale(power, 50, 100), scale(power, 60, 100));
}

int panel_wodleBoss::damage_level(int64_t damage) {
  const auto& levels = SumSave::db_world_boos.DamageLevel_List;
  // Searches from the last level down and takes the first whose threshold is reached, so the table
  // must be in ascending order. With thresholds 100, 500 and 1000 for levels 1 to 3, a damage of
  // 700 gives level 2.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (level->second <= damage) return level->first;
  }
  return 0;
}

void panel_wodleBoss::Initialize() {
  icon = Find<Image>("boss_icon");
  crt = Find("information/Viewport/Content");
  progress = Find<Slider>("progress");
  Hp_Text = Find<Text>("progress/Hp_Text");
  numberText = Find<Text>("up_map/number");
  nameText = Find<Text>("boss_icon/nameText");
  on_click(Find("up_map"), [this] { Challenge(); });
  // This button is optional: a layout without it simply gets no handler.
  if (const Node challenge = node().find("open_challenge"))
    on_click(challenge, [this] {
      if (const auto panel = node().find("panel_TrialTower").component<panel_TrialTower>()) panel->Show();
    });
}

void panel_wodleBoss::Show() {
  Base_Mono::Show();
  if (SumSave::crt_MaxHero.Lv < open_level) {
    Alert_Dec::Show("世界Boss开启等级为20级");
    node().set_active(false);
    return;
  }
  Init();
}

int panel_wodleBoss::boss_number() const {
  return SumSave::crt_needlist.map_count(SumSave::db_world_boos.name);
}

void panel_wodleBoss::Init() {
  // The data layer raises the next generation under the boss's lock, once for the whole zone.
  if (SumSave::db_world_boos.maxHp < 1) SendNotification(NotiList::Read_Crate_RecordAndClearWorldBoss);
  // The boss must be reloaded before the widgets below are filled, since they draw straight from
  // the shared record.
  SendNotification(NotiList::Read_Crate_world_boss_Login);
  const db_world_boos& boss = SumSave::db_world_boos;
  icon.set_sprite(Resources::sprite("Prefabs/monsters/" + boss.name));
  progress.set_maximum(static_cast<double>(boss.full_life()));
  // The bar does not go below empty, even when the stored life is negative.
  progress.set_value(static_cast<double>(std::max<int64_t>(0, boss.maxHp)));
  numberText.set_text(fmt::format("挑战次数:{}/{}", boss_number(), boss_number_max));
  nameText.set_text(boss.name);
  GetList();
  Hp_Text.set_text(fmt::format("{}/{}", boss.maxHp, boss.full_life()));
}

void panel_wodleBoss::GetList() {
  ClearObject(crt);
  const Prefab& row = Battle_Tool::Find_Prefabs("rank_item");
  int place = 0;
  for (const auto& entry : SumSave::crt_world_boss_rank.lists) {
    const auto item = row.instantiate<rank_item>(crt);
    if (!item) continue;
    item->Data2(entry);
    item->Show_index2(++place);
  }
}

void panel_wodleBoss::Challenge() {
  if (SumSave::db_world_boos.maxHp <= 0) {
    Alert_Dec::Show("世界Boss已被击败");
    return;
  }
  // Taken before count_try raises the counter, because GainRewards needs to know whether this was
  // the first try.
  const int used = boss_number();
  if (used >= boss_number_max) {
    Alert_Dec::Show("挑战次数不足");
    return;
  }
  // The data layer receives a pointer to the hit, and its fields are read back afterwards: counted
  // decides whether a try is used, and damage is what the reward is based on.
  WorldBossHit hit{draw_damage(SumSave::crt_MaxHero.totalPower)};
  // A hit that could not be saved, or that found the boss fallen, costs no try and pays nothing.
  if (!SendNotification(NotiList::Read_Crate_world_boss_update, &hit)) return;
  if (!hit.counted) {
    Alert_Dec::Show("世界Boss已被击败");
    Init();
    return;
  }
  count_try(SumSave::db_world_boos.name);
  GainRewards(hit.damage, used == 0);
  Init();
}

void panel_wodleBoss::GainRewards(int64_t damage, bool first_try) {
  const int L = damage_level(damage);
  // A damage below the lowest threshold pays nothing, not even the first try's honour, and shows
  // no message.
  if (L == 0) return;
  // Widened before multiplying, so a high level cannot overflow int. Level 3 pays 3 * 400 = 1200
  // and 3 * 20 = 60.
  const int64_t point = int64_t{L} * point_per_level;
  const int64_t pills = int64_t{L} * pill_per_level;
  SumSave::crt_user_unit.verify_data(currency_unit::历练, point);
  SumSave::crt_user_unit.verify_data(currency_unit::魔丸, pills);
  std::string text = fmt::format("造成伤害：{}\n获得奖励：\n历练 + {}\n魔丸 + {}", damage, point, pills);
  if (first_try) {
    // The amount added is first_try_glory, while the text shows first_try_honour; both are 2 and
    // have to change together.
    SumSave::crt_accumulatedrewards.Set(user_Accumulatedrewards_vo::glory_points, first_try_glory);
    text += fmt::format("\n荣誉 + {}", first_try_honour);
  }
  Alert::Show("世界Boss挑战奖励", text, {}, {}, true);
}

void panel_TrialTower::Initialize() {
  icon = Find<Image>("boss_icon");
  crt = Find("information/Viewport/Content");
  progress = Find<Slider>("progress");
  Hp_Text = Find<Text>("progress/Hp_Text");
  numberText = Find<Text>("up_map/number");
  on_click(Find("up_map"), [this] { Set_Map(); });
  // Searches from the end, so the last matching map in the table wins.
  for (auto map = SumSave::db_maps.rbegin(); map != SumSave::db_maps.rend(); ++map) {
    if (map->map_type == MapKind::world_boss && map->need_lv == 1) {
      // Points into the table itself, as monster does below, so both hold only while those tables
      // keep their elements in place.
      crt_map = &*map;
      break;
    }
  }
  if (!crt_map) {
    log_error("没有世界boss");
    return;
  }
  for (auto row = SumSave::db_monsters.rbegin(); row != SumSave::db_monsters.rend(); ++row) {
    if (row->show_name == crt_map->monster_list) {
      monster = &*row;
      break;
    }
  }
  ClearObject(crt);
  const Prefab& row = Battle_Tool::Find_Prefabs("info_item");
  for (const enum_attribute_list member : enum_values<enum_attribute_list>()) {
    const auto item = row.instantiate<info_item>(crt);
    if (!item) continue;
    item->Show(enum_name(member), Random::range(1, 1000));
    // The rows are made once and remembered with their attribute, so that base_show can refill
    // them at each showing.
    info_item_dic.emplace_back(member, item->node());
  }
}

void panel_TrialTower::Show() {
  Base_Mono::Show();
  Init();
  base_show();
}

int panel_TrialTower::boss_number() const {
  return crt_map ? SumSave::crt_needlist.map_count(crt_map->map_name) : 0;
}

bool panel_TrialTower::done() const { return SumSave::db_world_boos.maxHp <= 0; }

void panel_TrialTower::Init() {
  if (!crt_map) {
    ClearObject(crt);
    Hp_Text.set_text("世界Boss暂时未开启");
    return;
  }
  SendNotification(NotiList::Read_Crate_world_boss_Login, crt_map->monster_list);
  icon.set_sprite(Resources::sprite("Prefabs/monsters/" + crt_map->monster_list));
  // The bar is the template's life, filled as far as the zone's boss still lives; the text tells the zone's
  // boss's own life.
  const int64_t full = monster ? monster->MaxHP : 0;
  const int64_t life = SumSave::db_world_boos.full_life();
  // The upper bound is raised to at least 0 because std::clamp requires that it not lie below the
  // lower one.
  const int64_t remaining = std::clamp<int64_t>(SumSave::db_world_boos.maxHp, 0, std::max<int64_t>(0, life));
  progress.set_maximum(static_cast<double>(full));
  // With a template life of 5000 and a zone boss at 50 of 200, the bar stands at 5000 * 50 / 200 =
  // 1250, a quarter. A total life of 0 gives an empty bar and avoids the division.
  progress.set_value(life > 0 ? static_cast<double>(full) * static_cast<double>(remaining) /
                                    static_cast<double>(life)
                              : 0.0);
  numberText.set_text(fmt::format("挑战次数:{}/{}", boss_number(), boss_number_max));
  Hp_Text.set_text(done() ? "世界Boss已挑战完成" : fmt::format("{}/{}", remaining, life));
}

void panel_TrialTower::base_show() {
  if (!monster) return;
  const crtMaxHeroVO& m = *monster;
  for (const auto& [member, row] : info_item_dic) {
    const std::string value = attribute_value_text(m, member, " \n- ");
    if (const auto item = row.component<info_item>()) item->Show(enum_name(member), value);
  }
}

void panel_TrialTower::Set_Map() {
  if (!crt_map) {
    Alert_Dec::Show("世界boss暂为开启，请等待挑战");
    return;
  }
  if (boss_number() >= boss_number_max) {
    Alert_Dec::Show("今日挑战次数已用完");
    return;
  }
  // The boss is shared by the zone and may have fallen since the window was drawn, so its state is
  // read again before done() is asked.
  SendNotification(NotiList::Read_Crate_world_boss_Login, crt_map->monster_list);
  // A refused challenge costs no try.
  if (done()) {
    Alert_Dec::Show("世界boss已死，请等待下一轮挑战");
    Init();
    return;
  }
  count_try(crt_map->map_name);
  // Redraws after the count, so the window shows the try just used.
  Init();
  const auto fight = UI_Manager::I().GetPanel<panel_fight>();
  if (!fight) return;
  fight->Show();
  fight->Open_Map(*crt_map, false);
  Hide();
}

}  // namespace yunxu
