/*
 * Plays the small world through a real client and checks the screen against the database between
 * sessions. Each test writes a starting wallet and material bag as SQL, enters the game and acts
 * through commands. It then lets the game save, leaves, and enters again at a later time, so that
 * crops, eggs and expeditions move on while nobody plays. Rows are read only after let_save, since
 * the database lags behind the screen until then. Rewards that depend on chance are checked by
 * ranges or against the stored rows.
 */
#include "platform/core/ordered_map.h"
#include "support/client.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The character's rows, as SQL that a long play would have left: a wallet and a material bag.
std::string holding(const std::string& wallet, const std::string& materials) {
  // The statements have no WHERE, so they rely on the database holding a single character. In the
  // wallet the first number is 灵珠 and the sixth 灵气, and the closing comma belongs to the stored
  // form.
  return fmt::format("UPDATE mo_user SET value = '{}'; UPDATE mo_user_value SET material_value = '{}';",
                     wallet, materials);
}
/// The same, with the small world opened long ago.
std::string in_open_world(const std::string& wallet, const std::string& materials) {
  // The world must have its row before the game is entered, because these tests do not activate
  // the fan that would open it. The plot's row is set as well, with one empty plot.
  return holding(wallet, materials) +
         "INSERT INTO mo_user_world (uid, World_Lv, user_value) SELECT uid, 1, '2030-01-01 12:00:00&0' FROM "
         "mo_user;"
         "UPDATE mo_user_plant SET user_value = '0|2030-01-01 12:00:00';";
}

/// The text that follows a label among the visible texts below a path, such as an attribute's value.
std::string beside(Player& player, const std::string& path, const std::string& label) {
  // The label must match a whole text, and the first match counts. The result is empty when the
  // label is missing or is the last text.
  const Texts texts = player.send("texts " + path).texts;
  const auto found = std::ranges::find(texts, label);
  return found == texts.end() || found + 1 == texts.end() ? "" : *(found + 1);
}

/// Plays the timing game as a careful player: for each row, waits until the marker stands on the best cell
/// ahead of it and taps; a tap with no try left ends the game. Gives the toasts of the game.
Texts play_timing_game_well(Client& game) {
  constexpr double marker_range = 720;
  constexpr double cell_range = 36;
  constexpr double step_per_frame = 2;
  Texts toasts;
  // The game ends when its button disappears. The bound of 20 taps keeps a game that never closes
  // from hanging the test.
  for (int tap = 0; tap < 20 && game.sees("effect_gather/effect/gather"); ++tap) {
    // These are read afresh before each tap, because the row and the marker change between taps.
    double row_left = 0, row_width = 1, marker = 0;
    int best = -1, best_points = 0;
    for (const Json& node : game.send("tree effect_gather/effect/show_interval").nodes) {
      const std::string path = node["path"].text();
      const Json::Array rect = node["rect"].array();
      if (path.ends_with("/Slider")) {
        row_left = rect[0].number();
        row_width = rect[2].number();
      } else if (path.ends_with("/marker")) {
        marker = rect[0].number();
      } else if (const auto cell = path.rfind("crt_interval/#"); cell != std::string::npos) {
        const int points = node["text"].text() == "+2" ? 2 : node["text"].text() == "+1" ? 1 : 0;
        // Only a better cell replaces the choice, so of several cells with equal points the first
        // in the tree is kept.
        if (points > best_points) {
          best_points = points;
          // The 14 skips the length of "crt_interval/#", which leaves the cell's index.
          best = parse<int>(path.substr(cell + 14));
        }
      }
    }
    // Turns the marker's place on screen into the scale of 0 to 720 that the cells use, twenty
    // cells of 36 each, so the size of the window does not matter.
    const double value = (marker - row_left) / (row_width - 6) * marker_range;
    // Aims at the middle of the cell, which leaves half a cell of room on either side: cell 5
    // covers 180 to 216 and gives 198.
    const double target = best * cell_range + cell_range / 2;
    // A target less than two frames ahead, or already passed, is not waited for, and the tap
    // follows at once.
    if (best >= 0 && target > value + step_per_frame * 2) {
      // Frames are turned into seconds at 60 a second. From 100 to 198 the marker needs 98 / 2 =
      // 49 frames, a wait of 0.8167 seconds.
      game.send(fmt::format("wait {:.4f}", (target - value) / step_per_frame / 60));
    }
    const Texts shown = game.send("tap effect_gather/effect/gather").toasts;
    toasts.insert(toasts.end(), shown.begin(), shown.end());
  }
  return toasts;
}

class SmallWorldPlay : public PlayTest {};

