// The daily sign-in: once a calendar day of server time, the day's pay, the reset of every daily counter,
// and the calendar's cells.
#include "data/records/sum_save.h"
#include "platform/core/clock.h"
#include "rewards/signin/sign_in.h"
#include "rewards/signin/sign_in_day.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SignIn : public DataTest {
 protected:
  SignIn() {
    EXPECT_TRUE(load());
    open();
  }

  void open() {
    window = make("Prefabs/panel_hall/signIn").component<signIn>();
    step();
    window->Show();
    send("confirm");
  }
  /// Puts the device's and the server's clocks at a time, as a player who comes back then.
  void at(const std::string& time) {
    Clock::follow_frames_from(parse<DateTime>(time));
    EXPECT_TRUE(save());
  }
  /// Saves, ends the game and loads the character again, as the next start of the game does.
  void restart() {
    EXPECT_TRUE(save());
    window->node().destroy();
    step();
    EXPECT_TRUE(load());
    open();
  }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  /// Whether the sign-in button looks open, with its label.
  std::pair<bool, std::string> sign_in_button() {
    return {window->node().find("btn_signln").flag("available"), text("signIn/btn_signln")};
  }
  /// Whether a day cell shows the gold edge of a cell that can be claimed.
  bool claimable(int cell) {
    return window->node().find("Scroll View/Viewport/Content").child(cell).flag("claimable");
  }

  Ref<signIn> window;
};

TEST_F(SignIn, OncePerServerDayWithTheDaysPayAndTheResetOfEveryDailyCounter) {
  EXPECT_EQ(text("signIn/bg/info"), "签到奖励\n累积签到天数 * 0 天\n签到获得灵珠* 1000000");
  // What the day has used up: shop quotas, map and chest entries, stamina and the pass's tasks.
  auto& counts = SumSave::crt_needlist;
  counts.store_value_dic["命运金币"] = 5;
  counts.SetMap({"至尊宝箱", 3});
  counts.user_value_list.front() = {"37", "150"};
  SumSave::crt_pass.data_day_state = {120, -1, 3, 0, 0, -1};
  const int64_t pearls = held(currency_unit::灵珠);
  const std::pair<bool, std::string> open_today{true, "签到"};
  const std::pair<bool, std::string> done_today{false, "今日已签到"};

  at("2030-01-01 23:59:00");
  EXPECT_EQ(sign_in_button(), open_today);
  const Answer signed_in = send("tap signIn/btn_signln");
  EXPECT_THAT(signed_in.toasts, ElementsAre("签到成功"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 1'000'000);
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, 2);
  EXPECT_THAT(counts.store_value_dic, IsEmpty());
  EXPECT_THAT(counts.map_value_list, IsEmpty());
  EXPECT_THAT(counts.user_value_list.front(), ElementsAre("150", "150"));
  EXPECT_THAT(SumSave::crt_pass.data_day_state, ElementsAre(0, 0, 0, 0, 0, 0));
  const Answer box = send("confirm");
  ASSERT_EQ(box.boxes.size(), 1u);
  EXPECT_EQ(box.boxes[0].title, "签到奖励");
  EXPECT_EQ(
      box.boxes[0].text,
      "\n签到奖励\n灵珠 * 100万\n荣耀点 * 2\n通行证已重置\n宝箱已重置\n每日副本已重置\n世界boss已重置\n");
  EXPECT_EQ(text("signIn/bg/info"), "签到奖励\n累积签到天数 * 1 天\n签到获得灵珠* 2000000");
  EXPECT_EQ(sign_in_button(), done_today) << "signed in, the button looks done";

  // The next server day opens at midnight, on the open window too; a second press that day is refused and
  // changes nothing.
  at("2030-01-02 00:01:00");
  step();
  EXPECT_EQ(sign_in_button(), open_today);
  EXPECT_THAT(send("tap signIn/btn_signln").toasts, ElementsAre("签到成功"));
  send("confirm");
  counts.store_value_dic["命运金币"] = 1;
  at("2030-01-02 00:02:00");
  EXPECT_THAT(send("tap signIn/btn_signln").toasts, ElementsAre("今日已签到"))
      << "a done button still answers";
  EXPECT_EQ(sign_in_button(), done_today);
  EXPECT_EQ(counts.store_value_dic.value_or("命运金币", 0), 1);
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 3'000'000);

  // The day and the counts are kept across a restart of the game.
  restart();
  EXPECT_EQ(sign_in_button(), done_today);
  EXPECT_EQ(SumSave::crt_signin.number, 2);
  EXPECT_EQ(SumSave::crt_signin.max_number, 2);
  EXPECT_EQ(db.sql("SELECT now_time, number FROM mo_user_signin"), "2030-01-02 00:00:00\t2");
  EXPECT_THAT(send("tap signIn/btn_signln").toasts, ElementsAre("今日已签到"));
  at("2030-01-05 08:00:00");
  EXPECT_THAT(send("tap signIn/btn_signln").toasts, ElementsAre("签到成功"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 6'000'000);
}

