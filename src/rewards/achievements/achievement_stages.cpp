/*
 * Works out how far each achievement has come, words it for the book and claims its next stage.
 * Two maps in the player's record drive this, both keyed by achievement_value: user_achievements
 * holds the progress, and user_achievements_lv the number of stages claimed. That number is also
 * the index, from 0, of the next stage in the row's needs and rewards, so adding one to it is what
 * moves an achievement on. The level and skill counters are brought up to date by
 * count_level_and_skills, which callers run before they read a standing.
 */
#include "rewards/achievements/achievement_stages.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "platform/core/log.h"
#include "rules/rules/grants.h"

namespace yunxu::achievements {
namespace {

// The key into both maps, so rows with the same achievement_value share their progress and their
// claimed stages.
const std::string& counter(const db_achievement_VO& row) { return row.achievement_value; }

int64_t progress(const db_achievement_VO& row, const user_achievement_vo& record) {
  return record.user_achievements.value_or(counter(row), 0);
}

int64_t threshold(const db_achievement_VO& row, int64_t stage) {
  return stage < 0 ? 0 : ArrayHelper::SafeGet(row.achievement_needs, saturate<int>(stage));
}

std::string title(const db_achievement_VO& row, int64_t stage) {
  const int titles = count_of(row.achievement_show_lv);
  // Stages beyond the last title keep that title: with three titles, stage index 5 reads index 2.
  return ArrayHelper::SafeGet(row.achievement_show_lv, saturate<int>(std::min<int64_t>(stage, titles - 1)));
}

std::string group_name(const db_achievement_VO& row) {
  return enum_name(static_cast<Achieve_Type>(row.achievement_type));
}

}  // namespace

std::optional<StageReward> StageReward::read(const std::string& text) {
  const Texts fields = split(text, ' ');
  if (fields.size() != 3) return std::nullopt;
  const auto kind = try_parse<int>(fields[0]);
  const auto b = try_parse<int>(fields[2]);
  // Kinds of 0 or less pass, as stages that can be claimed but pay nothing.
  if (!kind || !b || *kind > demon_pills) return std::nullopt;
  // For an attribute, `a` is the attribute's number, and gave() parses it without a check, so a
  // text that is not a number is refused here.
  if (*kind == attribute && !try_parse<int>(fields[1])) return std::nullopt;
  return StageReward{*kind, fields[1], *b};
}

std::string StageReward::material() const {
  // Pearls and demon pills are named by their currency, whatever `a` says; an item is named by
  // `a`.
  switch (kind) {
    case pearls:
      return enum_name(currency_unit::灵珠);
    case demon_pills:
      return enum_name(currency_unit::魔丸);
    default:
      return a;
  }
}

std::string StageReward::gave() const {
  if (kind == attribute)
    return fmt::format("{}+{}", enum_name(static_cast<enum_skill_attribute_list>(parse<int>(a))), b);
  if (kind >= item) return fmt::format("{}X{}", material(), b);
  return "";
}

RowStage row_stage(const db_achievement_VO& row, const user_achievement_vo& record) {
  RowStage standing;
  standing.stages = count_of(row.achievement_needs);
  const int64_t* stage = record.user_achievements_lv.find(counter(row));
  // Without a stage claimed the row counts from nothing, as its text does.
  if (!stage) {
    standing.goal = threshold(row, 0);
    // A row without any needs stands at stage 0 of 0, any other at stage 1.
    standing.stage = std::min(1, standing.stages);
    return standing;
  }
  standing.progress = progress(row, record);
  standing.finished = *stage >= standing.stages;
  // With needs 10, 50, 100, one stage claimed and a progress of 30, the working index is 1: the
  // goal is 50, the label says 2/3 and the bar stands at 0.6. With all three claimed the index
  // stays at 2, so the goal remains 100.
  const int64_t working = standing.finished ? standing.stages - 1 : std::max<int64_t>(*stage, 0);
  standing.goal = threshold(row, working);
  standing.stage = saturate<int>(working + 1);
  return standing;
}

double RowStage::fraction() const {
  if (finished) return 1;
  // A goal of 0 cannot be divided by, so the bar is simply full or empty.
  if (goal <= 0) return progress >= goal ? 1 : 0;
  return std::clamp(static_cast<double>(progress) / static_cast<double>(goal), 0.0, 1.0);
}

std::string RowStage::label() const { return fmt::format("阶段 {}/{}", stage, stages); }

std::string row_text(const db_achievement_VO& row, const user_achievement_vo& record) {
  const RowStage standing = row_stage(row, record);
  if (standing.finished)
    return fmt::format("{} ({}/Max)",
                       ArrayHelper::SafeGet(row.achievement_show_lv, count_of(row.achievement_show_lv) - 1),
                       standing.progress);
  // The stage counts from 1 and the titles from 0; the lower bound serves a row without stages.
  return fmt::format("{} ({}/{})", title(row, std::max(standing.stage - 1, 0)), standing.progress,
                     standing.goal);
}

bool stage_ready(const db_achievement_VO& row, const user_achievement_vo& record) {
  const int64_t* stage = record.user_achievements_lv.find(counter(row));
  const int64_t next = stage ? *stage : 0;
  // This takes the real progress even when no stage entry exists, while row_stage shows 0 for such
  // a row. A row may therefore be ready although its text still counts from nothing.
  return next < count_of(row.achievement_needs) && progress(row, record) >= threshold(row, next);
}

std::string card_text(const db_achievement_VO& row, const user_achievement_vo& record) {
  std::string text = group_name(row) + " " + counter(row);
  const int64_t* stage = record.user_achievements_lv.find(counter(row));
  if (!stage) return text + fmt::format("\nLv1.成就阶段 0/{}", threshold(row, 0));
  const int stages = count_of(row.achievement_needs);
  // Bounded by the table as well, so a record with more claimed stages than the row has needs
  // lists no extra lines.
  for (int i = 0; i < std::min<int64_t>(*stage, stages); ++i) {
    const auto reward = StageReward::read(ArrayHelper::SafeGet(row.achievement_rewards, i));
    const std::string gave = reward ? reward->gave() : "";
    // A reward that cannot be read, or that gives nothing, is listed as claimed without saying
    // what it gave.
    text += "\n" + Show_Color::Green(gave.empty() ? "(已领取)" : "(已领取)获得 " + gave);
  }
  if (*stage < stages)
    text += fmt::format("\nLv{}.成就阶段 {}/{}", *stage + 1, progress(row, record), threshold(row, *stage));
  return text;
}

Claim claim(const db_achievement_VO& row, user_achievement_vo& record) {
  // Makes sure the entry exists before find is dereferenced. It remains even if the claim is then
  // refused, and from then on row_stage shows the real progress.
  record.user_achievements_lv.add(counter(row), 0);
  int64_t& stage = *record.user_achievements_lv.find(counter(row));
  if (stage >= count_of(row.achievement_needs)) return {false, "当前阶段已满"};
  if (progress(row, record) < threshold(row, stage)) return {false, "未达到领取条件"};
  const std::string& text = ArrayHelper::SafeGet(row.achievement_rewards, saturate<int>(stage));
  const auto reward = StageReward::read(text);
  // Refused before the stage moves, so a bad table entry does not use up the player's claim.
  if (!reward) {
    log_warning(fmt::format("成就奖励有误: {} {} {}", counter(row), stage + 1, text));
    return {false, "该阶段奖励有误，暂不可领取"};
  }
  // `stage` refers into the record, so it has to be raised before the record is queued. Payment
  // comes last.
  ++stage;
  record.MysqlData();
  // Nothing is granted here for an attribute; the raised stage is the only trace of it, and
  // plant_achievement::Receive then sends the notification to refresh the hero's attributes.
  if (reward->kind == StageReward::attribute) return {true, "获得 " + reward->gave()};
  if (reward->kind < StageReward::item) return {true, ""};
  Battle_Tool::grant_item(reward->material(), reward->b);
  return {true, fmt::format("领取 {}X{} 成功", reward->material(), reward->b)};
}

GroupStanding group_standing(Achieve_Type group, const user_achievement_vo& record) {
  GroupStanding standing;
  for (const db_achievement_VO& row : SumSave::db_Achievement_dic) {
    if (row.achievement_type != to_int(group)) continue;
    const RowStage stage = row_stage(row, record);
    ++standing.rows;
    standing.stages += stage.stages;
    // The stage being worked on is not claimed yet: a row of five stages at stage 3 adds 2, a
    // finished one adds all 5.
    standing.claimed += stage.finished ? stage.stages : std::max(stage.stage - 1, 0);
    const bool ready = stage_ready(row, record);
    if (stage.finished) ++standing.finished;
    if (ready) ++standing.ready;
    standing.marks.push_back(stage.finished ? "finished" : ready ? "ready" : "");
  }
  return standing;
}

// Hands over the current totals, not increments, and only for counters that have a row in the
// table.
void count_level_and_skills() {
  for (const db_achievement_VO& row : SumSave::db_Achievement_dic) {
    if (counter(row) == enum_name(Achieve_collect::等级升级)) {
      SumSave::crt_achievement.up_date_Exp(Achieve_collect::等级升级, SumSave::crt_hero.hero_Lv);
    } else if (counter(row) == enum_name(Achieve_collect::技能数量)) {
      SumSave::crt_achievement.up_date_Exp(Achieve_collect::技能数量, count_of(SumSave::crt_skills));
    }
  }
}

}  // namespace yunxu::achievements
