// The battle pass: the daily tasks, the pass level they raise, and the rewards of each level on the normal
// and the upgraded track.
#include "data/records/sum_save.h"
#include "rewards/pass/panel_pass.h"
#include "rewards/pass/pass_claims.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both paths end at the content node of a list. A "#n" after such a path picks a child by its
// place, counted from 0.
constexpr const char* rows = "panel_pass/bg_main/Scroll View/Viewport/Content";
constexpr const char* tasks = "panel_pass/bg_main/task/task_list/Viewport/Content";

// Loads the data and opens the pass window before each test. The tests act in two ways: they tap
// through send() as a player would, or write straight to the shared record behind pass(), which
// the window also reads. A direct write does not redraw anything, so rows show it only after the
// window is shown or refreshed.
class Pass : public DataTest {
 protected:
  // The bare operator[] is there for its effect: it inserts an empty entry for the upgraded track,
  // and having that entry is what owning the track means. It must come after load() and before
  // open(), so that the first showing already finds the track.
  explicit Pass(bool upgraded = false) {
    EXPECT_TRUE(load());
    // The upgraded track comes by mail.
    if (upgraded) SumSave::crt_pass.dic_user_values[pass::upgraded_track];
    open();
  }

  // May be called again within a test. The window is made only once and later calls show the same
  // one, unless the test has cleared the reference first.
  void open() {
    if (!window) window = make("Prefabs/panel_hall/panel_pass").component<panel_pass>();
    step();
    window->Show();
    send("confirm");
    step();
  }
  static user_pass_vo& pass() { return SumSave::crt_pass; }
  static std::string task(int i) { return fmt::format("{}/#{}", tasks, i); }
  static std::string claim_task(int i) { return "tap " + task(i); }
  // Each row holds one named node per track, and the cell to tap is its first child. For example,
  // cell(1, true) taps "#1/upinfo_value/#0" under the rows.
  static std::string cell(int row, bool upgraded) {
    return fmt::format("tap {}/#{}/{}/#0", rows, row, upgraded ? "upinfo_value" : "info_value");
  }
  // Saves first, so the text read back holds the claims made up to this call.
  std::string saved_claims() {
    EXPECT_TRUE(save());
    return db.sql("SELECT user_value FROM mo_user_pass");
  }

  Ref<panel_pass> window;
};

class UpgradedPass : public Pass {
 protected:
  UpgradedPass() : Pass(true) {}
};

TEST_F(Pass, AFinishedTaskPaysACoinAndAPointOfPassExperienceOnce) {
  EXPECT_EQ(text(task(0)), "在线120分钟\n进度:0/120\n奖励:命运金币 * 1");
  EXPECT_THAT(send(claim_task(0)).toasts, ElementsAre("未满足完成条件"));
  // The hub counts the minutes online, the battle the elites killed.
  for (int minute = 0; minute < 119; ++minute) pass().progress(PassTask::minutes_online);
  EXPECT_THAT(send(claim_task(0)).toasts, ElementsAre("未满足完成条件"));
  pass().progress(PassTask::minutes_online);
  // Finds the row anew at each call, so a check made after a redraw does not look at a row from
  // before it.
  const auto first_row = [&] {
    return window->node().find("bg_main/task/task_list/Viewport/Content").child(0);
  };
  // The counter has reached 120, but progress() only changes the record. The row is marked by the
  // refresh that follows.
  EXPECT_FALSE(first_row().flag("ready"));
  window->Show_Pass_Progress();
  EXPECT_TRUE(first_row().flag("ready")) << "a finished task stands out until it is claimed";
  EXPECT_THAT(send(claim_task(0)).toasts, IsEmpty());
  const Answer box = send("confirm");
  // An assertion rather than an expectation, because the next lines index the first box and must
  // not run without one.
  ASSERT_EQ(box.boxes.size(), 1u);
  EXPECT_EQ(box.boxes[0].title, "领取成功");
  EXPECT_EQ(box.boxes[0].text, "命运金币*1");
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), 1);
  EXPECT_EQ(text(task(0)), "在线120分钟\n进度:120/120\n奖励:命运金币 * 1");
  EXPECT_TRUE(first_row().find("state").active());
  EXPECT_FALSE(first_row().flag("ready"));
  EXPECT_THAT(send(claim_task(0)).toasts, ElementsAre("任务已完成"));
  // A claimed task is stored as -1 in place of its count. Progress must leave that mark alone:
  // counting on from it would give 0 and open the task for a second claim.
  pass().progress(PassTask::minutes_online);
  EXPECT_EQ(pass().data_day_state.at(0), user_pass_vo::claimed);
  EXPECT_EQ(text("panel_pass/bg_main/task/info"), "累计完成任务：1");
  EXPECT_EQ(text("panel_pass/bg_main/pass_lvExp"), "通行证等级：0\n 经验：1");

  // The tenth point of experience makes a level.
  pass().data_exp = 9;
  // This task has a target of 1, so a single step finishes it. Its point takes the experience from
  // 9 to 10, which turns into level 1 with 0 left over.
  pass().progress(PassTask::pills_made);
  send(claim_task(5));
  send("confirm");
  EXPECT_EQ(pass().data_lv, 1);
  EXPECT_EQ(pass().data_exp, 0);
  EXPECT_EQ(text("panel_pass/bg_main/pass_lvExp"), "通行证等级：1\n 经验：0");
  EXPECT_TRUE(save());
  // The columns read level 1, experience 0 and two tasks claimed. In the day's states the first
  // and the sixth task are -1, and the four untouched ones are 0.
  EXPECT_EQ(db.sql("SELECT pass_lv, pass_exp, Max_task_number, day_state_value FROM mo_user_pass"),
            "1\t0\t2\t-1|0|0|0|0|-1");
}

