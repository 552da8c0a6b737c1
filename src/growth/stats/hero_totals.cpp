/*
 * Rebuilds the hero's fighting values from nothing by running one function per source over a fresh
 * crtMaxHeroVO. hero_totals reads the records in SumSave and returns the result, and
 * refresh_Max_Hero_Attribute stores it there and finishes it. Most sources boil down to pairs of
 * attribute code and value handed to Battle_Tool::Enum_Value. Nothing carries over from the
 * previous totals, so a source that changed or vanished needs no undoing, only another refresh.
 */
#include "growth/stats/hero_totals.h"

#include "data/records/sum_save.h"
#include "growth/stats/worn_equipment.h"
#include "platform/core/log.h"
#include "rules/rules/attribute_add.h"
#include "rules/rules/life_types.h"
#include "rules/rules/power_ranking.h"
#include "rules/rules/timed_buffs.h"
#include "rules/rules/tool_state.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;

/// The class base adds its attack speed as it is; every other source lowers the countdown.
constexpr int class_base = 1;
constexpr int other_sources = -1;

// Fixes the sign for the sources in this file; add_class calls Enum_Value itself because it needs
// class_base.
void add(crtMaxHeroVO& crt, int code, int value) { Battle_Tool::Enum_Value(crt, code, value, other_sources); }
void add(crtMaxHeroVO& crt, enum_skill_attribute_list code, int value) { add(crt, to_int(code), value); }

/// An integer division that gives 0 for a divisor of 0.
int64_t divided(int64_t value, int64_t divisor) { return divisor == 0 ? 0 : value / divisor; }

// The position in crate_value is the attribute code, so the order of that list matters. Growth
// comes in whole steps: with up_base_value 5 and up_value 3, a hero of level 23 has 23 / 5 = 4
// steps and gets 12 on top of the base. The loop does not stop at the first match, so two rows
// with the same hero_name would both be added.
void add_class(crtMaxHeroVO& crt) {
  const Hero_VO& hero = SumSave::crt_hero;
  for (const db_hero_vo& row : SumSave::db_heros) {
    if (row.hero_name != hero.hero_pos) continue;
    crt.Type = row.hero_type;
    crt.attack_distance = row.hero_type == to_int(enum_hero_type_list::魔法攻击) ? 1000 : 500;
    if (row.up_base_value.size() < row.crate_value.size() || row.up_value.size() < row.crate_value.size())
      log_warning(fmt::format("职业成长不全: {}", row.hero_name));
    for (int i = 0; i < count_of(row.crate_value); ++i) {
      // A step width of 0 makes divided return 0, so such an attribute stays at its base value on
      // all levels.
      const int64_t steps = divided(hero.hero_Lv, ArrayHelper::SafeGet(row.up_base_value, i));
      const int64_t growth = saturating_mul<int64_t>(steps, ArrayHelper::SafeGet(row.up_value, i));
      Battle_Tool::Enum_Value(crt, i, saturate<int>(row.crate_value[i] + growth), class_base);
    }
  }
}

/// An attribute reward "1 code value" as the text of a stage.
void add_reward(crtMaxHeroVO& crt, const std::string& reward) {
  constexpr const char* attribute_reward = "1";
  const Texts fields = split(reward, ' ');
  // Rewards of another kind are passed over silently; only one marked as an attribute whose code
  // or value is no number gets logged. The text "1 12 50" adds 50 to code 12.
  if (fields.empty() || fields[0] != attribute_reward) return;
  const auto code = try_parse<int>(ArrayHelper::SafeGet(fields, 1));
  const auto value = try_parse<int>(ArrayHelper::SafeGet(fields, 2));
  if (code && value) return add(crt, *code, *value);
  log_warning(fmt::format("成就奖励有误: {}", reward));
}

void add_achievements(crtMaxHeroVO& crt) {
  for (const auto& [name, stage] : SumSave::crt_achievement.user_achievements_lv) {
    if (stage < 1) continue;
    const db_achievement_VO* row =
        ArrayHelper::FindBy(SumSave::db_Achievement_dic, &db_achievement_VO::achievement_value, name);
    if (!row) {
      log_warning("未找到成就: " + name);
      continue;
    }
    if (stage > count_of(row->achievement_rewards)) {
      log_warning(fmt::format("成就阶段超出奖励: {} {}", name, stage));
      continue;
    }
    // Stages count from 1, so stage 3 reads index 2, and the checks above keep the index within
    // the list. The rewards of earlier stages are not added on top.
    add_reward(crt, row->achievement_rewards[stage - 1]);
  }
}

