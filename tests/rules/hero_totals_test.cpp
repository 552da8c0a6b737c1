// The hero's totals from each of their sources, with the figures of the game's own examples.
#include "growth/stats/hero_totals.h"
#include "rules/rules_fixture.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;

class HeroTotals : public RulesTest {
 protected:
  // A hero of level 25 whose class has no row until a test adds one, so elsewhere the totals come
  // from the sources that the test sets up.
  HeroTotals() {
    SumSave::crt_hero.hero_name = "甲";
    SumSave::crt_hero.hero_Lv = 25;
    SumSave::crt_hero.hero_pos = "剑修";
  }
  // Reads the list of bonuses by code, which is kept beside the named totals. The two can differ,
  // in sign for the attack speed and in content for life.
  static int code(const crtMaxHeroVO& crt, enum_skill_attribute_list which) { return crt.bonus(which); }
  static int code(const crtMaxHeroVO& crt, int which) { return ArrayHelper::SafeGet(crt.bufflist, which); }

  // The text holds name, strengthen level, quality, affix codes and affix values. It is stored as
  // it stands and read when the totals are made. Each call adds an item without replacing one of
  // the same kind.
  static void wear(const std::string& kind, const std::string& text, int need_lv = 0, int equip_lv = 0) {
    auto item = std::make_shared<Bag_Base_VO>();
    item->Name = split(text, ' ')[0];
    item->StdMode = kind;
    item->User_value = text;
    item->need_lv = need_lv;
    item->equip_lv = equip_lv;
    SumSave::crt_euqip.push_back(item);
  }
  /// The ten main slots, at a strengthen level and quality; the last one weaker when asked.
  static void wear_main_slots(int level, int quality, int equip_lv, int last_quality) {
    // The ten slots are the first ten values of EquipTypeList. Item levels rise by one per slot,
    // so a base of 80 gives 80 to 89, while the expected element bonus is 80.
    for (int slot = 0; slot < 10; ++slot) {
      const int q = slot == 9 ? last_quality : quality;
      wear(enum_name(static_cast<EquipTypeList>(slot)), fmt::format("件{} {} {} 0", slot, level, q), 0,
           equip_lv + slot);
    }
  }
};

TEST_F(HeroTotals, TheClassGrowsByLevel) {
  db_hero_vo& row = SumSave::db_heros.emplace_back();
  row.hero_name = "剑修";
  row.hero_type = 1;
  row.crate_value = std::vector<int>(23);
  row.up_base_value = std::vector<int>(23);
  row.up_value = std::vector<int>(23);
  // Growth is the level divided by up_base_value in whole numbers, times up_value: 25 / 10 = 2, ×
  // 5 = 10, so life is 110. A step of 0 means no growth, and a step of -1 lowers the value: -25 ×
  // 2 = -50.
  row.crate_value[0] = 100, row.up_base_value[0] = 10, row.up_value[0] = 5;
  row.crate_value[1] = 10, row.up_base_value[1] = 0, row.up_value[1] = 3;
  row.crate_value[6] = 20, row.up_base_value[6] = -1, row.up_value[6] = 2;
  row.crate_value[22] = 300;
  // row refers into db_heros, and this call may move the rows, so the new one is reached through
  // back() and row is not used again.
  SumSave::db_heros.push_back(row);
  SumSave::db_heros.back().hero_name = "法修";
  SumSave::db_heros.back().hero_type = 2;

  crtMaxHeroVO crt = hero_totals();
  EXPECT_EQ(crt.MaxHP, 110);
  EXPECT_EQ(crt.MaxMp, 10);
  EXPECT_EQ(crt.damageMax, 20 - 50);
  EXPECT_EQ(crt.attack_speed, 300);
  EXPECT_EQ(code(crt, 攻击速度), 300);
  EXPECT_EQ(code(crt, 生命值), 110);
  EXPECT_EQ(crt.Type, 1);
  // Reach follows the class type: 500 for type 1 and 1000 for type 2.
  EXPECT_EQ(crt.attack_distance, 500);
  EXPECT_EQ(crt.Lv, 25);
  EXPECT_EQ(crt.show_name, "甲");
  EXPECT_EQ(crt.double_damage, 0);

  SumSave::crt_hero.hero_pos = "法修";
  crt = hero_totals();
  EXPECT_EQ(crt.Type, 2);
  EXPECT_EQ(crt.attack_distance, 1000);

  // A class that the table lacks gives only the level and the name.
  SumSave::crt_hero.hero_pos = "失传";
  crt = hero_totals();
  EXPECT_EQ(crt.MaxHP, 0);
  EXPECT_EQ(crt.attack_distance, 0);
  EXPECT_EQ(crt.Lv, 25);
}

