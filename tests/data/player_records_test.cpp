// The player's records and the zone's shared rows, without a server: how each reads its stored texts, what it
// writes back, and the rules of its operations.
#include "data/records/sum_save.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The records under test are static members of SumSave, so a change made in one test would still
// stand in the next. The fixture therefore resets the player and the write queue on both sides of
// each test.
class PlayerRecords : public testing::Test {
 protected:
  // The uid u, the par 3 and the noon time set here come back literally in the expected rows
  // below, so changing them breaks many tests at once. db_pet_dic holds a pointer to the first
  // element of db_pet. It has to be filled after db_pet, and db_pet must not be reassigned or
  // grown afterwards, or the pointer dangles.
  PlayerRecords() {
    SumSave::clear_player();
    SumSave::wirtes.entries.clear();
    SumSave::crt_user.uid = "u";
    SumSave::crt_user.par = 3;
    SumSave::nowtime = parse<DateTime>("2030-01-01 12:00:00");
    SumSave::db_pet = {db_pet_vo()};
    SumSave::db_pet[0].petName = "灵狐";
    SumSave::db_pet[0].pet_explore = "灵草 1 1/2";
    SumSave::db_pet_dic = {{"灵狐", &SumSave::db_pet[0]}};
    SumSave::db_Signins.resize(3);
  }
  // The queue is emptied too, since tests leave writes in it that they only inspect.
  ~PlayerRecords() override {
    SumSave::wirtes.entries.clear();
    SumSave::clear_player();
  }

  /// The kinds and tables of the queued writes, in order.
  static std::vector<std::string> queued() {
    // Repeated entries are kept, so an ElementsAre on this list also proves how many writes were
    // queued and not just which. A type other than UpdateInto and InsertInto is shown as delete.
    return ArrayHelper::Select(SumSave::wirtes.entries, [](const Base_Wirte_VO& entry) {
      return fmt::format("{} {}",
                         entry.type == Mysql_Type::UpdateInto   ? "update"
                         : entry.type == Mysql_Type::InsertInto ? "insert"
                                                                : "delete",
                         entry.tableName);
    });
  }
};

/// Reads one column of a fresh record from a stored text, and gives what the record writes for it.
template <class Record>
std::string read_back(Record record, std::string_view name, const std::string& stored) {
  // The record came in by value, so reading changes this copy only. An unknown name passes this
  // loop without effect and ends at the throw below, which makes a misspelt column in a case an
  // error and not a silent match.
  for (const Column& column : record.columns()) {
    if (column.name == name) column.read(stored);
  }
  for (const Column& column : record.columns()) {
    if (column.name == name) return column.write();
  }
  throw std::logic_error(fmt::format("no column {}", name));
}

// The function hides the record's class, so columns of unrelated records can stand in one table.
struct StoredCase {
  std::function<std::string(const std::string&)> read_back;
  std::string stored;
  std::string written;
};

// The lambda holds its own copy of the record and read_back copies it again, so one call leaves
// nothing behind for the next. The name is captured as a view and not as text, so it has to
// outlive the returned function, as the literals below do. A record that needs constructor
// arguments is passed in; otherwise a value-initialised one is used.
template <class Record>
std::function<std::string(const std::string&)> column_of(std::string_view name, Record record = {}) {
  return [=](const std::string& stored) { return read_back(record, name, stored); };
}

