/*
 * Turns an item's fields into the coloured texts of the equipment card, without touching a node or
 * changing the item. The attribute text depends on the item alone, while the full-set and set
 * texts also count over the worn pieces. A function with nothing to say returns an empty string,
 * so a caller can append or show the result without a check. Lines after the first block bring
 * their own leading line break.
 */
#include "frame/widgets/equip_card_text.h"

#include "frame/common/array_helper.h"
#include "frame/common/show_color.h"
#include "rules/rules/attribute_units.h"

namespace yunxu {
namespace {

using namespace Show_Color;

// Serves two purposes: kinds numbered 0 to 9 are main slots, and ten such pieces complete the
// bonuses.
constexpr int main_slots = 10;
constexpr int top_quality = to_int(enum_equip_quality_list::绝世);
/// Each level of the weakest main slot adds this much 伤害加成.
constexpr int damage_per_level = 5;
/// Where the affixes of a group begin; the first affix stands alone.
constexpr int first_percent_affix = 3;
// With the constant above this splits the affixes by index: 0 is the fixed one, 1 and 2 are plain,
// 3 to 5 are percentages, and 6 onwards are elements.
constexpr int first_element_affix = 6;
// Counted in the space-separated fields of User_value; an item with fewer gets no affix section.
constexpr int owned_fields_with_affixes = 5;

std::string code_name(int code) { return enum_name(static_cast<enum_skill_attribute_list>(code)); }

// An item whose kind is not recognised counts as no main slot.
bool is_main_slot(const Bag_Base_VO& item) {
  const auto kind = item.kind();
  return kind && to_int(*kind) < main_slots;
}

/// A range of the template, with the strengthening bonus behind it on a strengthened item, (+0) included.
void add_range(Texts& lines, std::string_view name, int low, int high, std::optional<int> bonus) {
  // Skipped only when both ends are zero or less, so a range of 0-5 still shows.
  if (low <= 0 && high <= 0) return;
  lines.push_back(Black(fmt::format("{}:{}-{}", name, low, high)) +
                  (bonus ? Grey(fmt::format("(+{})", *bonus)) : ""));
}

// The first affix has its own numbering, apart from the attribute codes of the others. Ids 1 to 4
// fill one end of an attack range: id 1 with 12 gives "12 - 0", id 2 gives "0 -12". An unknown id
// gives an empty string, which the caller drops.
std::string fixed_affix(int id, int value) {
  switch (id) {
    case 1:
      return fmt::format("物理攻击: {} - 0", value);
    case 2:
      return fmt::format("物理攻击: 0 -{}", value);
    case 3:
      return fmt::format("魔法攻击: {} - 0", value);
    case 4:
      return fmt::format("魔法攻击: 0 -{}", value);
    case 5:
      return fmt::format("物理防御: {}", value);
    case 6:
      return fmt::format("魔法防御: {}", value);
    case 7:
      return fmt::format("生命值:   {}", value);
    case 8:
      return fmt::format("魔法值:   {}", value);
    default:
      return "";
  }
}

}  // namespace

std::string card_requirements(const Bag_Base_VO& item) {
  return fmt::format("品质:{}\n类型:{}\n需求:{}级",
                     enum_name(static_cast<enum_equip_quality_list>(item.quality())), item.StdMode,
                     item.equip_lv);
}

std::string card_attributes(const Bag_Base_VO& item) {
  std::optional<int> attack, defence;
  // At level 0 both bonuses stay empty, so the ranges carry no bracket. Level 3 with need_lv 15
  // gives attack +45 and, by integer halving, defence +22.
  if (item.strengthen_level() > 0) {
    attack = saturating_mul(item.strengthen_level(), item.need_lv);
    defence = *attack / 2;
  }
  Texts lines{Yellow("[基础属性]")};
  add_range(lines, "物理攻击", item.damgemin, item.damagemax, attack);
  add_range(lines, "魔法攻击", item.magicmin, item.magicmax, attack);
  add_range(lines, "物理防御", item.defmin, item.defmax, defence);
  add_range(lines, "魔法防御", item.macdefmin, item.macdefmax, defence);
  if (item.hp > 0) lines.push_back(Black(fmt::format("生命值:  {}", item.hp)));
  if (item.mp > 0) lines.push_back(Black(fmt::format("魔法值:  {}", item.mp)));
  if (count_of(split(item.User_value, ' ')) >= owned_fields_with_affixes) {
    lines.push_back(Yellow("[附加属性]"));
    const auto affixes = item.affixes();
    for (int i = 0; i < count_of(affixes); ++i) {
      const auto [id, value] = affixes[i];
      if (i == 0) {
        if (const std::string line = fixed_affix(id, value); !line.empty()) lines.push_back(Red(line));
      } else if (i < first_percent_affix) {
        lines.push_back(Green(fmt::format("{}:{}", code_name(id), value)));
      } else if (i < first_element_affix) {
        // The heading is written with the first affix of its group, so a group without affixes has
        // no heading.
        if (i == first_percent_affix) lines.push_back(Yellow("[加成属性]"));
        lines.push_back(Red(fmt::format("{}:{}%", code_name(id), value)));
      } else {
        if (i == first_element_affix) lines.push_back(Yellow("[五行加成]"));
        lines.push_back(Purple(fmt::format("{}:{}", code_name(id), value)));
      }
    }
  }
  return join(lines, "\n");
}

std::string full_set_lines(const Bag_Base_VO& item, CardPlace place, const Items& worn) {
  const int level = item.strengthen_level();
  const int quality = item.quality();
  if (place != CardPlace::worn) return "";
  if (level == 0 && quality != top_quality) return "";
  if (!is_main_slot(item)) return "";
  // The start values also act as ceilings: a weakest level above 18 counts as 18, and a lowest
  // equip_lv above 100 as 100.
  int count = 0, lowest_level = 18, lowest_quality = top_quality, lowest_equip_lv = 100, finest = 0;
  for (const ItemPtr& piece : worn) {
    if (!is_main_slot(*piece)) continue;
    ++count;
    lowest_level = std::min(lowest_level, piece->strengthen_level());
    lowest_quality = std::min(lowest_quality, piece->quality());
    lowest_equip_lv = std::min(lowest_equip_lv, piece->equip_lv);
    if (piece->quality() >= top_quality) ++finest;
  }
  // Whether the bonus is earned changes the colours only. The figure follows the weakest piece
  // either way: a lowest level of 7 reads +35%.
  const auto strengthening = [&](bool earned) {
    const std::string heading = fmt::format("\n[强化加成]({}/{})\n", count, main_slots);
    const std::string line = fmt::format("{}: +{}%", enum_name(enum_skill_attribute_list::伤害加成),
                                         damage_per_level * lowest_level);
    return earned ? Yellow(heading) + Red(line) : Grey(heading) + Grey(line);
  };
  // An earned bonus shows all main pieces in its count, an unearned one only those of top quality.
  // Six such pieces among ten worn read (6/10).
  const auto top_quality_lines = [&](bool earned) {
    const std::string element = fmt::format("\n五行加成 {}", lowest_equip_lv);
    return earned ? Yellow(fmt::format("\n[绝世加成]({}/{})", count, main_slots) + Red(element))
                  : Grey(fmt::format("\n[绝世加成]({}/{})", finest, main_slots) + Grey(element));
  };
  // With ten pieces both bonuses are listed, whatever the shown item contributes, and each is
  // coloured by its own minimum. Below ten, only the bonuses this item itself could count towards
  // appear, in grey.
  if (count >= main_slots)
    return strengthening(lowest_level >= 1) + top_quality_lines(lowest_quality >= top_quality);
  std::string lines;
  if (level >= 1) lines += strengthening(false);
  if (quality == top_quality) lines += top_quality_lines(false);
  return lines;
}

std::string set_text(const Bag_Base_VO& item, const Items& worn, const std::vector<db_suit_vo>& suits) {
  if (item.suit == 0) return "";
  // Answered before the table is searched, so a 灵宝 needs no row in suits, only a suit other than
  // 0.
  if (item.kind() == EquipConfigTypeList::灵宝)
    return "\n" + Yellow("[灵宝]") + "\n" + Black("灵宝特性: " + item.suit_dec);
  const db_suit_vo* row = ArrayHelper::FindBy(suits, &db_suit_vo::suit_type, item.suit);
  if (!row) return "";
  const int pieces =
      static_cast<int>(std::ranges::count(worn, item.suit, [](const ItemPtr& piece) { return piece->suit; }));
  std::string text =
      "\n" + Yellow("[套装] " + row->suit_name) + fmt::format("({}/{})", pieces, row->suit_number);
  for (const StagedBonus& tier : row->suit_list) {
    // The sign is dropped, so a tier value of -5 prints as 5.
    const std::string line = fmt::format("{} : {}{}", code_name(tier.code), saturating_abs(tier.value),
                                         tool_Categoryt::Obtain_unit(tier.code));
    // With three pieces worn, a tier needing two keeps the default colour and one needing five
    // turns grey.
    text += "\n" + (pieces < tier.needed ? Grey(line) : line);
  }
  return text;
}

}  // namespace yunxu
