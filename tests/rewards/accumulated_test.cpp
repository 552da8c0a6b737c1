// The accumulated rewards: tiers of claimed pass tasks and of days signed in, each paid once.
#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "rewards/accumulated/accumulated_tiers.h"
#include "rewards/accumulated/panel_accumulatedrewards.h"
#include "rewards/pass/panel_pass.h"
#include "rewards/signin/sign_in.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* tiers = "Panel_Accumulatedrewards/bg/Scroll View/Viewport/Content";

class Accumulated : public DataTest {
 protected:
  Accumulated() { EXPECT_TRUE(load()); }

  /// Opens a window of the hall and has it show the accumulated rewards.
  void open_from(const std::string& window, const std::string& button) {
    const auto shown = make("Prefabs/panel_hall/" + window).component<Base_Mono>();
    step();
    shown->Show();
    send("confirm");
    send("tap " + window + "/" + button);
    step();
  }
  // The result is a whole command; without its first four characters it is the control's path,
  // which is what sees() takes.
  static std::string claim(int tier) { return fmt::format("tap {}/#{}/bg/reward", tiers, tier); }
  // Each track has a list of flags, 1 for pass tasks and 2 for sign-in days, indexed by tier. A
  // tier is claimed if its flag is 1; a flag of 0 or a list too short to hold it means unclaimed.
  static auto& flags() { return SumSave::crt_accumulatedrewards.accumulated_rewards; }
  /// Whether a tier shows its need as met (its claim button looks available), and as waiting to be claimed
  /// (the gold edge).
  static std::pair<bool, bool> reached_and_claimable(int tier) {
    const Node row =
        Node::named("Panel_Accumulatedrewards").find("bg/Scroll View/Viewport/Content").child(tier);
    return {row.flag("reached"), row.flag("claimable")};
  }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
};

TEST_F(Accumulated, SignInDaysPayTheirTiersOnceWithTheGiftPacksPointsAndPills) {
  open_from("signIn", "btn_maxsignln");
  EXPECT_EQ(text("Panel_Accumulatedrewards/bg/type"), "累积签到奖励");
  EXPECT_EQ(text("Panel_Accumulatedrewards/bg/base_info"), "累积签到天数 0");
  EXPECT_EQ(text(fmt::format("{}/#0/need_info", tiers)), "累积需求 1天");
  EXPECT_EQ(reached_and_claimable(0), std::pair(false, false));
  EXPECT_THAT(send(claim(0)).toasts, ElementsAre("未满足领取条件")) << "an unavailable button still answers";
  EXPECT_EQ(flags().size(), 1u);
  // The refused claim leaves the flag at 0, so the tier can still be claimed after the sign-in
  // below.
  EXPECT_THAT(flags().at(2), ElementsAre(0));

  send("tap Panel_Accumulatedrewards/close_button");
  send("tap signIn/btn_signln");
  send("confirm");
  send("tap signIn/btn_maxsignln");
  EXPECT_EQ(text("Panel_Accumulatedrewards/bg/base_info"), "累积签到天数 1");
  EXPECT_EQ(reached_and_claimable(0), std::pair(true, true));
  EXPECT_EQ(reached_and_claimable(1), std::pair(false, false));
  // Both totals are read after the sign-in and just before the claim, so anything the sign-in
  // itself pays is not mixed with the tier's 300 and 100.
  const int64_t pills = held(currency_unit::魔丸);
  const int glory = SumSave::crt_accumulatedrewards.sum_recharge;
  send(claim(0));
  EXPECT_EQ(text("Alert_Icon"), "获得奖励\n×\n1\n300\n100");
  EXPECT_EQ(held(currency_unit::魔丸), pills + 300);
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, glory + 100);
  EXPECT_FALSE(sees(claim(0).substr(4))) << "a claimed tier has no claim button";
  EXPECT_EQ(reached_and_claimable(0), std::pair(true, false));
  // A claim that reaches the window again pays nothing more.
  UI_Manager::I().existing_panel<Panel_Accumulatedrewards>("Panel_Accumulatedrewards")->Reward(0);
  EXPECT_EQ(held(currency_unit::魔丸), pills + 300);
  send("tap Alert_Icon/close_button");
  EXPECT_TRUE(save());
  // The saved text gives the track first and then its flags: track 2, tier 0 claimed.
  EXPECT_EQ(db.sql("SELECT accumulated_rewards FROM mo_user_rewards_state"), "2,1");
}

TEST_F(Accumulated, ClaimedPassTasksPayTheFirstTrack) {
  // Set before the window opens, so that it shows this count. 30 equals the need of tier 1, which
  // is enough to claim it, and falls short of tier 2.
  SumSave::crt_pass.Max_task_number = 30;
  open_from("panel_pass", "bg_main/task/info");
  EXPECT_EQ(text("Panel_Accumulatedrewards/bg/type"), "累积通行证奖励");
  EXPECT_EQ(text("Panel_Accumulatedrewards/bg/base_info"), "累积通行证次数 30");
  EXPECT_EQ(text(fmt::format("{}/#1/need_info", tiers)), "累积需求 30次");
  const int64_t pearls = held(currency_unit::灵珠);
  // Tier 1 pays 5 命运金币 and 1000000 灵珠, which takes no bonus.
  SumSave::crt_MaxHero.bufflist.assign(200, 50);
  send(claim(1));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), 5);
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 1'000'000);
  // Tiers need not be claimed in order: the skipped tier 0 is filled in as 0 and is not claimed
  // along with tier 1.
  EXPECT_THAT(flags().at(1), ElementsAre(0, 1));
  send("tap Alert_Icon/close_button");
  EXPECT_THAT(send(claim(2)).toasts, ElementsAre("未满足领取条件"));
}

TEST_F(Accumulated, AClaimMarksItsTierAndSkipsEmptyEntries) {
  // 100 days are more than the need of each tier listed here, so the outcomes below turn on the
  // flags and the tier numbers alone.
  SumSave::crt_signin.max_number = 100;
  // The reward text is split at commas, and each entry holds a number, a name and a count. Two
  // commas in a row make an empty entry, which is passed over without ending the list: 灵珠 and 无名礼包
  // are still paid.
  SumSave::db_Accumulatedrewards.signin_list = {
      {1, "x"}, {1, ""}, {1, "y"}, {5, "1 天麻 2,,2 灵珠 10,3 无名礼包 1"}};
  // The list is shorter than the tier about to be claimed, so the claim has to fill the gap with
  // zeros: {0} becomes {0, 0, 0, 1}.
  flags()[2] = {0};
  std::vector<NamedCount> popup;
  EXPECT_EQ(accumulated::claim(2, 3, popup), accumulated::Claim::paid);
  EXPECT_THAT(flags().at(2), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(popup, ElementsAre(Pair("天麻", 2), Pair("灵珠", 10), Pair("无名礼包", 1)));
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 2);
  EXPECT_EQ(accumulated::claim(2, 3, popup), accumulated::Claim::already_claimed);
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 2);
  // Tiers count from 0, so 4 is one past the last, and there is no track 3. A refusal must leave
  // the flags alone, which the final check confirms: the list has not grown.
  EXPECT_EQ(accumulated::claim(2, 4, popup), accumulated::Claim::no_such_tier);
  EXPECT_EQ(accumulated::claim(3, 0, popup), accumulated::Claim::no_such_tier);
  EXPECT_THAT(flags().at(2), ElementsAre(0, 0, 0, 1));
}

}  // namespace
}  // namespace yunxu