TEST_F(PlayerRecords, StoredTextsReadBackInTheirOwnForm) {
  const mo_world_boss_rank damage(Mysql_Table_Name::user_world_boss_rank);
  // Most cases show how much of a partly broken text survives. From "灵草 2,坏,石 1,玉 1 2" the pieces
  // 坏 and 玉 1 2 go, as neither is a name with one count. In the rewards "9" goes for want of its
  // comma, while "3," stays with an empty value. In the long pet case the seven-field entries are
  // written first, even those that cannot be read, and the entries of two, three or eight fields
  // follow in their old order.
  const StoredCase cases[] = {
      // A class without its platform gets 0 1 2 3 4; a short platform is filled up with 0.
      {column_of<Hero_VO>("hero_pos"), "法修", "法修|0 1 2 3 4"},
      {column_of<Hero_VO>("hero_pos"), "法修|3 3 0 4 3", "法修|3 3 0 4 3"},
      {column_of<Hero_VO>("hero_pos"), "法修|1 2", "法修|1 2 0 0 0"},
      {column_of<Hero_VO>("hero_material"), "1 0  0", "1 0 0"},
      {column_of<user_artifact_vo>("artifact_value"), "天机扇 2,玄铁 1,", "天机扇 2,玄铁 1,"},
      {column_of<user_artifact_vo>("artifact_value"), "天机扇 2,坏,", "天机扇 2,"},
      // A text that lacks its last ',' still holds its artifact, which is not lost at the next save.
      {column_of<user_artifact_vo>("artifact_value"), "天机扇 2", "天机扇 2,"},
      {column_of<user_collect_vo>("collect_value"), "木剑 1|石 1|", "木剑 1|石 1"},
      // A counter that stands twice keeps its first value; progress stays without claimed stages.
      {column_of<user_achievement_vo>("achieve_exp"), "死亡 2|击杀怪物 5000000000|死亡 3",
       "死亡 2|击杀怪物 5000000000"},
      {column_of<user_achievement_vo>("achieve_lvs"), "", ""},
      {column_of<user_needlist_vo>("store_value"), "灵草 2,坏,石 1,玉 1 2", "灵草 2,石 1"},
      {column_of<user_needlist_vo>("map_value"), "秘境 3,至尊宝箱 1", "秘境 3,至尊宝箱 1"},
      {column_of<user_needlist_vo>("fate_value"), "1|灵草 5 2|坏|石 1 1&2", "1|灵草 5 2|石 1 1&2"},
      {column_of<user_needlist_vo>("user_value"), ",37 150,x y", "37 150,x y"},
      {column_of<user_pass_vo>("user_value"), "0,1,0,|1,|2", "0,1,0,|1,"},
      {column_of<user_pass_vo>("day_state_value"), "3|-1|0|0|0|9", "3|-1|0|0|0|9"},
      {column_of<user_signin_vo>("user_value"), "1 ", "1 0 0 "},
      {column_of<user_signin_vo>("user_value"), "1 0 1 1 ", "1 0 1 1 "},
      {column_of<user_signin_vo>("now_time"), "2029-12-31 00:00:00", "2029-12-31"},
      // A pill without values is its name alone; empty values are kept.
      {column_of<bag_seed_vo>("user_value"), "丹,2029-01-01 00:00:00,12&&空丹&丹,,",
       "丹,2029-01-01 00:00:00,12&空丹&丹,,"},
      {column_of<bag_seed_vo>("formula_value"), "方,3,灵草,石", "方,3,灵草,石"},
      {column_of<bag_seed_vo>("user_use_value"), "丹,3|120&坏&散,1|4", "丹,3|120&散,1|4"},
      {column_of<user_player_Buff>("player_Buff"),
       "至尊卡,2029-12-31 23:00:00,43200,1.68,5&雨,2030/1/2 3:04,360,1.5,4",
       "至尊卡,2029-12-31 23:00:00,43200,1.68,5&雨,2030-01-02 03:04:00,360,1.5,4"},
      {column_of<user_greenhand_vo>("valuelist"), "1005,,1001", "1005,1001"},
      {column_of<user_greenhand_vo>("valuelist"), "", ""},
      {column_of<rank_vo>("value"), "u,剑修,甲,3,100;;v,法修,乙,2,90;", "u,剑修,甲,3,100;v,法修,乙,2,90;"},
      {column_of<rank_vo>("value"), "", ""},
      {column_of("value", damage), "a,甲,5000000000;b,乙,3", "a,甲,5000000000;b,乙,3"},
      {column_of<db_world_boos>("DamageLevel"), "1 1|2 3000||3 9000000000", "1 1|2 3000|3 9000000000"},
      {column_of<user_world_vo>("user_value"), "2029-01-01 00:00:00&0", "2029-01-01 00:00:00&0"},
      {column_of<user_world_vo>("user_value"), "2029-01-01 00:00:00", ""},
      // An empty plot is stamped with the time of the load; a piece that is no plot is dropped.
      {column_of<user_plant_vo>("user_value"), "0|x&天麻种子|2029-05-06 07:08:09&坏",
       "0|2030-01-01 12:00:00&天麻种子|2029-05-06 07:08:09"},
      // Pets come first, then every other entry as it stood: eggs, entries of three or eight fields, pets
      // that the content no longer has and pets that cannot be read.
      {column_of<user_pet_vo>("user_value"),
       "灵狐,2029-02-02 00:00:00&a,b,c&灵狐,2029-01-01 00:00:00,1,2,3,1 2 |3 4 |5 6 ,0&1,2,3,4,5,6,7,8&"
       "失传的兽,x,1,1,0,||,0&灵狐,x,1,1,0,||,0&灵狐,2029-01-01 00:00:00,1,一,0,||,0",
       "灵狐,2029-01-01 00:00:00,1,2,3,1 2 |3 4 |5 6 ,0&失传的兽,x,1,1,0,||,0&灵狐,x,1,1,0,||,0&"
       "灵狐,2029-01-01 00:00:00,1,一,0,||,0&灵狐,2029-02-02 00:00:00&a,b,c&1,2,3,4,5,6,7,8"},
      {column_of<user_pet_vo>("user_value"), "", ""},
      {column_of<user_explore_vo>("user_value"), "k 1|a,b,灵草 2.石 1&&坏&k 1|c", "k 1|a,b,灵草 2.石 1"},
      {column_of<user_mail_vo>("user_value"), "1,,5", "1,5"},
      {column_of<user_Accumulatedrewards_vo>("accumulated_rewards"), "1,0;1|2,1|9|3,", "1,0;1|2,1|3,"},
  };
  // The stored text is streamed as the message, because the loop would otherwise not tell which
  // case failed.
  for (const auto& [reread, stored, written] : cases) EXPECT_EQ(reread(stored), written) << stored;

  // These texts are refused as a whole, unlike the pieces dropped above: six platform numbers
  // where five belong, two times that cannot be parsed, and a damage entry with two of its three
  // fields. The list type is spelled out because auto cannot deduce pairs from nested braces.
  for (const auto& [reread, faulty] :
       std::initializer_list<std::pair<std::function<std::string(const std::string&)>, std::string>>{
           {column_of<Hero_VO>("hero_pos"), "法修|0 1 2 3 4 0"},
           {column_of<user_player_Buff>("player_Buff"), "月卡,yesterday,1,1,3"},
           {column_of<user_plant_vo>("user_value"), "天麻种子|soon"},
           {column_of("value", damage), "a,甲"}}) {
    EXPECT_THROW(reread(faulty), ParseError) << faulty;
  }
}