/// Each code of a list with the value at its place, scaled by the skill's level.
void add_skill_bonuses(crtMaxHeroVO& crt, const std::vector<int>& codes, const std::vector<int>& values,
                       int lv, int max_lv) {
  // A value of 30 at level 4 of 10 adds 12. The product is 64 bits wide, so it cannot overflow
  // before the division, and a highest level of 0 adds 0.
  for (int k = 0; k < count_of(codes); ++k)
    add(crt, codes[k], saturate<int>(divided(int64_t{ArrayHelper::SafeGet(values, k)} * lv, max_lv)));
}

void add_skills(crtMaxHeroVO& crt) {
  for (const SkillPtr& skill : SumSave::crt_skills) {
    const int lv = skill->level();
    add_skill_bonuses(crt, skill->skill_open_type, skill->skill_open_value, lv, skill->skill_max_lv);
    // The open bonuses count for every owned skill, these only while the skill stands in a slot,
    // and slots are numbered from 1.
    if (skill->slot() >= 1)
      add_skill_bonuses(crt, skill->skill_pos_type, skill->skill_pos_value, lv, skill->skill_max_lv);
  }
}

// An effect reads as code, gain per level and first level that counts. "12 3 5" adds nothing at
// level 4, but 15 at level 5, because the gain is then multiplied by the full level. Effects with
// fewer than three fields are passed over without a log entry.
void add_artifacts(crtMaxHeroVO& crt) {
  for (const auto& [name, level] : SumSave::crt_artifact.artifact_list) {
    const db_artifact_vo* row =
        ArrayHelper::FindBy(SumSave::db_Artifacts, &db_artifact_vo::arrifact_name, name);
    if (!row) continue;
    for (const std::string& effect : row->arrifact_effects) {
      const Texts fields = split(effect, ' ');
      if (fields.size() < 3) continue;
      const auto code = try_parse<int>(fields[0]);
      const auto per_level = try_parse<int>(fields[1]);
      const auto from_level = try_parse<int>(fields[2]);
      if (!code || !per_level || !from_level) {
        log_warning(fmt::format("神器效果有误: {} {}", name, effect));
        continue;
      }
      if (level >= *from_level) add(crt, *code, saturating_mul(level, *per_level));
    }
  }
}

// Pets lend a percentage of their attributes: 5, plus 1 for each ten world levels. At world level
// 47 the share is 9, so an attribute worth 800 adds 72. Without a world record the level counts as
// 0. Only pets that are guarding or away contribute.
void add_pets(crtMaxHeroVO& crt) {
  constexpr int levels_per_step = 10;
  constexpr int base_share = 5;
  const int world_level = SumSave::crt_world ? SumSave::crt_world->World_Lv : 0;
  const int64_t share = world_level / levels_per_step + base_share;
  for (const PetPtr& pet : SumSave::crt_pet.pet_list) {
    if (pet->pet_state != PetState::guarding && pet->pet_state != PetState::away) continue;
    for (int i = 0; i < count_of(pet->crate_values); ++i) {
      // The index in crate_values doubles as the attribute code, and an attribute without a worth
      // is skipped.
      if (const auto worth = pet->attribute(i)) add(crt, i, saturate<int>(*worth * share / 100));
    }
  }
}

void add_glory_level(crtMaxHeroVO& crt) {
  const db_vip* row = SumSave::crt_accumulatedrewards.level_row();
  if (!row) return;
  for (const auto& [code, value] : row->bonuses()) add(crt, code, value);
}

// The draws of all prizes of an issue are summed first, and then each milestone reached counts,
// not just the highest: with milestones at 10 and 50, a total of 60 adds both.
void add_fate_milestones(crtMaxHeroVO& crt) {
  for (const auto& [issue, prizes] : SumSave::crt_needlist.fate_value_dic) {
    int64_t drawn = 0;
    for (const auto& prize : prizes) drawn = saturating_add<int64_t>(drawn, prize.second);
    const auto* milestones = SumSave::db_Accumulatedrewards.fate_dic.find(issue);
    if (!milestones) continue;
    // Sorting a copy by key fixes the order of the additions and leaves the shared table as it is.
    std::vector<std::pair<int, StagedBonus>> ordered(milestones->begin(), milestones->end());
    ArrayHelper::Ascending(ordered, &std::pair<int, StagedBonus>::first);
    for (const auto& [key, milestone] : ordered) {
      if (drawn >= milestone.needed) add(crt, milestone.code, milestone.value);
    }
  }
}

// An item without an entry counts as not collected, as does an entry other than 1.
bool collected(const db_collect_vo& row) {
  return SumSave::crt_collect.user_collect_dic.value_or(row.Name, 0) == 1;
}

void add_collect_bonuses(crtMaxHeroVO& crt, const db_collect_vo& row) {
  if (row.bonuses_values.size() < row.bonuses_types.size())
    log_warning(fmt::format("收藏加成不全: {}", row.Name));
  for (int k = 0; k < count_of(row.bonuses_types) && k < count_of(row.bonuses_values); ++k)
    add(crt, row.bonuses_types[k], row.bonuses_values[k]);
}