TEST_F(SignIn, CardsAddTheirPayToTheSignIn) {
  auto& buffs = SumSave::crt_player_buff.player_Buffs;
  buffs["月卡"] = {SumSave::nowtime, 60 * 24 * 30, 1, State_List::月卡};
  buffs["至尊卡"] = {SumSave::nowtime, 60 * 24 * 30, 1, State_List::至尊卡};
  const int64_t pills = held(currency_unit::魔丸);
  send("tap signIn/btn_signln");
  EXPECT_EQ(held(currency_unit::魔丸), pills + 30);
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, 4);
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), 2);
  const Answer box = send("confirm");
  ASSERT_EQ(box.boxes.size(), 1u);
  EXPECT_THAT(box.boxes[0].text,
              HasSubstr("月卡奖励\n1.魔丸 * 30\n2.荣耀点 + 2\n至尊卡奖励\n命运金币 + 2\n"));
}

TEST_F(SignIn, ACellIsPaidOnceFromTheDayItsDaysAreReached) {
  const Node cells = window->node().find("Scroll View/Viewport/Content");
  ASSERT_EQ(cells.child_count(), count_of(SumSave::db_Signins));
  EXPECT_THAT(send("tap signIn/Scroll View/Viewport/Content/#0").toasts, ElementsAre("未满足领取条件"));
  EXPECT_FALSE(claimable(0));
  send("tap signIn/btn_signln");
  send("confirm");
  EXPECT_TRUE(claimable(0)) << "the day signed in reaches the first cell, which stands out";
  EXPECT_FALSE(claimable(1));
  const int64_t pearls = held(currency_unit::灵珠);
  // Two boxes asked for one cell pay once.
  const auto first = cells.child(0).component<signln_item>();
  window->OnClick(*first);
  window->OnClick(*first);
  const Answer boxes = send("confirm");
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].title, "领取奖励");
  EXPECT_EQ(boxes.boxes[0].text, "确认是否领取\n灵珠*50000");
  EXPECT_THAT(boxes.toasts, ElementsAre("领取成功"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 50'000);
  EXPECT_THAT(send("tap signIn/Scroll View/Viewport/Content/#0").toasts, ElementsAre("已领取奖励"));
  EXPECT_FALSE(claimable(0)) << "claimed";
  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT user_value FROM mo_user_signin"), "1 0 0 0 0 0 0 0 0 0 0 0 ");
}

TEST_F(SignIn, AGloryLevelAddsWholeHundredsOfItsSignInIncomeToAPearlCell) {
  db_signin_vo cell;
  cell.value = "灵珠*500000*3";
  db_signin_vo other;
  other.value = "魔丸*20*4";
  auto& levels = SumSave::db_vip_list;
  SumSave::crt_accumulatedrewards.sum_recharge = 10;  // level 1
  const std::pair<int, const char*> cases[] = {
      {50, "灵珠*500000*3"}, {150, "灵珠*1000000*3"}, {200, "灵珠*1500000*3"}, {99, "灵珠*500000*3"}};
  for (const auto& [income, paid] : cases) {
    levels.front().signInIncome = income;
    EXPECT_EQ(signin::cell_reward(cell), paid) << income;
    EXPECT_EQ(signin::cell_reward(other), "魔丸*20*4");
  }
  levels.front().signInIncome = 150;
  EXPECT_EQ(signin::cell_line(cell), "灵珠*50万<color=red>\n（荣耀加成：+50万)</color>");
  levels.front().signInIncome = 50;
  EXPECT_EQ(signin::cell_line(cell), "灵珠*50万<color=red>\n（荣耀加成：+0)</color>") << "a bonus of nothing";
  // Without a row of the player's level there is no bonus.
  SumSave::crt_accumulatedrewards.sum_recharge = 0;
  EXPECT_EQ(signin::cell_reward(cell), "灵珠*500000*3");
  EXPECT_EQ(signin::cell_line(cell), "灵珠*500000");
}

}  // namespace
}  // namespace yunxu
