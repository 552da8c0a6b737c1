/*
 * Reads owned-item and owned-skill texts and makes new owned skills. The two readers replace a
 * null result with an empty record, so their callers need no null check, whereas crate_skill gives
 * null for an unknown name.
 */
#include "rules/rules/owned_texts.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"
#include "rules/rules/guide_counter.h"

namespace yunxu {
namespace {

constexpr int new_skill_task = 1003;

}  // namespace

std::string Battle_Tool::Equip_User_Value(const Texts& infos) { return join(infos, " "); }

ItemPtr tool_Categoryt::Read_Bag(const std::string& user_value) {
  ItemPtr item = read_owned_item(user_value);
  return item ? item : std::make_shared<Bag_Base_VO>();
}

SkillPtr tool_Categoryt::Read_skill(const std::string& user_value) {
  SkillPtr skill = read_owned_skill(user_value);
  return skill ? skill : std::make_shared<base_skill_vo>();
}

SkillPtr tool_Categoryt::crate_skill(const std::string& skill_name, bool task) {
  const base_skill_vo* row = ArrayHelper::FindBy(SumSave::db_skills, &base_skill_vo::skillname, skill_name);
  if (!row) {
    log_error(fmt::format("没有技能 {}", skill_name));
    return nullptr;
  }
  // Works on a copy, so the shared table row stays free of owned values.
  auto skill = std::make_shared<base_skill_vo>(*row);
  // The name comes first and the level second.
  skill->user_values = {skill_name, to_text(task ? 1 : row->skill_max_lv), "0", "0"};
  Base_Task(new_skill_task);
  return skill;
}

}  // namespace yunxu