TEST_F(PlayerRecords, PetsAreReadWithTheirTemplatesAndKeepTheirOwnStats) {
  user_pet_vo pets;
  // The first entry has seven fields and becomes a pet; the second has only a name and a time and
  // is held as an egg. The numbers 4, 3, 7 and the final 2 are the pet's own quality, level, exp
  // and state, while pet_explore comes from the template in db_pet.
  pets.Init("灵狐,2029-01-01 00:00:00,4,3,7,1 2 |3 4 |5 6 ,2&灵狐,2029-02-02 00:00:00");
  ASSERT_EQ(pets.pet_list.size(), 1u);
  const db_pet_vo& pet = *pets.pet_list[0];
  EXPECT_EQ(fmt::format("{} {} {} {} {}", pet.quality, pet.level, pet.exp, pet.pet_state, pet.pet_explore),
            "4 3 7 2 灵草 1 1/2");
  // Each group in the stored text ends in a space, so splitting "1 2 " leaves an empty third
  // element. Code that walks these lists has to expect it.
  EXPECT_THAT(pet.crate_values, ElementsAre("1", "2", ""));
  EXPECT_THAT(pet.up_base_values, ElementsAre("5", "6", ""));
  // The index counts from zero: attribute(1) starts from the "2" of crate_values and gives 2 + 12
  // = 14. Index 2 meets the empty last element and gives nullopt, not 0.
  EXPECT_EQ(pet.attribute(1), 2 + 4 * 3);
  EXPECT_EQ(pet.attribute(2), std::nullopt);
  EXPECT_EQ(pet.identity(), "灵狐 2029-01-01 00:00:00");
  EXPECT_THAT(pets.crt_pet_eggs, ElementsAre("灵狐,2029-02-02 00:00:00"));

  user_pet_explore_vo place;
  // The column is picked by position, so a change in the order of columns() would make this read a
  // different one. The raw text is kept whole, although only two of its three entries reach
  // petExploreReward.
  place.columns()[1].read("灵草 2 1/3 1&魔丸 5 1&x 1 2");
  EXPECT_EQ(place.petEvent_reward, "灵草 2 1/3 1&魔丸 5 1&x 1 2");
  ASSERT_EQ(place.petExploreReward.size(), 2u);
  EXPECT_EQ(fmt::format("{} {} {}", place.petExploreReward[1].name, place.petExploreReward[1].count,
                        place.petExploreReward[1].value),
            "x 1 2");
}

