/*
 * Drives the guide task button of the main screen through taps and confirms, and checks what a
 * claim pays, shows and saves. A tap opens the task's box and the confirm makes the claim, so the
 * two commands come in that order. The tests change the task table and the guide progress directly
 * in SumSave to reach each case, then read the wallet, bag and hero back from there.
 */
#include "frame/hall/monitor_info.h"
#include "hall/hall_content.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using GuideTask = OnMainScreen;

auto box(const std::string& title, const std::string& text) {
  return AllOf(Field(&Answer::Box::title, title), Field(&Answer::Box::text, text));
}

int64_t pearls() { return SumSave::crt_user_unit.amount(currency_unit::灵珠); }

TEST_F(GuideTask, ClaimPaysTheRewardsListsThemAndMovesToTheNextTask) {
  send("tap monitor_info/base_task");
  const Answer claimed = send("confirm");
  // The goal is 0, so progress 0 already counts as finished and the first confirm pays.
  EXPECT_THAT(claimed.boxes, ElementsAre(box("初入青石村外", "点下方【地图】。\n进度(0/0)"),
                                         box("初入青石村外", "获得 灵珠:500\n获得 天麻:3\n")));
  // The wallet starts at 10000, and the reward adds 500.
  EXPECT_EQ(pearls(), 10500);
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 3);
  EXPECT_EQ(text("monitor_info/base_task"), "任务\n击败野狼(0/5)");
  EXPECT_EQ(saved("SELECT crt_task, valuelist FROM mo_user_greenhandguide"), "1002\t1001");
}

TEST_F(GuideTask, EquipmentExperienceAndMaterialsArePaidThroughTheGrants) {
  // A reference, so that the edits reach the table the claim reads. The three lists run in
  // parallel: entry i of each describes one reward.
  auto& task = SumSave::GreenhandGuide_TotalTasks[1001];
  task.Award = {"凡铁剑", "经验", "天麻"};
  task.AwardNumber = {2, 200, 3};
  task.AwardType = {"武器", "经验", "材料"};
  send("tap monitor_info/base_task");
  send("confirm");
  // The count of a piece of equipment is its quality.
  ASSERT_EQ(SumSave::crt_bag.size(), 1u);
  EXPECT_THAT(SumSave::crt_bag[0]->User_value, testing::StartsWith("凡铁剑 0 2 "));
  EXPECT_EQ(SumSave::crt_hero.hero_Exp, 200);
  EXPECT_EQ(SumSave::crt_bag_resources.count("天麻"), 3);
  EXPECT_THAT(saved("SELECT bag_value FROM mo_user_value"), testing::StartsWith("凡铁剑 0 2 "));
}

TEST_F(GuideTask, UnfinishedLastAndUnknownTasksPayNothing) {
  SumSave::crt_greenhand.crt_task = 1002;
  // One short of the goal of 5.
  SumSave::crt_greenhand.crt_progress = 4;
  send("tap monitor_info/base_task");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("任务未完成"));
  EXPECT_EQ(pearls(), 10000);
  // The last task of the table stays current once claimed; its reward kind is given by number.
  SumSave::crt_greenhand.crt_progress = 5;
  send("tap monitor_info/base_task");
  EXPECT_THAT(send("confirm").boxes.back().text, "获得 灵珠:100\n");
  send("tap monitor_info/base_task");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("任务已完成"));
  EXPECT_EQ(pearls(), 10100);
  EXPECT_EQ(text("monitor_info/base_task"), "任务\n击败野狼(5/5)");

  // With an id that the table lacks, the tap itself answers with the toast, and the button keeps
  // only its heading.
  SumSave::crt_greenhand.crt_task = 9999;
  EXPECT_THAT(send("tap monitor_info/base_task").toasts, ElementsAre("任务已完成"));
  EXPECT_EQ(text("monitor_info/base_task"), "任务");
}

TEST_F(GuideTask, TwoBoxesOfOneTaskPayOnce) {
  // The box is modal, but a second request may wait behind it.
  const auto bar = Node::named("monitor_info").component<monitor_info>();
  bar->Show_GreenhandGuide();
  bar->Show_GreenhandGuide();
  const Answer claimed = send("confirm");
  // The two task boxes and a single reward box.
  EXPECT_EQ(claimed.boxes.size(), 3u);
  // The first claim has moved the guide on to 1002, which stands at 0 of 5. The toast says done,
  // not unfinished, so the second box still answers for 1001.
  EXPECT_THAT(claimed.toasts, ElementsAre("任务已完成"));
  EXPECT_EQ(pearls(), 10500);
  EXPECT_EQ(SumSave::crt_greenhand.task_list, std::vector<int>{1001});
}

}  // namespace
}  // namespace yunxu
