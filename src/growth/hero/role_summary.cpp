/*
 * Turns buff and hero records into text for the role panel and holds the rules for a hero's name.
 * buff_summary passes over the buffs once, writing a line for each running one it knows and adding
 * up its percentage, then appends the positive sums and the growth bonuses. The records are only
 * read here, so a buff that has run out is skipped, not removed.
 */
#include "growth/hero/role_summary.h"

#include <cmath>

#include "data/records/attributes.h"
#include "data/records/sum_save.h"
#include "frame/common/formats.h"
#include "frame/common/show_color.h"
#include "platform/core/letters.h"
#include "rules/rules/elapsed_time.h"

namespace yunxu {
namespace {

bool is_chinese_character(std::string_view character) {
  // U+4E00 to U+9FFF are the three bytes E4 B8 80 to E9 BF BF.
  if (character.size() != 3) return false;
  // The views compare bytes as unsigned values, and UTF-8 keeps code point order, so one range
  // test is enough: 中 (E4 B8 AD) lies inside, while 。 (E3 80 82) lies below.
  const std::string_view lowest = "\xE4\xB8\x80", highest = "\xE9\xBF\xBF";
  return character >= lowest && character <= highest;
}

float bonus_of(const std::vector<int>& bufflist, enum_skill_attribute_list code) {
  return static_cast<float>(ArrayHelper::SafeGet(bufflist, to_int(code)));
}

}  // namespace

std::string filter_name(std::string_view typed) {
  std::string kept;
  // Works on whole characters, so one of several bytes is kept or dropped as a unit.
  for (const std::string& character : characters(typed)) {
    if (is_chinese_character(character) || character == "_" || is_letter_or_digit(character))
      kept += character;
  }
  return kept;
}

std::string buff_summary(const OrderedMap<std::string, TimedBuff>& buffs, const std::vector<int>& bufflist) {
  float experience = 0, pearls = 0, insight = 0;
  std::string text = " ";
  for (const auto& [name, buff] : buffs) {
    // Widened before multiplying, so a long duration in minutes cannot overflow an int when turned
    // into seconds.
    const int64_t lasts = int64_t{buff.minutes} * seconds_per_minute;
    const int64_t passed = Battle_Tool::SettlementTransport(buff.start, Elapsed::seconds);
    if (passed >= lasts) continue;
    // The effect is a multiplier: 1.5 gives 150 - 100, a bonus of 50 percent.
    const float bonus = buff.effect * 100 - 100;
    switch (buff.kind) {
      case State_List::经验丹:
        experience += bonus;
        break;
      case State_List::历练丹:
        insight += bonus;
        break;
      case State_List::月卡:
        experience += bonus;
        insight += bonus;
        break;
      case State_List::至尊卡:
        experience += bonus;
        // Only the pearl share is rounded up: an effect of 1.125 adds 12.5 to experience but 13 to
        // pearls.
        pearls += std::ceil(bonus);
        break;
      default:
        // Continues the loop over the buffs, so other kinds, the weather among them, add neither a
        // sum nor a line.
        continue;
    }
    text += Show_Color::Red(
        fmt::format("{}: {}\n ", name, ConvertSecondsToHHMMSS(saturate<int>(lasts - passed), 2)));
  }
  const std::pair<std::string_view, float> sums[] = {
      {"经验加成", experience}, {"灵珠加成", pearls}, {"历练加成", insight}};
  for (const auto& [what, sum] : sums) {
    // A sum of zero is left out, unlike the growth bonuses below, which are written even at zero.
    if (sum > 0) text += Show_Color::Green(fmt::format("[Buff] {} {}%\n ", what, to_text(sum)));
  }
  using enum enum_skill_attribute_list;
  for (const enum_skill_attribute_list code : {经验加成, 人物历练, 灵珠收益, 装备爆率, 装备掉落, 宠物获取}) {
    text += fmt::format("{}: {}%\n ", code, to_text(bonus_of(bufflist, code)));
  }
  // The stored value counts tenths of a second: 15 is shown as a cut of 1.5.
  text += fmt::format("{}: -{}s\n ", 寻怪间隔, to_text(bonus_of(bufflist, 寻怪间隔) / 10));
  text += fmt::format("{}: {}次\n ", 复活次数, to_text(bonus_of(bufflist, 复活次数)));
  return text;
}

bool may_rename() {
  const Hero_VO& hero = SumSave::crt_hero;
  return ArrayHelper::SafeGet(hero.hero_material_list, 0) == 0 || hero.hero_name == default_hero_name;
}

}  // namespace yunxu