/// A whole group adds the bonuses of its last row; a group without rows adds nothing.
void add_collection(crtMaxHeroVO& crt) {
  // StdMode names either a suit_Type, whose rows count only once all of them are collected, or an
  // EquipTypeList kind, whose rows count one by one in the second loop.
  for (const suit_Type group : enum_values<suit_Type>()) {
    const auto rows = ArrayHelper::FindAll(
        SumSave::db_collect_vo,
        [name = enum_name(group)](const db_collect_vo& row) { return row.StdMode == name; });
    // The test for empty has to come first: all_of is true for an empty range, and rows.back()
    // needs a row.
    if (!rows.empty() && std::ranges::all_of(rows, collected)) add_collect_bonuses(crt, rows.back());
  }
  for (const EquipTypeList kind : enum_values<EquipTypeList>()) {
    for (const db_collect_vo& row : SumSave::db_collect_vo) {
      if (row.StdMode == enum_name(kind) && collected(row)) add_collect_bonuses(crt, row);
    }
  }
}

// Buffs stack: 经验加成 takes one addition for the pill and one for each of the two cards.
void add_timed_buffs(crtMaxHeroVO& crt) {
  if (SumSave::crt_player_buff.player_Buffs.empty()) return;
  using Battle_Tool::IsBuff;
  add(crt, 经验加成, IsBuff(State_List::经验丹));
  add(crt, 人物历练, IsBuff(State_List::历练丹));
  add(crt, 经验加成, IsBuff(State_List::月卡));
  add(crt, 人物历练, IsBuff(State_List::月卡));
  add(crt, 经验加成, IsBuff(State_List::至尊卡));
  add(crt, 灵珠收益, IsBuff(State_List::至尊卡));
}

// The seed's row names the attribute, and index 1 of the recorded uses holds the amount. A pill
// without a row is skipped silently.
void add_pills(crtMaxHeroVO& crt) {
  for (const auto& [pill, uses] : SumSave::crt_seeds.useList) {
    const db_seed_vo* row = ArrayHelper::FindBy(SumSave::db_seeds, &db_seed_vo::pill, pill);
    if (row) add(crt, row->dicdictionary_index, ArrayHelper::SafeGet(uses, 1));
  }
}

/// The cards' extras while they run, measured to the server's time.
void add_card_extras(crtMaxHeroVO& crt) {
  constexpr int month_card_search = 5;
  // The loop walks player_Buffs directly, so it must not call IsBuff, which can drop expired
  // entries from the list being walked.
  for (const auto& [name, buff] : SumSave::crt_player_buff.player_Buffs) {
    // Whole minutes are compared: a buff of 30 minutes still counts at 1799 seconds and ends at
    // 1800.
    if ((SumSave::nowtime - buff.start) / seconds_per_minute >= buff.minutes) continue;
    if (buff.kind == State_List::月卡) add(crt, 寻怪间隔, month_card_search);
    if (buff.kind == State_List::至尊卡) add(crt, 鞭尸概率, 1);
  }
}

}  // namespace

// A need_lv of 45 at lv 3 with coefficient 2 gives 67.5, cut to 67. A coefficient of 0 gives 0.
int Obtain_Equip_strengthenlv_Value(const Bag_Base_VO& data, int lv, int coefficient) {
  if (coefficient == 0) return 0;
  return truncate<int>(static_cast<float>(data.need_lv) * static_cast<float>(lv) /
                       static_cast<float>(coefficient));
}

crtMaxHeroVO hero_totals() {
  crtMaxHeroVO crt;
  crt.Lv = SumSave::crt_hero.hero_Lv;
  crt.show_name = SumSave::crt_hero.hero_name;
  add_class(crt);
  crt.life_types = Battle_Tool::Get_Life_Type();
  add_worn_equipment(crt);
  add_achievements(crt);
  add_skills(crt);
  add_artifacts(crt);
  add_pets(crt);
  add_glory_level(crt);
  add_fate_milestones(crt);
  add_collection(crt);
  add_timed_buffs(crt);
  if (Tool_State::IsState(State_List::至尊卡)) add(crt, 幸运, 1);
  add_pills(crt);
  // Emptiness is tested afresh here, because the buff queries above may have dropped the last
  // entry.
  if (!SumSave::crt_player_buff.player_Buffs.empty()) add_card_extras(crt);
  return crt;
}

// The old totals are cleared first, so nothing that runs during the rebuild can pick up stale
// values. Init has to follow the move, or it would work on the empty record, and the ranking comes
// last because it needs the finished values.
void refresh_Max_Hero_Attribute() {
  SumSave::crt_MaxHero = {};
  crtMaxHeroVO crt = hero_totals();
  SumSave::crt_MaxHero = std::move(crt);
  SumSave::crt_MaxHero.Init();
  Battle_Tool::validate_rank();
}

}  // namespace yunxu