TEST_F(SmallWorldPlay, TheFanOpensTheWorldWhichRisesAndFarmsAcrossRestarts) {
  enter_with(holding("200000,0,0,0,0,1500,", "灵木枝 10,灵谷种子 2"));
  game.send("open panel_smallWorld");
  EXPECT_FALSE(game.sees("panel_smallWorld/bg_main")) << "no world before the fan";

  game.send("open offect_Artifact");
  game.send("press 宝物");
  game.send("tap offect_Artifact/bg_main/Scroll View/Viewport/Content/#0");
  EXPECT_THAT(game.send("press 激活").toasts, Contains("小世界开启成功"));
  game.send("open panel_smallWorld");
  EXPECT_THAT(game.text("panel_smallWorld/bg_main/Scroll View"),
              AllOf(StartsWith("界灵：Lv.1\n灵气 ：1500(Max5000)\n"),
                    HasSubstr("升级需求 1.灵珠 * 100000\n2.灵气 * 500")));
  game.send("press 升级");
  EXPECT_THAT(game.text("panel_smallWorld/bg_main/Scroll View"),
              AllOf(StartsWith("界灵：Lv.2\n灵气 ：1000(Max5000)\n"), HasSubstr("升级需求 1.灵珠 * 200000")));
  // The first upgrade left 100000 灵珠 of the 200000, half of what the next level asks.
  EXPECT_THAT(game.send("press 升级").toasts, ElementsAre("材料不足"));

  // The world opened with one empty plot; a seed goes into it and a second plot is bought.
  game.send("open show_plant");
  game.send("set show_plant/plant_Dropdown 灵谷种子");
  EXPECT_THAT(game.send("tap show_plant/Scroll View/Viewport/Content/#0").toasts, ElementsAre("播种成功"));
  // Pressing the button only opens a question; the 500 灵气 are spent and the plot appears once it
  // is confirmed.
  EXPECT_THAT(game.send("press 扩容").toasts, testing::IsEmpty());
  EXPECT_THAT(game.send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, "扩容需要灵气500")));
  EXPECT_EQ(game.text("show_plant/Scroll View"), "00:19:59\n可播种");
  // A refused sowing must not use up a seed: the second and last one is still there for the new
  // plot.
  EXPECT_THAT(game.send("tap show_plant/Scroll View/Viewport/Content/#0").toasts,
              ElementsAre("当前土地种植灵谷种子"));
  EXPECT_THAT(game.send("tap show_plant/Scroll View/Viewport/Content/#1").toasts, ElementsAre("播种成功"));
  EXPECT_THAT(game.send("tap show_plant/Scroll View/Viewport/Content/#1").toasts,
              ElementsAre("当前土地种植灵谷种子"));
  let_save(game);
  game.quit();

  // Twenty minutes later both crops are ripe; one harvest takes them, and they are gone after a restart.
  const int before = saved_count(db, "灵谷");
  game.enter("2030-01-01 12:21:00");
  game.send("open show_plant");
  EXPECT_EQ(game.text("show_plant/Scroll View"), "已成熟\n已成熟");
  EXPECT_THAT(game.send("press 收获").toasts, ElementsAre("已收获", "已收获"));
  EXPECT_EQ(game.text("show_plant/Scroll View"), "可播种\n可播种");
  EXPECT_THAT(game.send("press 收获").toasts, testing::IsEmpty());
  let_save(game);
  // The game is killed and not quit, so what is read next can come only from the save before it.
  game.kill();
  // Each crop yields 6, 12 or 18.
  const int gained = saved_count(db, "灵谷") - before;
  // Two crops of 6 to 18 give 12 to 36, in steps of 6. The draw is not scripted, so the exact
  // amount stays open.
  EXPECT_TRUE(gained % 6 == 0 && gained >= 12 && gained <= 36) << gained;
  EXPECT_EQ(db.sql("SELECT World_Lv FROM mo_user_world"), "2");
  EXPECT_EQ(saved_count(db, "灵谷种子"), 0);

  // A day later the harvested crops would be ripe again if their rows had survived the harvest.
  game.enter("2030-01-02 12:00:00");
  game.send("open show_plant");
  EXPECT_EQ(game.text("show_plant/Scroll View"), "可播种\n可播种");
  game.send("open panel_smallWorld");
  EXPECT_THAT(game.text("panel_smallWorld/bg_main/Scroll View"), StartsWith("界灵：Lv.2\n"));
}

