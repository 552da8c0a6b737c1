/*
 * Builds equipment by copying the item's template, drawing a quality and writing the affixes into
 * the copy's User_value text. Quality decides how many affixes there are, and the step number
 * decides which band each comes from. A due chest overrides the drawn quality and is spent at
 * once.
 */
#include "rules/rules/equipment_maker.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert_dec.h"
#include "platform/core/random.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/owned_texts.h"

namespace yunxu::tool_Categoryt {
namespace {

// The last entry is also the open upper end of the draw in Quality, so no draw exceeds it and the
// count stays at 7 or below.
constexpr std::array quality_thresholds{0, 23000, 43000, 61000, 75000, 90000, 99600, 100001};
constexpr int highest_quality = 7;
constexpr int chest_quality = 6;

/// A uniform draw from `low` to `high`, both included.
int between(int low, int high) { return Random::range(low, high + 1); }

// Draws one affix for a step; Random::range leaves out its upper end. With need_lv 20, step 1
// gives 25 to 49, or 250 to 490 for ids 7 and 8, and steps 2 and 3 give 3 to 15. Id 8 is in both
// bands, so an item can carry it twice.
Bag_Base_VO::Affix draw_affix(int step, int need_lv) {
  constexpr int tenfold = 10;
  if (step == 1) {
    const int id = between(1, 8);
    const int value =
        Random::range(saturating_add(need_lv, 5), saturating_add(saturating_add(need_lv, need_lv), 10));
    return {id, id == 7 || id == 8 ? saturating_mul(value, tenfold) : value};
  }
  if (step <= 3) {
    const int id = between(8, 14);
    const int value = Random::range(3, saturating_add(need_lv / 2, 6));
    return {id, id == 8 || id == 9 ? saturating_mul(value, tenfold) : value};
  }
  if (step <= 6) {
    const int id = between(19, 29);
    return {id, between(3, 5)};
  }
  const int id = between(30, 34);
  return {id, Random::range(3, saturating_add(need_lv / 2, 6))};
}

/// The template copied from the item table's last row of that name; an empty record without one.
ItemPtr from_template(const std::string& bag_name) {
  const auto& rows = SumSave::db_stditems;
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), bag_name, &Bag_Base_VO::Name);
  return std::make_shared<Bag_Base_VO>(row == rows.rend() ? Bag_Base_VO() : *row);
}

// The order of the fields is the stored format: name, "0", quality, affix ids, affix values, "0".
// Ids and values are parallel lists, so quality 3 writes three of each.
ItemPtr make(const std::string& bag_name, int quality) {
  ItemPtr item = from_template(bag_name);
  quality = std::clamp(quality, 0, highest_quality);
  Texts fields{bag_name, "0", to_text(quality)};
  if (quality > 0) {
    std::vector<Bag_Base_VO::Affix> affixes;
    for (int step = 1; step <= quality; ++step) affixes.push_back(draw_affix(step, item->need_lv));
    fields.push_back(join(affixes, ",", [](const auto& affix) { return to_text(affix.id); }));
    fields.push_back(join(affixes, ",", [](const auto& affix) { return to_text(affix.value); }));
  }
  fields.push_back("0");
  item->User_value = Battle_Tool::Equip_User_Value(fields);
  return item;
}

}  // namespace

// The quality is the number of thresholds below the draw. A draw of 43200 passes 0 and 23000 even
// with the margin of 390, but not 43390, so ordinary equipment gets 2; a boss has no margin, gets
// 3 and is raised to 4. Luck lifts the lowest draw: a titleLucky of 10 starts it at 1000.
int Quality(bool boss) {
  constexpr int ordinary_margin = 390;
  constexpr int boss_floor = 4;
  constexpr int percent = 100;
  const int r = Random::range(SumSave::titleLucky * 10000 / percent, quality_thresholds.back());
  const int margin = boss ? 0 : ordinary_margin;
  int k = std::max<int>(1, std::ranges::count_if(quality_thresholds, [&](int t) { return t + margin < r; }));
  if (boss) k = Random::range(0, percent) < 10 ? highest_quality : std::max(k, boss_floor);
  return std::clamp(k, 1, highest_quality);
}

ItemPtr crate_equip(const std::string& bag_name, int lv, const user_map_vo*) {
  const int drawn = Quality(false);
  return make(bag_name, lv == -1 ? drawn : lv);
}

ItemPtr crate_equip(const std::string& bag_name, bool boss, bool isSuperlative, const user_map_vo* map) {
  int quality = Quality(boss);
  if (map && map->map_type != MapKind::daily_dungeon && isSuperlative && Combat_statistics::isSuperlative()) {
    Alert_Dec::Show("宝箱生效,获得 " + Show_Color::Yellow(enum_equip_quality_list::神话) + " " + bag_name);
    quality = chest_quality;
    Combat_statistics::ClearSuperlative();
  }
  return make(bag_name, quality);
}

}  // namespace yunxu::tool_Categoryt