TEST_F(PlayerRecords, ExpeditionsAddUpTheirGains) {
  // Gains of the same name are added up at the place of the first: 灵草 2 and 灵草 3 become 灵草 5,
  // ahead of 石 1. The empty piece and the x without a count are skipped, and the short time 3:04
  // is written in full.
  const Expedition away = Expedition::read("2029-01-01 00:00:00,2029-01-02 3:04,灵草 2.石 1..x.灵草 3");
  EXPECT_EQ(away.text(), "2029-01-01 00:00:00,2029-01-02 03:04:00,灵草 5.石 1");
  EXPECT_EQ(Expedition::read("2029-01-01 00:00:00,2029-01-01 00:00:00,").text(),
            "2029-01-01 00:00:00,2029-01-01 00:00:00,");
  // The first text lacks the comma before the gains, which is required even when there are none.
  // The last has a count that is not a number, and that is refused, whereas a name with no count
  // at all was merely skipped above.
  for (const char* faulty : {"2029-01-01 00:00:00,2029-01-01 00:00:00", "soon,2029-01-01 00:00:00,",
                             "2029-01-01 00:00:00,2029-01-01 00:00:00,灵草 许多"})
    EXPECT_THROW(Expedition::read(faulty), ParseError) << faulty;

  user_explore_vo& expeditions = SumSave::crt_explore;
  db_pet_vo pet;
  pet.petName = "灵狐";
  pet.startHatchingTime = parse<DateTime>("2029-01-01");
  // The entry is keyed by the pet's name and its hatching time. Both times of a new expedition are
  // the current time and its gains are empty. begin queues no write, so saving is left to the
  // caller.
  expeditions.begin(pet);
  EXPECT_THAT(expeditions.Set_Uptade_String(),
              ElementsAre("灵狐 2029-01-01 00:00:00|2030-01-01 12:00:00,2030-01-01 12:00:00,"));
  EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(PlayerRecords, HeroClassesKeepTheirPlatforms) {
  Hero_VO& hero = SumSave::crt_hero;
  hero.hero_pos = "剑修";
  hero.hero_value = "剑修";
  hero.tianming_Platform = {3, 3, 0, 4, 3};
  // The platform in memory belongs to the class in hero_pos, and merging writes it behind that
  // class in hero_value. This too queues nothing.
  hero.Merge_hero_value();
  EXPECT_EQ(hero.hero_value, "剑修|3 3 0 4 3");
  EXPECT_THAT(queued(), IsEmpty());

  // An empty name leaves the value as it was. On an empty value, AddSkin below starts the list
  // with the class and the platform 0 1 2 3 4, while grant_hero appends the bare name after a
  // comma.
  hero.AddSkin("");
  EXPECT_EQ(hero.hero_value, "剑修|3 3 0 4 3");
  hero.hero_value.clear();
  hero.AddSkin("昭月");
  EXPECT_EQ(hero.hero_value, "昭月|0 1 2 3 4");
  hero.grant_hero("琉璃");
  EXPECT_EQ(hero.hero_value, "昭月|0 1 2 3 4,琉璃");
  EXPECT_THAT(queued(), ElementsAre("update mo_user_hero"));
  EXPECT_THAT(SumSave::wirtes.entries[0].columnNames,
              ElementsAre("hero_name", "hero_lv", "hero_exp", "hero_pos", "hero_value", "hero_material"));

  {
    const ScriptedDraws draws{3, 3, 0, 4, 3};
    hero.RefreshTianming();
  }
  EXPECT_THAT(hero.tianming_Platform, ElementsAre(3, 3, 0, 4, 3));
  hero.hero_name = "新";
  hero.hero_Lv = 12;
  // This does not fit in 32 bits, so the expected row would show a narrowing on the way to text.
  hero.hero_Exp = 5'000'000'000;
  EXPECT_THAT(hero.Set_Instace_String(), ElementsAre("0", "u", "新", "12", "5000000000", "剑修|3 3 0 4 3",
                                                     "昭月|0 1 2 3 4,琉璃", "0 0 0 0 0 0 0 0 0 0 0"));
}

TEST_F(PlayerRecords, PossessionsAreSavedWithTheTimeOfTheRequest) {
  user_base_Resources_vo& possessions = SumSave::crt_resources;
  // The record's time lies half a day ahead of the clock set by the fixture, and SetPage leaves it
  // there. Once the clock has moved past it, to 2030-01-03 08:00, the queued row carries the
  // clock's time.
  possessions.now_time = parse<DateTime>("2030-01-02 00:00:00");
  possessions.SetPage(user_base_Resources_vo::bag_page);
  EXPECT_EQ(possessions.Set_Uptade_String().front(), "2030-01-02 00:00:00");
  SumSave::nowtime = parse<DateTime>("2030-01-03 08:00:00");
  possessions.SetPage(user_base_Resources_vo::warehouse_page);
  EXPECT_EQ(SumSave::wirtes.entries.back().columnValues.front(), "2030-01-03 08:00:00");
  EXPECT_EQ(SumSave::wirtes.entries.back().columnValues.back(), "121 61 0 0 0");
  // Two changes leave a single queued update, and the checks above show that it holds the values
  // of the later one.
  EXPECT_THAT(queued(), ElementsAre("update mo_user_value"));
}

TEST_F(PlayerRecords, CountersFollowTheirRules) {
  user_artifact_vo artifacts;
  // A new artifact takes the count it comes with, here 1 and 4. The repeated 天机扇 goes from 1 to 2
  // although the second call brings 7.
  artifacts.Get({"天机扇", 1});
  artifacts.Get({"天机扇", 7});
  artifacts.Get({"玄铁", 4});
  EXPECT_THAT(artifacts.Set_Uptade_String(), ElementsAre("天机扇 2,玄铁 4,"));

  user_achievement_vo& achievements = SumSave::crt_achievement;
  // A plain sum of these two increases would pass INT64_MAX by 3. up_date_Exp then sets the
  // counter instead of adding to it, so 死亡 ends at 1, below what it had reached. Its claimed level
  // 2 is untouched, and a counter without a level is written with 0.
  achievements.increase_date_Exp(Achieve_collect::死亡, 3);
  achievements.increase_date_Exp(Achieve_collect::死亡, INT64_MAX);
  achievements.user_achievements_lv["死亡"] = 2;
  achievements.up_date_Exp(Achieve_collect::死亡, 1);
  achievements.up_date_Exp(Achieve_collect::等级升级, 30);
  EXPECT_THAT(achievements.Set_Uptade_String(), ElementsAre("死亡 1|等级升级 30", "死亡 2|等级升级 0"));

  SumSave::crt_collect.collect_complete("木剑", 1);
  SumSave::crt_collect.collect_complete("木剑", 1);
  EXPECT_THAT(SumSave::crt_collect.Set_Uptade_String(), ElementsAre("木剑 1"));

  user_needlist_vo& needs = SumSave::crt_needlist;
  // SetMap replaces the count, so a caller that wants to add one has to read map_count first, as
  // the third call does. The entry keeps its place before 塔.
  needs.SetMap({"秘境", 1});
  needs.SetMap({"塔", 1});
  needs.SetMap({"秘境", needs.map_count("秘境") + 1});
  EXPECT_EQ(needs.Set_Uptade_String()[1], "秘境 2,塔 1");

  user_pass_vo& pass = SumSave::crt_pass;
  // Progress counts up from 0, and Get marks the task with -1. Later progress does not move a task
  // off -1; only clear_data, in this sequence, brings it back to 0.
  pass.progress(PassTask::crops_sown);
  pass.Get(PassTask::bosses_killed);
  pass.progress(PassTask::bosses_killed);
  EXPECT_EQ(pass.Set_Uptade_String().back(), "0|1|0|-1|0|0");
  pass.clear_data();
  EXPECT_EQ(pass.Set_Uptade_String().back(), "0|0|0|0|0|0");

  // Several changes of one record again give one entry, in the order in which the records were
  // first changed. The artifacts are absent, so their Get leaves saving to its caller.
  EXPECT_THAT(queued(), ElementsAre("update mo_user_achieve", "update mo_user_collect",
                                    "update mo_user_needlist", "update mo_user_pass"));
}

TEST_F(PlayerRecords, SeedBookAddsUsesAndRemovesItsEntries) {
  bag_seed_vo& book = SumSave::crt_seeds;
  book.Set({"丹"});
  book.Set({"丹", "2030-01-01 12:00:00", "40"});
  book.Setformula({"方", {"2", "灵草"}});
  // Only the first two numbers are kept and summed over the calls: 3 + 1 = 4 and 120 + 40 = 160.
  // The 7 is dropped.
  book.Setuse("丹", {3, 120, 7});
  book.Setuse("丹", {1, 40});
  EXPECT_THAT(book.useList.at("丹"), ElementsAre(4, 160));
  EXPECT_THAT(book.Set_Uptade_String(), ElementsAre("丹&丹,2030-01-01 12:00:00,40", "方,2,灵草", "丹,4|160"));

  // The queue is emptied so that the last check sees the effect of usedata alone.
  SumSave::wirtes.entries.clear();
  // The pointer is copied out because usedata removes the element from seedList. Asking for it in
  // the formula list fails and removes nothing. One pill and one formula then go, which leaves one
  // of the three entries.
  const SeedPtr pill = book.seedList[0];
  EXPECT_FALSE(book.usedata(pill, 1));
  EXPECT_TRUE(book.usedata(pill, bag_seed_vo::pill_list));
  EXPECT_TRUE(book.usedata(book.formulalist[0], 1));
  EXPECT_EQ(book.seedList.size() + book.formulalist.size(), 1u);
  EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(PlayerRecords, WorldBossAndItsRankings) {
  db_world_boos boss;
  boss.UpTime = "2030-01-01 00:00:00";
  EXPECT_THAT(
      boss.Set_Instace_String(),
      ElementsAre("0", "3", "墟界法王", "1000000", "1",
                  "1 1|2 3000|3 6000|4 10000|5 20000|6 35000|7 100000|8 200000", "2030-01-01 00:00:00"));
  EXPECT_THAT(boss.Get_Update_Character(), ElementsAre("maxHp", "number", "UpTime"));
  // The blow is one larger than the life of 1000000, and the result is stored as -1 without
  // stopping at zero. The number stays 1 and the time becomes the current one.
  boss.Set(1'000'001);
  EXPECT_THAT(boss.Set_Uptade_String(), ElementsAre("-1", "1", "2030-01-01 12:00:00"));

  user_world_boss& own = SumSave::crt_world_boss_hurt;
  own.uid = "u";
  own.par = 3;
  // Damage adds up, 500 + 700 = 1200, and is stamped with the current time. An update writes just
  // these two columns and leaves uid and par alone.
  own.CauseDamage(500);
  own.CauseDamage(700);
  EXPECT_THAT(own.Set_Instace_String(), ElementsAre("0", "u", "3", "1200", "2030-01-01 12:00:00"));
  EXPECT_THAT(own.Get_Update_Character(), ElementsAre("damage", "datetime"));

  mo_world_boss_rank ranking(Mysql_Table_Name::user_trial_towers);
  ranking.lists.push_back({"x", "甲", 9});
  // InitLists appends to what the list already holds and does not clear it first, so x stays in
  // front.
  ranking.InitLists("a,乙,5;b,丙,3");
  EXPECT_EQ(ranking.SetData(), "x,甲,9;a,乙,5;b,丙,3");
  EXPECT_EQ(ranking.find("b")->value, 3);

  // A name cannot break the text that holds every player of the zone.
  rank_vo power;
  EXPECT_EQ(power.SetData(), "");
  power.enter({"u", "剑修", "甲,乙;丙", 3, 100});
  power.enter({"v", "法修", "丁", 2, 200});
  // A second enter for the same uid replaces the old row, so u is listed once, with its new name,
  // level and value.
  power.enter({"u", "剑修", "甲", 4, 300});
  EXPECT_EQ(power.SetData(), "u,剑修,甲,4,300;v,法修,丁,2,200;");
  // A comma separates fields and a semicolon rows, so this name would split its row if written as
  // it is. SetData writes the full-width forms instead, which is why the text read back differs
  // from the name set here.
  power.lists[1].rank_name = "甲,乙;丙";
  rank_vo again;
  again.columns()[1].read(power.SetData());
  EXPECT_EQ(again.lists[1].rank_name, "甲，乙；丙");
}

TEST_F(PlayerRecords, SmallWorldOpensOnceAndHoldsItsValueToTheCeiling) {
  SumSave::db_lvs.word_lv_max_value = {100, 200};
  open_small_world();
  ASSERT_TRUE(SumSave::crt_world);
  user_world_vo& world = *SumSave::crt_world;
  EXPECT_THAT(world.Set_Instace_String(), ElementsAre("0", "u", "1", "2030-01-01 12:00:00&0"));
  EXPECT_EQ(SumSave::crt_plant.Set_Uptade_String().back(), "0|2030-01-01 12:00:00");
  // The changed level serves as a mark: a second opening that built a new world would reset it to
  // 1. The reference taken above also relies on the record staying in place.
  world.World_Lv = 5;
  open_small_world();
  EXPECT_EQ(SumSave::crt_world->World_Lv, 5);
  EXPECT_THAT(queued(), ElementsAre("insert mo_user_world", "update mo_user_plant"));

  // At level 1 the ceiling is 200, the entry at index 1 of the list. 201 is cut to 200, while 200
  // itself passes, and -5 shows that there is no lower bound. The level is set back to 1 because 5
  // has no entry in the two-element list.
  for (const auto& [value, held] : {std::pair{199, "199"}, {200, "200"}, {201, "200"}, {-5, "-5"}}) {
    world.World_Lv = 1;
    world.Set(value, false);
    EXPECT_EQ(world.value_lists[1], held) << value;
  }
  SumSave::nowtime = SumSave::nowtime + 60;
  world.Set(150, false);
  // 150 + 40 = 190 stays below the ceiling, and the time in front of the value moves on by the
  // added minute.
  world.AddValue_lists(40, true);
  EXPECT_EQ(join(world.value_lists, "&"), "2030-01-01 12:01:00&190");
  EXPECT_THAT(world.Get_Update_Character(), ElementsAre("World_Lv", "user_value"));
}

TEST_F(PlayerRecords, GloryLevelIsTheHighestReached) {
  SumSave::db_vip_list.resize(3);
  for (int i = 0; i < 3; ++i) {
    SumSave::db_vip_list[i].vip_lv = i;
    SumSave::db_vip_list[i].vip_exp = i * 10;
    SumSave::db_vip_list[i].vip_name = fmt::format("荣{}", i);
  }
  user_Accumulatedrewards_vo& rewards = SumSave::crt_accumulatedrewards;
  const auto level = [&] {
    const auto reached = rewards.SetRecharge();
    return fmt::format("{} {} {}", reached.vip_lv, reached.vip_exp, reached.vip_name);
  };
  EXPECT_EQ(level(), "0 0 荣0");
  // The rows ask for 0, 10 and 20 points. With 19 the level is still 1; one unit of recharge
  // counts towards both totals and makes 20, which reaches level 2. The unknown kind 7 with its
  // 1000 changes neither total.
  rewards.Set(user_Accumulatedrewards_vo::glory_points, 19);
  EXPECT_EQ(level(), "1 10 荣1");
  rewards.Set(user_Accumulatedrewards_vo::recharge, 1);
  rewards.Set(7, 1000);
  EXPECT_EQ(level(), "2 20 荣2");
  EXPECT_EQ(fmt::format("{} {}", rewards.Real_recharge, rewards.sum_recharge), "1 20");
  // Without the row for 0 points the lowest threshold is 10, so 9 points reach no row. Callers of
  // level_row have to handle the null pointer, while SetRecharge gives an empty level.
  SumSave::db_vip_list.erase(SumSave::db_vip_list.begin());
  rewards.sum_recharge = 9;
  EXPECT_EQ(level(), "0 0 ");
  EXPECT_EQ(rewards.level_row(), nullptr);
  EXPECT_THAT(queued(), ElementsAre("update mo_user_rewards_state"));
  SumSave::db_vip_list.clear();
}

TEST_F(PlayerRecords, ReceivedMailMovesByItsOwnKey) {
  db_mail_vo mail;
  mail.mail_id = 42;
  mail.mail_par = 3;
  mail.uid = "u";
  mail.mail_time = parse<DateTime>("2029-12-31 08:00:00");
  mail.user_value = "1 灵珠 5";
  mail.dec = "致'道友\"\\😀";
  mail.moeny = 6;
  // The delete is keyed by both id and uid. The copy for the history table gets id 0 instead of
  // 42, and its text stands in the queue with quotes and backslash unescaped.
  mail.queue_receipt();
  ASSERT_THAT(queued(), ElementsAre("delete server_mail", "insert history_server_mail"));
  EXPECT_THAT(SumSave::wirtes.entries[0].columnNames, ElementsAre("id", "uid"));
  EXPECT_THAT(SumSave::wirtes.entries[0].columnValues, ElementsAre("42", "u"));
  EXPECT_THAT(SumSave::wirtes.entries[1].columnValues,
              ElementsAre("0", "2029-12-31 08:00:00", "3", "u", "1 灵珠 5", "致'道友\"\\😀", "6"));

  user_mail_vo& received = SumSave::CrtMail;
  EXPECT_FALSE(received.received(7));
  // The ids are written in the order of receipt, 7 before 3, and not sorted.
  received.receive(7);
  received.receive(3);
  EXPECT_TRUE(received.received(7));
  EXPECT_THAT(received.Set_Uptade_String(), ElementsAre("7,3"));
  EXPECT_EQ(queued().back(), "update user_emial");
}

}  // namespace
}  // namespace yunxu