TEST_F(SmallWorldPlay, APetHatchesGrowsGuardsAndBringsHomeItsGainsAcrossRestarts) {
  enter_with(in_open_world("10000,0,0,0,0,0,", "灵狐蛋 1,宠物口粮 2"));
  game.send("open panel_hero");
  // Life without a guard, read before there is a pet, as the base for the comparison below.
  const int life = parse<int>(beside(game, "panel_hero", "生命值"));
  game.send("open hatching_progress");
  EXPECT_EQ(game.text("hatching_progress/Pet_list"), "数量：0/6");
  game.send("tap hatching_progress/btn_list/#1");
  EXPECT_THAT(game.send("press 孵化").toasts, ElementsAre("宠物灵狐 孵化开始"));
  EXPECT_EQ(game.text("hatching_progress/Pet_list"), "灵狐蛋\n孵化中\n数量：0");
  EXPECT_THAT(game.text("hatching_progress/Pet_info"), HasSubstr("剩余时间：00:10:00"));
  let_save(game);
  game.quit();

  // The egg hatched while the game was away.
  game.enter("2030-01-01 12:10:30");
  game.send("open hatching_progress");
  game.send("tap hatching_progress/btn_list/#1");
  game.send("tap hatching_progress/Pet_list/Viewport/items/#0");
  EXPECT_THAT(game.send("tap hatching_progress/Pet_info/pet_receive").toasts, testing::IsEmpty());
  EXPECT_EQ(game.text("hatching_progress/Pet_list"), "数量：0") << "one egg yields one pet";
  game.send("tap hatching_progress/btn_list/#0");
  EXPECT_EQ(game.text("hatching_progress/Pet_list"), "灵狐lv:1\n数量：1/6");
  EXPECT_THAT(game.send("press 喂养").toasts, ElementsAre("喂养成功,宠物 灵狐等级lv：2经验：0/20"));
  EXPECT_THAT(game.send("press 守护").toasts, ElementsAre("当前宠物已开始守护"));
  game.send("open show_plant");
  EXPECT_EQ(game.text("show_plant/pet_guard"), "守护兽\n灵狐lv:2");
  game.send("open panel_hero");
  const int guarded = parse<int>(beside(game, "panel_hero", "生命值"));
  EXPECT_GT(guarded, life) << "a guard lends the hero part of its life";

  game.send("open hatching_progress");
  EXPECT_THAT(game.send("press 探险").toasts, ElementsAre("当前宠物已开始探险"));
  game.send("open show_plant");
  // One pet cannot guard and be away at once, so setting out empties the guard's place.
  EXPECT_EQ(game.text("show_plant/pet_guard"), "守护兽\n无守护兽");
  game.send("open Pet_explore");
  EXPECT_EQ(game.text("Pet_explore/explore"), "探险队伍\n灵狐lv:2\n收获\n探索");
  EXPECT_EQ(game.text("Pet_explore/Income/Viewport/info"), "当前探索时间 0 分钟/Max 420 分钟");
  // The map: one try costs 20 stamina and pays at once.
  game.send("open explore_map");
  EXPECT_EQ(game.text("explore_map/Title"), "当前体力值为100/100");
  EXPECT_THAT(game.send("tap explore_map/Buttons_map/#0").toasts, ElementsAre(StartsWith("探索收益 ")));
  EXPECT_EQ(game.text("explore_map/Title"), "当前体力值为80/100");
  let_save(game);
  game.quit();

  // Two hours away give twenty rolls, and the harvest brings them and the pet home.
  // The hero sets out at login and levels up with the experience earned away, so its life is read again,
  // with the pet away on its expedition, where it lends the hero part of its life as a guard does.
  game.enter("2030-01-01 14:10:30");
  game.send("wait 1");
  game.send("open panel_hero");
  const int away = parse<int>(beside(game, "panel_hero", "生命值"));
  game.send("open Pet_explore");
  EXPECT_EQ(game.text("Pet_explore/Income/Viewport/info"), "当前探索时间 120 分钟/Max 420 分钟");
  let_save(game);
  // The gains are the last part between commas, with full stops between the entries and a space
  // before each amount: "灵谷 4.灵泉水 1" gives 4 and 1.
  const Texts stored = split(split(db.sql("SELECT user_value FROM mo_user_pet_explore"), ',').back(), '.');
  int found = 0;
  OrderedMap<std::string, int> gains;
  for (const std::string& entry : stored) {
    const Texts pair = split(entry, ' ');
    ASSERT_EQ(pair.size(), 2u) << entry;
    gains[pair[0]] = parse<int>(pair[1]);
    found += gains[pair[0]];
  }
  // With nothing gathered the comparisons below would hold without proving anything, so the test
  // stops here.
  ASSERT_GT(found, 0);
  // Counted after the save and before the harvest, so that a reward from the map, which may be the
  // same material, is not taken for a gain of the expedition.
  const int grain = saved_count(db, "灵谷"), water = saved_count(db, "灵泉水");
  game.send("press 收获");
  EXPECT_EQ(game.text("Pet_explore/explore"), "探险队伍\n空位\n收获\n探索") << "the slot is free at once";
  let_save(game);
  // A material that was never gathered has no entry and must not grow, hence the 0.
  EXPECT_EQ(saved_count(db, "灵谷") - grain, gains.value_or("灵谷", 0));
  EXPECT_EQ(saved_count(db, "灵泉水") - water, gains.value_or("灵泉水", 0));
  EXPECT_EQ(db.sql("SELECT user_value FROM mo_user_pet_explore"), "");
  game.send("open panel_hero");
  EXPECT_LT(parse<int>(beside(game, "panel_hero", "生命值")), away) << "a pet back home lends nothing";
  game.quit();

  game.enter("2030-01-02 09:00:00");
  game.send("open explore_map");
  // The stamina spent yesterday is still missing: neither the restart nor the new day has filled
  // it up.
  EXPECT_EQ(game.text("explore_map/Title"), "当前体力值为80/100");
  game.send("open hatching_progress");
  EXPECT_EQ(game.text("hatching_progress/Pet_list"), "灵狐lv:2\n数量：1/6");
}

