#include "smallworld/farm/farm_rules.h"
#include "smallworld/world_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* seed = "天麻种子";
constexpr int growing_seconds = 1800;

std::string plots() {
  return join(SumSave::crt_plant.user_plants, " ", [](const Plot& plot) { return plot.name; });
}

TEST(FarmRules, PlotsAreLimitedByTheWorldLevelAndPricedByTheListUpToItsLastPrice) {
  for (const auto& [level, limit] : {std::pair{1, 3}, {4, 3}, {5, 4}, {84, 19}, {85, 20}})
    EXPECT_EQ(farm::plot_limit(level), limit) << level;
  for (const auto& [plots, price] :
       {std::pair{0, 500}, {1, 500}, {2, 5000}, {9, 200000}, {18, 200000}, {19, 200000}, {40, 200000}})
    EXPECT_EQ(farm::plot_price(plots), price) << plots;
}

class Farm : public SmallWorldTest {
 protected:
  Farm() {
    // The player tends this farm by hand: the automatic farm stays out of it.
    SumSave::crt_setting.user_setting.at(to_int(Setting::auto_farm_off)) = 1;
    SumSave::crt_setting.MysqlData();
    open_view("农庄");
  }

  Texts choose(const std::string& option) { return toasts("set show_plant/plant_Dropdown " + option); }
  std::string plot_text(int plot) {
    return text(fmt::format("show_plant/Scroll View/Viewport/Content/#{}", plot));
  }
  Texts tap_plot(int plot) {
    return toasts(fmt::format("tap show_plant/Scroll View/Viewport/Content/#{}", plot));
  }
};

TEST_F(Farm, SowsAChosenSeedOnAnEmptyPlotAndHarvestsItOnceRipe) {
  EXPECT_EQ(text("show_plant/pet_guard"), "守护兽\n无守护兽");
  EXPECT_EQ(plot_text(0), "可播种");
  EXPECT_THAT(tap_plot(0), ElementsAre("请选择种子"));
  EXPECT_THAT(toasts("tap show_plant/btn_list/#1"), ElementsAre("请选择播种物品"));
  EXPECT_THAT(choose(seed), ElementsAre("当前选择种植 天麻种子"));
  EXPECT_THAT(toasts("tap show_plant/btn_list/#1"), ElementsAre("请点击空白土地播种"));
  // The first option chooses nothing, silently.
  EXPECT_THAT(choose("请选择种子"), IsEmpty());
  EXPECT_THAT(tap_plot(0), ElementsAre("请选择种子"));
  choose(seed);
  EXPECT_THAT(tap_plot(0), ElementsAre("种子不足"));

  give({{seed, 2}});
  EXPECT_THAT(tap_plot(0), ElementsAre("播种成功"));
  EXPECT_EQ(held(seed), 1);
  EXPECT_EQ(SumSave::crt_pass.data_day_state.at(PassTask::crops_sown), 1);
  // The countdown runs a second ahead of the clock.
  EXPECT_EQ(plot_text(0), "00:29:59");
  EXPECT_THAT(tap_plot(0), ElementsAre("当前土地种植天麻种子"));
  send("wait 2");
  EXPECT_EQ(plot_text(0), "00:29:57");
  EXPECT_THAT(toasts("press 收获"), IsEmpty());

  // It ripens while the game is away, and keeps its time across a restart.
  restart();
  pass(growing_seconds);
  open_view("农庄");
  EXPECT_EQ(plot_text(0), "已成熟");
  {
    const ScriptedDraws tripled{5};
    EXPECT_THAT(toasts("press 收获"), ElementsAre("已收获"));
  }
  EXPECT_EQ(held("天麻"), 15);
  EXPECT_EQ(plot_text(0), "可播种");
  EXPECT_EQ(saved("SELECT user_value FROM mo_user_plant"), "0|" + SumSave::latest_time().text());
}