TEST_F(HeroTotals, AllTenMainSlotsGiveTheWholeSetBonuses) {
  struct Case {
    int level, quality, last_quality;
    int double_damage, element;
  };
  // Double damage is 5 × the strengthen level: 60 at 12 and 90 at 18. The element bonus needs
  // quality 7 in all ten slots, so one piece of quality 6 takes it to 0 while the double damage
  // stays. Without strengthening neither bonus is given, even at full quality.
  const Case cases[] = {{12, 7, 7, 60, 80}, {12, 7, 6, 60, 0}, {0, 7, 7, 0, 0}, {18, 7, 7, 90, 80}};
  for (const Case& c : cases) {
    // wear adds to the list, so the pieces of the previous case have to go first.
    SumSave::crt_euqip.clear();
    wear_main_slots(c.level, c.quality, 80, c.last_quality);
    const crtMaxHeroVO crt = hero_totals();
    EXPECT_EQ(crt.double_damage, c.double_damage) << c.level << " " << c.last_quality;
    EXPECT_EQ(crt.life, (std::array<int, 5>{c.element, c.element, c.element, c.element, c.element}))
        << c.level << " " << c.last_quality;
  }
  // Nine main slots and a cloak are not all ten.
  SumSave::crt_euqip.pop_back();
  // Ten items are worn again, but a cloak does not fill a main slot, so counting the items would
  // not be enough.
  wear("披风", "披风 12 7 0", 0, 80);
  EXPECT_EQ(hero_totals().double_damage, 0);
}

TEST_F(HeroTotals, WornItemsAddTheirValuesStrengtheningAndAffixes) {
  // Each strengthen level adds 3 here: 5 + 2 × 3 = 11 and 10 + 6 = 16. The clothes at level 1 add
  // 3 to all four defence values, including those that start at 0.
  wear("武器", "剑 2 1 0 0", 3);
  SumSave::crt_euqip.back()->damgemin = 5;
  SumSave::crt_euqip.back()->damagemax = 10;
  SumSave::crt_euqip.back()->hp = 40;
  wear("衣服", "甲 1 1 0 0", 7);
  SumSave::crt_euqip.back()->defmax = 4;
  SumSave::crt_euqip.back()->macdefmin = 1;
  // The first affix 7 goes to life directly; a later 7 is 魔法攻击, and a later 22 lowers the countdown.
  wear("项链", "链 0 3 7,7,22 40,9,10 0");
  const crtMaxHeroVO crt = hero_totals();
  EXPECT_EQ(crt.damageMin, 11);
  EXPECT_EQ(crt.damageMax, 16);
  EXPECT_EQ(crt.DefMin, 3);
  EXPECT_EQ(crt.DefMax, 7);
  EXPECT_EQ(crt.MagicDefMin, 4);
  EXPECT_EQ(crt.MagicDefMax, 3);
  // 40 from the sword and 40 from the first affix. That affix bypasses the code list, so the entry
  // for 生命值 stays 0.
  EXPECT_EQ(crt.MaxHP, 80);
  EXPECT_EQ(code(crt, 生命值), 0);
  EXPECT_EQ(crt.MagicdamageMax, 9);
  EXPECT_EQ(code(crt, 魔法攻击), 9);
  // The total is a countdown and falls by 10, while the code list keeps the bonus as a positive
  // 10.
  EXPECT_EQ(crt.attack_speed, -10);
  EXPECT_EQ(code(crt, 攻击速度), 10);
}

