/*
 * Turns kills and offline time into loot. A roll picks one line at random, tests its chance, looks
 * the name up in the item table and then grants a material or files a piece of equipment. The
 * outcomes gather in one shared log, which LoadSetting and Offline clear before rolling and return
 * as a copy. The split drop lines are kept by map name until Instance forgets them.
 */
#include "rules/rules/drop_roller.h"

#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert_dec.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/drop_line.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/tool_state.h"

namespace yunxu::ConfigBattle {
namespace {

/// A map's main drop lines, split once: a long idle game rolls after every kill.
OrderedMap<std::string, Texts> CalculationBattle;
Texts calculations;

// The returned reference points into the kept table, so Instance must not run while a caller still
// rolls on it. A changed ProfitList has no effect here until Instance is called.
const Texts& drop_lines(const user_map_vo& map) {
  if (const Texts* lines = CalculationBattle.find(map.map_name)) return *lines;
  CalculationBattle.add(map.map_name, split(map.ProfitList, '&'));
  return *CalculationBattle.find(map.map_name);
}

// Each roll tests a single line, so a line's real rate is its chance divided by the number of
// lines: 1/20 in a list of 5 comes to 1 in 100 per roll.
void roll(const Texts& lines, int number, bool boss, int state, bool isSuperlative, const user_map_vo* map) {
  for (int i = 0; i < number; ++i) CalculationBag(Random::pick(lines), boss, state, isSuperlative, map);
}

// Offline rolls pass a null map, which rules the chest out here.
bool chest_due(const user_map_vo* map) {
  return map && map->map_type != MapKind::daily_dungeon && Combat_statistics::isSuperlative();
}

// For a material the chest changes neither the item nor the count of 1; it shows the message and
// spends the charge.
void grant_material(const Bag_Base_VO& row, const user_map_vo* map) {
  if (chest_due(map)) {
    Alert_Dec::Show("宝箱生效,获得 " + row.Name);
    Combat_statistics::ClearSuperlative();
  }
  Battle_Tool::grant_item(row.Name, 1);
  ObtainEquipmentTasks(row);
  calculations.push_back("获得 " + row.Name + " * " + "1");
}

void file_equipment(const Bag_Base_VO& row, bool boss, bool isSuperlative, const user_map_vo* map) {
  const ItemPtr item = tool_Categoryt::crate_equip(row.Name, boss, isSuperlative, map);
  const int quality = item->quality();
  const std::string named = enum_name(static_cast<enum_equip_quality_list>(quality)) + " " + row.Name;
  Combat_statistics::AddBag(1);
  // The full bag is tested before the auto-sale, so equipment that would have been sold is thrown
  // away without pay. AddBag has already counted the piece, whatever becomes of it.
  if (count_of(SumSave::crt_bag) >= SumSave::crt_resources.bag_capacity()) {
    calculations.push_back("丢弃 " + named);
  } else if (quality <= SumSave::crt_setting[Setting::auto_sell_quality]) {
    calculations.push_back("过滤 " + named);
    calculations.push_back("过滤 收益 灵珠 + " + to_text(item->price));
    Battle_Tool::Obtain_Unit(currency_unit::灵珠, item->price, GrantState::with_bonus);
  } else {
    SumSave::crt_bag.push_back(item);
    Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::bag_value);
    calculations.push_back("获得 " + named);
  }
}

}  // namespace

// An unknown map returns before the log is cleared, so Calculations still holds the previous loot
// then.
std::optional<Texts> LoadSetting(const crtMaxHeroVO& monster, int number) {
  const user_map_vo* map = ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_index, monster.map_index);
  if (!map) return std::nullopt;
  const Texts& lines = drop_lines(*map);
  calculations.clear();
  int passes = 1;
  if (Tool_State::Is_playerprobabilit(enum_skill_attribute_list::鞭尸概率)) {
    Alert_Dec::Show("鞭尸成功");
    passes = 2;
  }
  const bool boss = monster.Monster_Lv == 3;
  // This flag matters to equipment alone; materials go by chest_due, which accepts more kinds of
  // map.
  const bool isSuperlative = map->map_type == MapKind::ordinary;
  for (int pass = 0; pass < passes; ++pass) {
    roll(lines, number, boss, DropState::main_drops, isSuperlative, map);
    if (!map->Independent_Drop.empty()) Independent_Drop(map->Independent_Drop, number, isSuperlative, *map);
  }
  return calculations;
}

Texts Offline(int number) {
  calculations.clear();
  const user_map_vo* map =
      ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, SumSave::crt_resources.user_map_index);
  if (!map) return calculations;
  // The null map keeps chests out even though isSuperlative is true, because both chest tests need
  // a map.
  roll(drop_lines(*map), std::max(number, 0), false, DropState::main_drops, true, nullptr);
  return calculations;
}

void Independent_Drop(std::string_view text, int number, bool isSuperlative, const user_map_vo& map) {
  roll(split(text, '&'), number, false, DropState::independent, isSuperlative, &map);
}

// For a main drop of 1/200 and a 装备爆率 of 5, the chance is the lower of 200 / 10 = 20 and 1 + 5 =
// 6. The draw runs from 0 to 199, so 6 of 200 values hit. The cap also holds down a high written
// chance: 50/100 becomes 10/100.
std::optional<std::string> Obtain_ProfitList(std::string_view line, int state) {
  constexpr int best_share = 10;
  const auto drop = DropLine::read(line);
  if (!drop) return std::nullopt;
  int chance = drop->chance;
  if (state == DropState::main_drops) {
    chance = std::min(
        drop->out_of / best_share,
        saturating_add(chance, Tool_State::Value_playerprobabilit(enum_skill_attribute_list::装备爆率)));
  }
  if (Random::range(0, drop->out_of) < chance) return drop->name;
  return std::nullopt;
}

void CalculationBag(std::string_view line, bool boss, int state, bool isSuperlative, const user_map_vo* map) {
  const auto name = Obtain_ProfitList(line, state);
  if (!name) return;
  const Bag_Base_VO* row = find_item(*name);
  if (!row) return;
  if (!row->kind()) return log_warning(fmt::format("物品种类错误: {} {}", row->Name, row->StdMode));
  if (row->is_equipment()) return file_equipment(*row, boss, isSuperlative, map);
  grant_material(*row, map);
}

void ObtainEquipmentTasks(const Bag_Base_VO& item) {
  static const OrderedMap<std::string, int> tasks{{"无影蝉蜕", 1033},       {"破军七劫", 1048},
                                                  {"青冥断刃碎片", 1055},   {"冥君诏令通行证", 1056},
                                                  {"龙骸密匙通行证", 1058}, {"缚魂玉", 1065}};
  if (const int* task = tasks.find(item.Name)) tool_Categoryt::Base_Task(*task);
}

const Texts& Calculations() { return calculations; }
void Instance() { CalculationBattle.clear(); }

}  // namespace yunxu::ConfigBattle
