/*
 * Reads rows of the skill table and pairs them with a player's owned-skill texts. An owned skill
 * is a copy of its row plus user_values, the split text that holds level, slot and inner force.
 * SumSave::db_skills must be filled first, since a text without a row gives null.
 */
#include "data/records/skill.h"

#include "data/records/sum_save.h"
#include "frame/common/array_helper.h"

namespace yunxu {
namespace {

/// A column that only counts when it has at least two parts.
Column slot_bonuses(std::string_view name, std::vector<int>& list) {
  return parsed(name, [&list, name](const std::string& text) {
    // Trimming keeps a trailing space from counting as a second part: "5 " leaves the list as it
    // was, "5 3" fills it.
    if (contains(trim(text), " ")) numbers(name, list, ' ').read(text);
  });
}

}  // namespace

Columns base_skill_vo::columns() {
  const auto read_states = [this](const std::string& text) {
    for (const auto& entry : split(text, '*')) {
      const Texts fields = split(entry, ' ');
      if (fields.size() >= 2) skill_need_state.emplace_back(parse<int>(fields[0]), fields[1]);
    }
  };
  const auto read_cooldown = [this](const std::string& sixtieths) {
    // A stored 90 gives 1.5 seconds.
    skill_cd = static_cast<float>(parse<int>(sixtieths)) / 60.f;
  };
  return {column("skill_name", skillname),
          YUNXU_COLUMN(skill_type),
          YUNXU_COLUMN(skill_damage_type),
          YUNXU_COLUMN(skill_max_lv),
          column("skill_need_exp", skill_life),
          numbers("skill_need_coefficient", skill_need_coefficient, ' '),
          parsed("skill_need_state", read_states),
          numbers("skill_open_type", skill_open_type, ' '),
          numbers("skill_open_value", skill_open_value, ' '),
          slot_bonuses("skill_pos_type", skill_pos_type),
          slot_bonuses("skill_pos_value", skill_pos_value),
          YUNXU_COLUMN(skill_damage),
          YUNXU_COLUMN(skill_power),
          YUNXU_COLUMN(skill_suit_type),
          YUNXU_COLUMN(skill_suit_value),
          YUNXU_COLUMN(skill_spell),
          parsed("skill_cd", read_cooldown),
          YUNXU_COLUMN(skill_state)};
}

int base_skill_vo::field(int index) const {
  return try_parse<int>(ArrayHelper::SafeGet(user_values, index)).value_or(0);
}

void base_skill_vo::set_field(int index, int value) {
  // Zeros fill the gap so that each field keeps its place: "name 3" with an inner force of 50
  // becomes "name 3 0 50".
  if (index >= count_of(user_values)) user_values.resize(index + 1, "0");
  user_values[index] = to_text(value);
}

SkillPtr read_owned_skill(const std::string& user_value) {
  Texts fields = split(user_value, ' ');
  const auto* row = ArrayHelper::FindBy(SumSave::db_skills, &base_skill_vo::skillname, fields[0]);
  // A name with no level after it gives null too.
  if (!row || fields.size() < 2) return nullptr;
  // The copy keeps a player's changes out of the shared table.
  const auto skill = std::make_shared<base_skill_vo>(*row);
  skill->user_values = std::move(fields);
  return skill;
}

}  // namespace yunxu