TEST_F(HeroTotals, BadStoredTextsAreSkipped) {
  // Of the two codes only 3 can be read, and it still receives its 5.
  wear("武器", "剑 1 2 3,x 5 0");
  // Two codes but one value: 6 takes the 7, and 14 is left without a value, so crit_rate stays 0.
  wear("手镯", "镯 0 2 6,14 7 0");
  // A kind that is no equipment slot, then a text with too few fields; neither may add anything or
  // stop the other items from counting.
  wear("不是装备", "怪 0 1 9 9 0");
  wear("靴子", "靴 x");
  const crtMaxHeroVO crt = hero_totals();
  EXPECT_EQ(crt.MagicdamageMin, 5);
  EXPECT_EQ(crt.MagicDefMax, 7);
  EXPECT_EQ(crt.crit_rate, 0);
  EXPECT_EQ(crt.hit, 0);
}

TEST_F(HeroTotals, SetsAchievementsSkillsArtifactsPetsAndMore) {
  // Two pieces of set 1: its two-piece bonus, not its three-piece one.
  wear("护符", "符 0 1 0 0");
  wear("灵宝", "宝 0 1 0 0");
  SumSave::crt_euqip[0]->suit = SumSave::crt_euqip[1]->suit = 1;
  db_suit_vo& set = SumSave::db_suits.emplace_back();
  set.suit_type = 1;
  // Each part is pieces, code and value. Two pieces reach the first part, 5 on code 10; counting
  // the second as well would make hit 12.
  set.Init("2 10 5&3 10 7");

  // Only the highest stage claimed counts, and only an attribute reward.
  db_achievement_VO& achievement = SumSave::db_Achievement_dic.emplace_back();
  achievement.achievement_value = "死亡";
  // Stage 3 gives the 9 of the third entry alone, not the sum of 12. The leading 1 marks an
  // attribute reward, so the entry that starts with 2 adds nothing.
  achievement.achievement_rewards = {"1 14 1", "1 14 2", "1 14 9"};
  db_achievement_VO& other = SumSave::db_Achievement_dic.emplace_back();
  other.achievement_value = "击杀怪物";
  other.achievement_rewards = {"2 14 100"};
  SumSave::crt_achievement.user_achievements_lv = {
      {"死亡", 3}, {"击杀怪物", 1}, {"失传", 2}, {"在线时间", 0}};

  auto skill = std::make_shared<base_skill_vo>();
  skill->skill_max_lv = 9;
  // The open bonus scales with the level: 100 × 3 / 9 = 33. It counts off the bar too, so the copy
  // at level 9 adds a full 100.
  skill->skill_open_type = {26};
  skill->skill_open_value = {100};
  // The position bonus needs a place on the bar, the third user value: 30 × 3 / 9 = 10 from this
  // skill and nothing from the copy with 0.
  skill->skill_pos_type = {22};
  skill->skill_pos_value = {30};
  skill->user_values = {"剑诀", "3", "1", "0"};
  SumSave::crt_skills.push_back(skill);
  auto off_bar = std::make_shared<base_skill_vo>(*skill);
  off_bar->user_values = {"剑诀", "9", "0", "0"};
  SumSave::crt_skills.push_back(off_bar);
  auto without_levels = std::make_shared<base_skill_vo>(*skill);
  // A highest level of 0 would be a division by zero, so such a skill is skipped.
  without_levels->skill_max_lv = 0;
  SumSave::crt_skills.push_back(without_levels);

  db_artifact_vo& artifact = SumSave::db_Artifacts.emplace_back();
  artifact.arrifact_name = "天机扇";
  // Each effect is code, value per level and the level it needs. At level 5 the first gives 2 × 5
  // = 10 and the second, which needs 6, gives nothing. A short or unreadable effect is passed
  // over.
  artifact.arrifact_effects = {"13 2 3", "13 100 6", "13 2", "坏 1 1"};
  SumSave::crt_artifact.artifact_list = {{"天机扇", 5}, {"失传", 9}};

  SumSave::crt_world.emplace().World_Lv = 25;
  for (const char* state : {"1", "0"}) {
    auto pet = std::make_shared<db_pet_vo>();
    pet->crate_value = "100 0 7";
    pet->up_value = "10  1";
    pet->level = 5;
    pet->pet_state = state;
    pet->GetNumerical();
    SumSave::crt_pet.pet_list.push_back(pet);
  }

  db_vip& glory = SumSave::db_vip_list.emplace_back();
  glory.vip_lv = 1;
  glory.vip_exp = 10;
  glory.experienceBonus = 7;
  glory.whippingCorpses = 2;
  glory.upperLimitOfSpiritualEnergy = 30;
  // Exactly the 10 points that level 1 asks for, so its row applies.
  SumSave::crt_accumulatedrewards.sum_recharge = 10;

  // The counts of group 1 add up to 3 + 2 = 5. That reaches the reward that needs 5, giving 2 on
  // code 11, but not the one that needs 6. Group 2 has no rewards in the table.
  SumSave::crt_needlist.fate_value_dic[1] = {{{"灵草", 1}, 3}, {{"石", 2}, 2}};
  SumSave::crt_needlist.fate_value_dic[2] = {{{"灵草", 1}, 9}};
  SumSave::db_Accumulatedrewards.fate_dic[1] = {{1, {6, 11, 100}}, {0, {5, 11, 2}}};

  SumSave::db_seeds.emplace_back().pill = "丹";
  SumSave::db_seeds.back().dicdictionary_index = 12;
  // The second number is the bonus and is added as it is: 40, not 2 × 40. A pill without a seed
  // row is ignored.
  SumSave::crt_seeds.useList = {{"丹", {2, 40}}, {"失传丹", {1, 9}}};

  const crtMaxHeroVO crt = hero_totals();
  EXPECT_EQ(crt.hit, 5);
  EXPECT_EQ(crt.crit_rate, 9);
  EXPECT_EQ(crt.bonus_Damage, 33 + 100);
  EXPECT_EQ(crt.attack_speed, -10);
  EXPECT_EQ(code(crt, 攻击速度), 10);
  EXPECT_EQ(crt.block, 10);
  EXPECT_EQ(crt.MaxHP, 10);
  EXPECT_EQ(crt.EnergyMp, 0);
  EXPECT_EQ(crt.dodge, 2);
  EXPECT_EQ(code(crt, 经验加成), 7);
  EXPECT_EQ(code(crt, 鞭尸概率), 2);
  EXPECT_EQ(code(crt, 灵气上限), 30);
  EXPECT_EQ(crt.penetrate, 40);
}