TEST_F(Pass, EachTaskIsFinishedByItsOwnCounterAndClaimedOnce) {
  for (int i = 0; i < PassTask::count; ++i) {
    const int target = pass::daily_tasks.at(static_cast<std::size_t>(i)).target;
    // Stops one step short of the target, so the refusal is checked right at the edge. With a
    // target of 1 the loop does not run and the claim is tried at 0.
    for (int step = 1; step < target; ++step) pass().progress(i);
    EXPECT_THAT(send(claim_task(i)).toasts, ElementsAre("未满足完成条件")) << i;
    pass().progress(i);
    send(claim_task(i));
    EXPECT_EQ(send("confirm").boxes.size(), 1u) << i;
    EXPECT_THAT(send(claim_task(i)).toasts, ElementsAre("任务已完成")) << i;
  }
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), PassTask::count);
  // Holds because there are six tasks, one point each, which stays below the ten that would be
  // turned into a level.
  EXPECT_EQ(pass().data_exp, PassTask::count);
  EXPECT_EQ(pass().Max_task_number, PassTask::count);
  EXPECT_THAT(pass().data_day_state, testing::Each(user_pass_vo::claimed));
}

// Only the accumulated count is doubled. The experience still grows by one, so the upgraded track
// does not speed up the levels.
TEST_F(UpgradedPass, ATaskCountsTwiceTowardsTheAccumulatedRewardsWithTheUpgradedTrack) {
  pass().progress(PassTask::boss_map_kills);
  send(claim_task(4));
  send("confirm");
  EXPECT_EQ(pass().Max_task_number, 2);
  EXPECT_EQ(pass().data_exp, 1);
}

