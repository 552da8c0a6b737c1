/*
 * Holds the artifact lookups and texts that the detail card builds on: the owned level, the noting
 * of costs and the description. Costs and effects arrive as space-separated text, and the two are
 * treated differently: an unreadable cost stops the payment, an unreadable effect is just left
 * out.
 */
#include "growth/artifacts/artifact_rules.h"

#include "data/records/attributes.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "platform/core/log.h"
#include "rules/rules/attribute_units.h"

namespace yunxu {

// An artifact that is not in the list has level 0, which callers take as not activated.
int artifact_level(const std::string& name) {
  const NamedCount* owned =
      ArrayHelper::FindBy(SumSave::crt_artifact.artifact_list, &NamedCount::first, name);
  return owned ? owned->second : 0;
}

bool note_costs(Base_Mono& payer, const Texts& entries) {
  // Collected first and noted only after the last entry has parsed, so one bad entry leaves no
  // part of the price noted.
  std::vector<std::pair<std::string, int64_t>> costs;
  for (const std::string& entry : entries) {
    if (trim(entry).empty()) continue;
    const Texts fields = split(entry, ' ');
    const std::optional<int64_t> count = fields.size() >= 2 ? try_parse<int64_t>(fields[1]) : std::nullopt;
    // A count of 0 is accepted. Blank entries were skipped above, so a list with nothing else in
    // it succeeds without a cost.
    if (!count || *count < 0) {
      log_warning(fmt::format("神器花费 \"{}\" 无法读取", entry));
      return false;
    }
    costs.emplace_back(fields[0], *count);
  }
  for (const auto& [name, count] : costs) payer.NeedConsumables(name, count);
  return true;
}

std::string artifact_card_text(const db_artifact_vo& artifact, int level) {
  std::string text =
      Show_Color::Green("等级: ") + Show_Color::Red(level) + fmt::format("/(Max{})", artifact.Artifact_MaxLv);
  text += Show_Color::Green("\n属性: \n");
  for (const std::string& effect : artifact.arrifact_effects) {
    // The fields are attribute code, amount per level and the level from which it applies.
    const Texts fields = split(effect, ' ');
    if (fields.size() < 3) continue;
    const auto code = try_parse<int>(fields[0]);
    const auto amount = try_parse<double>(fields[1]);
    const auto from = try_parse<int>(fields[2]);
    if (!code || !amount || !from) continue;
    text += fields[1] == "0" ? Show_Color::Green("开启加成:") : fmt::format("{}级 激活: ", *from);
    // An amount of 2.5 at level 4 shows as 10; at level 0 the product is 0.
    const std::string bonus = fmt::format("{} + {}{}", static_cast<enum_skill_attribute_list>(*code),
                                          to_text(*amount * level), tool_Categoryt::Obtain_unit(*code));
    // The starting level itself counts: an effect from level 3 is grey at 2 and red at 3.
    text += (level < *from ? Show_Color::Grey(bonus + "(未激活)") : Show_Color::Red(bonus)) + "\n";
  }
  text += Show_Color::Green(level > 0 ? "\n升级条件: \n" : "\n激活条件: \n");
  // Level 0 lists the price of activation, any higher level that of an upgrade, matching the lists
  // that artifact_offect charges.
  for (const std::string& need : level > 0 ? artifact.arrifact_needs : artifact.Artifact_open_needs) {
    if (!trim(need).empty()) text += Show_Color::Red(need) + "\n";
  }
  return text + "\n " + artifact.Artifact_dec;
}

}  // namespace yunxu