TEST_F(HeroTotals, CollectionGroupsCountOnlyWhenWhole) {
  // Adds one piece to the collection table. The values used below differ in their digits, so a
  // wrong total shows which piece slipped in.
  const auto row = [](const std::string& name, const std::string& group, int bonus_code, int value) {
    db_collect_vo& entry = SumSave::db_collect_vo.emplace_back();
    entry.Name = name;
    entry.StdMode = group;
    entry.bonuses_types = {bonus_code};
    entry.bonuses_values = {value};
  };
  row("地一", "地脉套装", 10, 1);
  // With both pieces owned the group pays 20 once, not 1 + 20. The 祈愿套装 has one of its two and
  // pays nothing.
  row("地二", "地脉套装", 10, 20);
  row("祈一", "祈愿套装", 11, 300);
  row("祈二", "祈愿套装", 11, 4000);
  row("剑", "武器", 13, 5);
  row("靴", "靴子", 13, 60);
  row("怪", "不存在", 13, 700);
  // Leaves a code without a value, which must not be read past the end of the list.
  SumSave::db_collect_vo.back().bonuses_values.clear();
  for (const char* name : {"地一", "地二", "祈一", "剑", "怪"})
    SumSave::crt_collect.user_collect_dic[name] = 1;
  // An entry with state 2 does not count, so block stays at the 5 of 剑 instead of 65.
  SumSave::crt_collect.user_collect_dic["靴"] = 2;
  const crtMaxHeroVO crt = hero_totals();
  EXPECT_EQ(crt.hit, 20);
  EXPECT_EQ(crt.dodge, 0);
  EXPECT_EQ(crt.block, 5);
}