TEST_F(Farm, APlotIsRipeTheSecondItsTimeHasPassedInItsCellAndToTheHarvestAlike) {
  // Plots sown this many seconds ago, what their cells read, and whether 收获 takes them.
  const struct {
    int64_t age;
    const char* shown;
    bool taken;
  } plots_sown[] = {
      {growing_seconds - 2, "00:00:01", false},
      {growing_seconds - 1, "00:00:00", false},
      {growing_seconds, "已成熟", true},
      {growing_seconds + 1, "已成熟", true},
  };
  std::vector<Plot> sown;
  for (const auto& plot : plots_sown) sown.push_back({seed, SumSave::latest_time() - plot.age});
  SumSave::crt_plant.Set_data(std::move(sown));
  send("wait 0.1");
  Texts left, harvested;
  for (size_t i = 0; i < std::size(plots_sown); ++i) {
    EXPECT_EQ(plot_text(int(i)), plots_sown[i].shown) << plots_sown[i].age;
    left.push_back(plots_sown[i].taken ? "0" : seed);
    if (plots_sown[i].taken) harvested.push_back("已收获");
  }
  EXPECT_EQ(toasts("press 收获"), harvested);
  EXPECT_EQ(plots(), join(left, " "));
  // A second on, the next plot is ripe in its cell and to the harvest in the same second.
  send("wait 1");
  EXPECT_EQ(plot_text(1), "已成熟");
  EXPECT_THAT(toasts("press 收获"), ElementsAre("已收获"));
  EXPECT_EQ(plot_text(0), "00:00:00");
}

TEST_F(Farm, HarvestAndSowingActOnTheFarmAsItIsNotOnWhatTheViewLastShowed) {
  give({{seed, 3}});
  choose(seed);
  tap_plot(0);
  pass(growing_seconds);
  EXPECT_EQ(plot_text(0), "已成熟");
  // The automatic farm takes the crop in and sows anew before the player taps.
  SumSave::crt_plant.Set_data({{seed, SumSave::latest_time()}});
  EXPECT_THAT(toasts("press 收获"), IsEmpty());
  EXPECT_EQ(held("天麻"), 0);
  // A plot that it sowed while the view showed it empty is not sown over.
  SumSave::crt_plant.Set_data({{}});
  send("wait 1");
  ASSERT_EQ(plot_text(0), "可播种");
  SumSave::crt_plant.Set_data({{seed, SumSave::latest_time()}});
  EXPECT_THAT(tap_plot(0), ElementsAre("当前土地种植天麻种子"));
  EXPECT_EQ(held(seed), 2);
}

TEST_F(Farm, SeedsThatTheContentNoLongerKnowsLeaveTheirPlotFreeToSow) {
  SumSave::crt_plant.Set_data(
      {{"失传之种", SumSave::nowtime}, {seed, SumSave::latest_time() - growing_seconds}});
  give({{seed, 1}});
  choose(seed);
  send("wait 1");
  EXPECT_EQ(plot_text(0), "可播种");
  EXPECT_EQ(plot_text(1), "已成熟");
  {
    const ScriptedDraws plain{50};
    send("press 收获");
  }
  EXPECT_EQ(held("天麻"), 5);
  EXPECT_THAT(tap_plot(0), ElementsAre("播种成功"));
  EXPECT_EQ(plots(), "天麻种子 0");
}

TEST_F(Farm, BuysPlotsWithSpiritEnergyUpToTheWorldsLimit) {
  send("press 扩容");
  const Answer refused = send("confirm");
  EXPECT_THAT(refused.boxes, ElementsAre(testing::Field(&Answer::Box::text, "扩容需要灵气500")));
  EXPECT_THAT(refused.toasts, ElementsAre("灵气不足"));
  EXPECT_EQ(plots(), "0");

  SumSave::crt_user_unit.verify_data(currency_unit::灵气, 5500);
  send("press 扩容");
  send("confirm");
  send("press 扩容");
  // The third plot costs the list's second price.
  EXPECT_EQ(send("confirm").boxes.at(0).text, "扩容需要灵气5000");
  EXPECT_EQ(plots(), "0 0 0");
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 0);
  EXPECT_EQ(plot_text(2), "可播种");
  EXPECT_THAT(toasts("press 扩容"), ElementsAre("可扩容数量为0"));
  EXPECT_EQ(saved("SELECT COUNT(*) FROM mo_user_plant WHERE user_value LIKE '0|%&0|%&0|%'"), "1");
}

TEST_F(Farm, APlotOfferedBeforeTheLimitWasReachedIsRefusedOnConfirmation) {
  SumSave::crt_user_unit.verify_data(currency_unit::灵气, 100000);
  SumSave::crt_plant.Set_data({{}, {}});
  send("press 扩容");
  // Another plot is added while the offer waits.
  SumSave::crt_plant.Set_data({{}, {}, {}});
  EXPECT_THAT(toasts("confirm"), ElementsAre("可扩容数量为0"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵气), 100000);
  EXPECT_EQ(plots(), "0 0 0");
}

}  // namespace
}  // namespace yunxu
