#include "growth/hero/hero_switch.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"
#include "rules/rules/tool_state.h"

namespace yunxu {
namespace {

/// The entry of a class in the owned classes: its name and, after '|', its platform; none when not owned.
std::optional<Texts> owned_entry(const std::string& class_name) {
  for (const std::string& entry : split(SumSave::crt_hero.hero_value, ',')) {
    Texts parts = split(entry, '|');
    if (parts.front() == class_name) return parts;
  }
  return std::nullopt;
}

/// Takes up a stored platform; one that is missing or unreadable is drawn afresh.
void take_platform(const Texts& entry) {
  Hero_VO& hero = SumSave::crt_hero;
  if (entry.size() >= 2) {
    try {
      return hero.InitDestinyTower(entry[1]);
    } catch (const ParseError&) {
      log_warning(fmt::format("职业 {} 的天命 \"{}\" 无法读取，重新抽取", entry[0], entry[1]));
    }
  }
  hero.Uptianming_Platform();
}

}  // namespace

bool is_supreme_card_class(const std::string& class_name) {
  return class_name == "昭月" || class_name == "琉璃";
}

bool switch_class(const std::string& class_name) {
  Hero_VO& hero = SumSave::crt_hero;
  if (owned_entry(class_name)) {
    hero.Merge_hero_value();
    // Read after the merge, so that switching to the current class reads back the platform just kept.
    take_platform(*owned_entry(class_name));
    hero.hero_pos = class_name;
    hero.MysqlData();
    return true;
  }
  if (!is_supreme_card_class(class_name) || !Tool_State::IsState(State_List::至尊卡)) return false;
  hero.Merge_hero_value();
  hero.hero_pos = class_name;
  // Adding the class sets its platform, so the totals that follow see the platform it comes with.
  hero.AddSkin(class_name);
  return true;
}

std::string class_description(const db_hero_vo& row) {
  std::string text = fmt::format("伤害类型:{}\n", row.hero_type == 1 ? "物理伤害" : "魔法伤害");
  for (int i = 0; i < count_of(row.crate_value); ++i) {
    text += fmt::format("{}:{}(每{}级 + {})\n", enum_name(static_cast<enum_attribute_list>(i)),
                        row.crate_value[i], ArrayHelper::SafeGet(row.up_base_value, i),
                        ArrayHelper::SafeGet(row.up_value, i));
  }
  return text;
}

}  // namespace yunxu