TEST_F(HeroTotals, RunningCardsAndPillsRaiseTheirBonuses) {
  auto& buffs = SumSave::crt_player_buff.player_Buffs;
  // Started a minute ago with two to run, so this card has one minute left and is the one that
  // ends when the clock moves below.
  buffs["月卡"] = {rules_now - 60, 2, 1.5f, State_List::月卡};
  buffs["至尊卡"] = {rules_now, 60, 2, State_List::至尊卡};
  buffs["中品经验丹"] = {rules_now, 60, 2, State_List::经验丹};
  buffs["下品历练丹"] = {rules_now - 3600, 60, 1.5f, State_List::历练丹};
  crtMaxHeroVO crt = hero_totals();
  // Effects of 1.5, 2 and 2 give 50, 100 and 100. The bonuses add up and are not multiplied.
  EXPECT_EQ(code(crt, 经验加成), 50 + 100 + 100);
  EXPECT_EQ(code(crt, 人物历练), 50);
  EXPECT_EQ(code(crt, 灵珠收益), 100);
  EXPECT_EQ(code(crt, 寻怪间隔), 5);
  EXPECT_EQ(code(crt, 鞭尸概率), 1);
  EXPECT_EQ(crt.Lucky, 1);
  // Working out the totals also clears this pill from the table, since its 60 minutes are exactly
  // over.
  EXPECT_FALSE(buffs.contains("下品历练丹"));

  // The 月卡 ends, and with it go its 50 of experience, its 50 of 人物历练 and its 5 of 寻怪间隔.
  SumSave::nowtime = rules_now + 60;
  crt = hero_totals();
  EXPECT_EQ(code(crt, 经验加成), 200);
  EXPECT_EQ(code(crt, 人物历练), 0);
  EXPECT_EQ(code(crt, 寻怪间隔), 0);
}

TEST_F(HeroTotals, ThePublishedTotalsCarryTheirCombatPower) {
  db_hero_vo& row = SumSave::db_heros.emplace_back();
  row.hero_name = "剑修";
  row.crate_value = {250, 190};
  row.up_base_value = {0, 0};
  row.up_value = {0, 0};
  // A leftover from earlier totals; the refresh has to replace it, since adding to it would give
  // 259 in the first place.
  SumSave::crt_MaxHero.bufflist = {9};
  refresh_Max_Hero_Attribute();
  EXPECT_EQ(SumSave::crt_MaxHero.MaxHP, 250);
  // 250 / 10 + 190 / 10 + 500 of reach + 2000
  EXPECT_EQ(SumSave::crt_MaxHero.totalPower, 25 + 19 + 500 + 2000);
  EXPECT_EQ(SumSave::crt_MaxHero.bufflist, (std::vector<int>{250, 190}));
}

TEST_F(HeroTotals, OnlyAGloryLevelWithItsRowAddsItsBonuses) {
  // Level 0 adds nothing; the last row of a level counts.
  for (const auto& [level, points, bonus] : {std::tuple{0, 0, 5}, {1, 10, 7}, {1, 10, 8}, {2, 50, 9}}) {
    db_vip& row = SumSave::db_vip_list.emplace_back();
    row.vip_lv = level;
    row.vip_exp = points;
    row.experienceBonus = bonus;
  }
  // Nine points are level 0, whose row is ignored although it holds 5. Ten reach level 1, where 8
  // replaces 7 instead of adding up to 15. The level holds up to 49 and changes at exactly 50.
  const std::pair<int, int> cases[] = {{9, 0}, {10, 8}, {49, 8}, {50, 9}};
  for (const auto& [points, bonus] : cases) {
    SumSave::crt_accumulatedrewards.sum_recharge = points;
    EXPECT_EQ(code(hero_totals(), 经验加成), bonus) << points;
  }
}

}  // namespace
}  // namespace yunxu
