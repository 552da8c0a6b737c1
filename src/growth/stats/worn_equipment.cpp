/*
 * Sums what the worn items give to the hero. add_worn_equipment walks SumSave::crt_euqip once,
 * adding the values, strengthening and affixes of each item while it tracks the weakest main piece
 * and counts the pieces of each set. The bonuses for a whole outfit and for sets follow after the
 * loop, since they depend on all the items together.
 */
#include "growth/stats/worn_equipment.h"

#include "data/records/sum_save.h"
#include "growth/stats/hero_totals.h"
#include "platform/core/log.h"
#include "rules/rules/attribute_add.h"

namespace yunxu {
namespace {

constexpr int other_sources = -1;
constexpr int main_slots = 10;

/// The weakest of the main slots worn.
struct Weakest {
  int count = 0;
  // These starting values also act as ceilings for the minimum: ten pieces strengthened to 20
  // still count as 18. With nothing worn they would look like a perfect outfit, which is why
  // add_whole_set tests the count first.
  int strengthen = 18;
  int quality = 7;
  int equip_lv = 100;
};

void add(int& field, int value) { field = saturating_add(field, value); }

void add_template_values(crtMaxHeroVO& crt, const Bag_Base_VO& item) {
  add(crt.damageMin, item.damgemin);
  add(crt.damageMax, item.damagemax);
  add(crt.MagicdamageMin, item.magicmin);
  add(crt.MagicdamageMax, item.magicmax);
  add(crt.DefMin, item.defmin);
  add(crt.DefMax, item.defmax);
  add(crt.MagicDefMin, item.macdefmin);
  add(crt.MagicDefMax, item.macdefmax);
  crt.MaxHP = saturating_add<int64_t>(crt.MaxHP, item.hp);
  add(crt.MaxMp, item.mp);
}

/// Attacks gain need_lv × level, defences half of it; life and mana nothing.
void add_strengthening(crtMaxHeroVO& crt, const Bag_Base_VO& item, int level) {
  // For need_lv 40 at level 3 an attack gains 120 and a defence 60.
  const int attack = Obtain_Equip_strengthenlv_Value(item, level, 1);
  const int defence = Obtain_Equip_strengthenlv_Value(item, level, 2);
  const auto both = [](int& low, int& high, int gain) {
    add(low, gain);
    add(high, gain);
  };
  // A pair grows only if the item already has some of it, so strengthening never brings in a new
  // kind of value. Both ends of the range gain the same amount.
  if (item.damgemin > 0 || item.damagemax > 0) both(crt.damageMin, crt.damageMax, attack);
  if (item.magicmin > 0 || item.magicmax > 0) both(crt.MagicdamageMin, crt.MagicdamageMax, attack);
  if (item.defmin > 0 || item.defmax > 0) both(crt.DefMin, crt.DefMax, defence);
  if (item.macdefmin > 0 || item.macdefmax > 0) both(crt.MagicDefMin, crt.MagicDefMax, defence);
}

/// The first affix goes straight to a field of its own; the others are bonus codes.
void add_affixes(crtMaxHeroVO& crt, const Bag_Base_VO& item) {
  // The fields of User_value are parted by spaces; field 3 lists the affix ids and field 4 their
  // values, matched by position and parted by commas. Ids "2,31" with values "8,5" add 8 to
  // damageMax and pass code 31 with 5 to Enum_Value. An item with fewer than five fields has no
  // affixes.
  enum { ids_field = 3, values_field, affix_fields };
  const Texts fields = split(item.User_value, ' ');
  if (fields.size() < affix_fields) return;
  const Texts ids = split(fields[ids_field], ',');
  const Texts values = split(fields[values_field], ',');
  for (int i = 0; i < count_of(ids); ++i) {
    const auto id = try_parse<int>(ids[i]);
    const auto value = try_parse<int>(ArrayHelper::SafeGet(values, i));
    if (!id || !value) {
      log_warning(fmt::format("装备词条有误: {}", item.User_value));
      continue;
    }
    if (i > 0) {
      Battle_Tool::Enum_Value(crt, *id, *value, other_sources);
      continue;
    }
    // An id outside 1 to 8 adds nothing here. A malformed first affix does not move the second
    // into its place, since i counts positions in the list.
    switch (*id) {
      case 1:
        add(crt.damageMin, *value);
        break;
      case 2:
        add(crt.damageMax, *value);
        break;
      case 3:
        add(crt.MagicdamageMin, *value);
        break;
      case 4:
        add(crt.MagicdamageMax, *value);
        break;
      case 5:
        add(crt.DefMax, *value);
        break;
      case 6:
        add(crt.MagicDefMax, *value);
        break;
      case 7:
        crt.MaxHP = saturating_add<int64_t>(crt.MaxHP, *value);
        break;
      case 8:
        add(crt.MaxMp, *value);
        break;
      default:
        break;
    }
  }
}

// The bonus needs ten main pieces, each strengthened at least once, and follows the weakest: a
// lowest level of 6 gives 30 double_damage. If no piece is below quality 7, the elemental codes
// also gain the lowest equip_lv.
void add_whole_set(crtMaxHeroVO& crt, const Weakest& weakest) {
  constexpr int damage_per_level = 5;
  constexpr int best_quality = 7;
  if (weakest.count < main_slots || weakest.strengthen < 1) return;
  add(crt.double_damage, damage_per_level * weakest.strengthen);
  if (weakest.quality < best_quality) return;
  // The loop relies on the elemental codes lying side by side in the enum, with these two as its
  // ends.
  for (int code = to_int(enum_skill_attribute_list::土属性强化);
       code <= to_int(enum_skill_attribute_list::金属性强化); ++code)
    Battle_Tool::Enum_Value(crt, code, weakest.equip_lv, other_sources);
}

void add_sets(crtMaxHeroVO& crt, const OrderedMap<int, int>& pieces) {
  for (const auto& [set, worn] : pieces) {
    const db_suit_vo* row = ArrayHelper::FindBy(SumSave::db_suits, &db_suit_vo::suit_type, set);
    if (!row) continue;
    // Each stage reached counts: with stages at 2 and 4 pieces, wearing 5 adds both.
    for (const StagedBonus& bonus : row->suit_list) {
      if (bonus.needed <= worn) Battle_Tool::Enum_Value(crt, bonus.code, bonus.value, other_sources);
    }
  }
}

}  // namespace

void add_worn_equipment(crtMaxHeroVO& crt) {
  Weakest weakest;
  OrderedMap<int, int> pieces;
  for (const ItemPtr& item : SumSave::crt_euqip) {
    if (item->suit > 0) ++pieces[item->suit];
    const int level = item->strengthen_level();
    const auto kind = item->kind();
    // Kinds numbered below ten are the main slots. Other items still add their own values below,
    // but neither count towards the whole outfit nor weaken it.
    if (kind && to_int(*kind) < main_slots) {
      ++weakest.count;
      weakest.strengthen = std::min(weakest.strengthen, level);
      weakest.quality = std::min(weakest.quality, item->quality());
      weakest.equip_lv = std::min(weakest.equip_lv, item->equip_lv);
    }
    add_template_values(crt, *item);
    add_strengthening(crt, *item, level);
    add_affixes(crt, *item);
  }
  add_whole_set(crt, weakest);
  add_sets(crt, pieces);
}

}  // namespace yunxu