TEST_F(SmallWorldPlay, AGoodInfusionTeachesAFormulaAndThePillsRaiseTheHero) {
  enter_with(in_open_world("10000,0,0,0,0,0,", "牡丹皮 8,天麻 20"));
  game.send("open Alchemy");
  // The list's first material goes into each of the four slots. A brew uses four 牡丹皮, so the eight
  // last for this one and the one after the restart.
  for (int slot = 0; slot < 4; ++slot) game.send("tap Alchemy/Scroll View/Viewport/Content/#0");
  EXPECT_EQ(game.text("Alchemy/Slider"), "可注灵天麻 0（Max:20)");
  game.send("set Alchemy/Slider 20");
  game.send("tap Alchemy/confirm");
  // The full infusion of 20 gives ten tries; the later brew without any gets only one.
  EXPECT_EQ(game.text("effect_gather/effect/gather"), "采集(10次)");
  const Texts toasts = play_timing_game_well(game);
  EXPECT_THAT(toasts, Contains(testing::MatchesRegex("获得 ([5-9]|10) 级丹方 天麻丸丹方")));
  EXPECT_THAT(toasts, Contains("获得丹药 天麻丸"));
  EXPECT_FALSE(game.sees("effect_gather"));
  let_save(game);
  game.quit();

  // After a restart the formula fills the slots; closing the window in the middle of its game still makes
  // the pill, and the used formula is gone from the list.
  game.enter("2030-01-01 13:00:00");
  game.send("open Alchemy");
  // Choosing the formula fills the four slots by itself, so no material is tapped this time.
  game.send("set Alchemy/list 1");
  EXPECT_EQ(game.text("Alchemy/pos"), "丹位\n1\n丹位\n1\n丹位\n1\n丹位\n1");
  game.send("tap Alchemy/confirm");
  EXPECT_EQ(game.text("effect_gather/effect/gather"), "采集(1次)");
  // The game runs in a window of its own, and closing that must not lose the materials already
  // spent.
  EXPECT_THAT(game.send("tap offect_list/close_button").toasts,
              ElementsAre("本次炼丹结束", "获得丹药 天麻丸"));
  game.send("open Alchemy");
  EXPECT_EQ(game.text("Alchemy/list"), "请选择配方\n▼");
  EXPECT_THAT(game.send("texts Alchemy").texts, Not(Contains(HasSubstr("丹方"))));
  let_save(game);
  EXPECT_EQ(saved_count(db, "牡丹皮"), 0);
  EXPECT_EQ(saved_count(db, "天麻"), 0);
  game.quit();

  // Both pills are taken from the bag, and the hero's life rises by what they hold.
  game.enter("2030-01-01 14:00:00");
  // The hero sets out at login and may level up from the time away, so the game runs for a second
  // before the life is read as a base.
  game.send("wait 1");
  game.send("open panel_hero");
  const int before = parse<int>(beside(game, "panel_hero", "生命值"));
  int strength = 0;
  for (int pill = 0; pill < 2; ++pill) {
    game.send("open panel_bag");
    game.send("tap panel_bag/bg_main/show_bag/btns/#3");
    // The first cell is tapped both times, since a pill that has been used leaves the list and the
    // next moves up.
    game.send("tap panel_bag/bg_main/show_bag/Scroll View/Viewport/Content/#0");
    const std::string card = game.text("panel_equip/bg_main/Show_Material/base_info");
    ASSERT_THAT(card, StartsWith("丹药效果\n生命值 "));
    // "生命值 N(MaxM)" on the card's second line.
    const std::string effect = split(split(card, '\n')[1], ' ')[1];
    // Takes the number before the bracket: "50(Max60)" gives 50.
    strength += parse<int>(effect.substr(0, effect.find('(')));
    EXPECT_THAT(game.send("press 使用").toasts, ElementsAre("使用成功"));
  }
  game.send("open panel_hero");
  EXPECT_EQ(parse<int>(beside(game, "panel_hero", "生命值")), before + strength);
  // The brew closed early counts for at least 30 and the one played well for at least 30 + 45 =
  // 75, together 105.
  EXPECT_GE(strength, 2 * 30 + 45) << "the lowest amount, and at least half the range for the good game";
}