TEST_F(Pass, ALevelsRewardIsClaimedOnceItsLevelIsReached) {
  ASSERT_EQ(window->node().find("bg_main/Scroll View/Viewport/Content").child_count(), 30);
  // The loaded wallet may already hold some of this currency, so the reward is checked as a
  // difference.
  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  EXPECT_THAT(send(cell(0, false)).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), pearls + 100'000);
  EXPECT_THAT(send(cell(0, false)).toasts, IsEmpty()) << "a claimed cell is dimmed and taps to nothing";
  EXPECT_THAT(send(cell(1, false)).toasts, ElementsAre("等级不足"));
  // Without the upgraded track its cells do nothing.
  EXPECT_THAT(send(cell(0, true)).toasts, IsEmpty());
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::魔丸), 0);
  // The window is not shown again before the next tap, so the claim must go by the level at the
  // time of the tap.
  pass().data_lv = 1;
  send(cell(1, false));
  EXPECT_EQ(SumSave::crt_bag_resources.count("下品经验丹"), 1);
  // Showing the pass again adds no flags.
  open();
  // The text starts with the track's number, 0 for the normal one, followed by one flag per level.
  // Levels 0 and 1 are claimed and the other 28 are not. Had the second showing appended flags,
  // the text would be longer.
  EXPECT_EQ(saved_claims(), "0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

TEST_F(Pass, AWindowShownAgainDrawsItsRowsAsThePassStandsNow) {
  // The node is kept across hiding and showing, so the checks below also prove that the list is
  // refilled in place, with 30 rows and not 60.
  const Node content = window->node().find("bg_main/Scroll View/Viewport/Content");
  EXPECT_FALSE(content.child(1).flag("claimable"));
  // While the window is away, the pass gains a level and the first reward is claimed by another way.
  window->Hide();
  step();
  pass().data_lv = 1;
  // at() throws if the flag is missing, so this relies on the first showing having created the
  // flags.
  pass().dic_user_values[pass::normal_track].at(0) = 1;
  open();
  EXPECT_EQ(content.child_count(), 30);
  EXPECT_FALSE(content.child(0).flag("claimable"));
  EXPECT_TRUE(content.child(1).flag("claimable"));
  EXPECT_THAT(send(cell(0, false)).toasts, IsEmpty()) << "the claimed cell is dimmed";
  EXPECT_THAT(send(cell(1, false)).toasts, ElementsAre("领取成功"));
}

TEST_F(UpgradedPass, BothTracksAreClaimedEachWithItsOwnFlag) {
  const int64_t pearls = SumSave::crt_user_unit.amount(currency_unit::灵珠);
  EXPECT_THAT(send(cell(0, true)).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::魔丸), 30);
  EXPECT_THAT(send(cell(0, false)).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::灵珠), pearls + 100'000);
  // A claim that reaches the panel twice pays once.
  const auto row =
      window->node().find("bg_main/Scroll View/Viewport/Content").child(0).component<pass_item>();
  // Calls the panel directly, past the dimmed cell that would swallow a tap, so the panel's own
  // check of the flag has to refuse the claim.
  window->GetupLvReward(*row);
  EXPECT_THAT(news().toasts, ElementsAre("已经领取"));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::魔丸), 30);
  EXPECT_EQ(pass().dic_user_values.at(pass::normal_track).at(0), 1);
  EXPECT_EQ(pass().dic_user_values.at(pass::upgraded_track).at(0), 1);
  EXPECT_EQ(pass().dic_user_values.at(pass::upgraded_track).at(1), 0);
}

TEST_F(Pass, ARowsFlagIsTheOneAtItsLevelWhereverTheRowStands) {
  // Rows of another season before this one's, and a level that is not in order.
  auto& table = SumSave::db_pass;
  // A copy, so that changing its season leaves the table's first row as it was.
  user_pass_vo other = table.at(0);
  other.pass_index = 1;
  table.insert(table.begin(), 3, other);
  // After the three inserted rows, this season starts at place 3. Swapping the levels at places 3
  // and 5 makes the first three rows shown stand for levels 2, 1 and 0. Their rewards stay where
  // they were.
  std::swap(table.at(3).lv, table.at(5).lv);
  window->node().destroy();
  // Clearing the reference makes open() build a new window, whose rows come from the changed
  // table.
  window = {};
  pass().data_lv = 5;
  open();
  // The third row shown is that of level 0.
  send(cell(2, false));
  EXPECT_EQ(SumSave::crt_user_unit.amount(currency_unit::魔丸), 10);
  // A reference, so the last check sees the flag set by the later claim.
  const auto& flags = pass().dic_user_values.at(pass::normal_track);
  EXPECT_EQ(flags.at(0), 1);
  // A claim flagged by the row's place instead of its level would have set this one, since the row
  // tapped is the third.
  EXPECT_EQ(flags.at(2), 0);
  EXPECT_THAT(send(cell(2, false)).toasts, IsEmpty());
  EXPECT_THAT(send(cell(0, false)).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(flags.at(2), 1);
}

}  // namespace
}  // namespace yunxu