TEST_F(SmallWorldPlay, TheFurnaceMakesARecipeOfEachTabAndBreaksADivineItemDown) {
  enter_with(
      holding("10000,0,0,0,0,0,", "妖兽内丹 20,下品噬心魔种 21,万鸦壶 1,绝世碎片 20,灵物碎片 4,灵谷 20"));
  // One recipe for each tab, made in this order. Breaking 万鸦壶 down on tab 2 gives a fifth 灵物碎片,
  // which tab 3 then needs for the sword, so the two cannot change places.
  const struct {
    int tab;
    const char* times;
    const char* made;
  } makes[] = {
      {0, "", "获得物品灵珠*500000"},  {1, "2", "获得物品中品噬心魔种*2"},
      {2, "", "获得物品 灵物碎片 *1"}, {3, "", ""},
      {4, "", "获得物品灵狐蛋*1"},
  };
  game.send("open Chemical_furnace");
  for (const auto& make : makes) {
    game.send(
        fmt::format("tap Chemical_furnace/synthesis_Items/Title/Scroll View/Viewport/Content/#{}", make.tab));
    // The breakdown tab has nothing chosen by itself, unlike the others, so its item is tapped
    // first.
    if (make.tab == 2) game.send("tap Chemical_furnace/synthesis_Items/Viewport/Content/#0");
    // An empty entry leaves the field as the window filled it.
    if (*make.times) game.send(std::string("set Chemical_furnace/material_Items/InputField ") + make.times);
    const Answer done = game.send("tap Chemical_furnace/material_Items/synthesisButtom");
    EXPECT_THAT(done.toasts, testing::IsEmpty()) << make.tab;
    const auto boxes = game.send("confirm").boxes;
    // The sword of tab 3 goes straight into the bag without a box, so it is looked for in the
    // saved rows further down.
    if (*make.made) {
      EXPECT_THAT(boxes, ElementsAre(Field(&Answer::Box::text, make.made))) << make.tab;
    } else {
      EXPECT_THAT(boxes, testing::IsEmpty()) << make.tab;
    }
  }
  let_save(game);
  game.quit();
  EXPECT_EQ(saved_count(db, "中品噬心魔种"), 2);
  EXPECT_EQ(saved_count(db, "下品噬心魔种"), 0);
  EXPECT_EQ(saved_count(db, "万鸦壶"), 0);
  EXPECT_EQ(saved_count(db, "灵物碎片"), 0) << "the breakdown's piece went into the sword";
  EXPECT_EQ(saved_count(db, "灵狐蛋"), 1);
  EXPECT_THAT(db.sql("SELECT bag_value FROM mo_user_value"), HasSubstr("太虚剑 0 7 "));
  // The first number of the wallet is 灵珠: the 10000 at the start and the 500000 made on tab 0.
  EXPECT_GE(parse<int64_t>(split(db.sql("SELECT value FROM mo_user"), ',')[0]), 510000);

  game.enter("2030-01-01 12:30:00");
  game.send("open Chemical_furnace");
  game.send("tap Chemical_furnace/synthesis_Items/Title/Scroll View/Viewport/Content/#2");
  // 万鸦壶 was the only thing to break down, so after the restart the list is empty and the button
  // has nothing to work on.
  EXPECT_EQ(game.text("Chemical_furnace/synthesis_Items/Viewport"), "");
  EXPECT_THAT(game.send("tap Chemical_furnace/material_Items/synthesisButtom").toasts,
              ElementsAre("请选择分解物品"));
}

}  // namespace
}  // namespace yunxu
