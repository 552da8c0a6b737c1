/*
 * Drives message boxes, toasts, panels, the reward popup, the idle overlay and a few scene helpers
 * inside one process. The tests call the UI code directly, then act as the player through text
 * commands such as tap, press and confirm, and check the reply: boxes, nodes, log lines or an
 * error. attempt stands where an error or a logged exception is expected, send where the command
 * should simply work. Boxes and toasts outlive the call that shows them, so the order of Show,
 * step and send decides what is on screen.
 */
#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_icon.h"
#include "frame/ui/alert_screensaver.h"
#include "frame/ui/circular_layout.h"
#include "frame/ui/object_pool_manager.h"
#include "frame/ui/res_manger.h"
#include "frame/ui/show_hurt.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing to Panel_Base. The tests reach it by the text "panel_sample" as well as by its
// type.
class panel_sample : public Panel_Base {};
YUNXU_COMPONENT(panel_sample);

using Frame = SceneTest;

// Three boxes are queued, and the first one's callback queues a fourth. They are closed in turn by
// 确定, 取消, the close button and confirm, so each way out is tried once.
TEST_F(Frame, BoxesShowInOrderAndBlockWhatIsBehindThem) {
  Texts answers;
  Alert::Show("一", "甲", [] {
    // Queued while 二 and 三 are already waiting, so it must come up after both and be the box left
    // for confirm.
    Alert::Show("四", "丁");
    // The exception must end in the log without holding up the queue: the next press already has
    // to reach 二.
    throw std::runtime_error("callback failed");
  });
  // With false as the last argument the box also offers 取消, which runs the second callback. The
  // first box, shown without it, has no btn_close.
  Alert::Show(
      "二", "乙", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); }, false);
  Alert::Show("三", "丙", [&] { answers.push_back("dismissed, so never run"); });
  UI_Manager::I().TogglePanel("panel_sample", true);

  // The panel is open but lies behind the first box, so the tap must fail instead of closing it.
  EXPECT_THAT(attempt("tap panel_sample/close_button").error, HasSubstr("lands on"));
  EXPECT_FALSE(sees("btn_close"));
  EXPECT_THAT(attempt("press 确定").log, ElementsAre("callback failed"));
  send("press 取消");
  send("tap Alert/close_button");
  // The reply lists the boxes that were confirmed. Exactly one proves that the three before it are
  // gone.
  const auto boxes = send("confirm").boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title + boxes[0].text, "四丁");
  EXPECT_THAT(answers, ElementsAre("no"));
  send("tap panel_sample/close_button");
  EXPECT_FALSE(sees("panel_sample"));
}

TEST_F(Frame, BoxHoldsItsTextAndKeepsItsButtonsInReach) {
  using Rect = std::array<double, 4>;
  // A rect is x, y, width, height, with y growing downwards.
  const auto rect_of = [](const Json& node) {
    const auto& rect = node["rect"].array();
    return Rect{rect[0].number(), rect[1].number(), rect[2].number(), rect[3].number()};
  };
  // Edges may touch: a frame of exactly 0, 0, 720, 1280 still counts as inside the screen.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[0] + inner[2] <= outer[0] + outer[2] &&
           inner[1] + inner[3] <= outer[1] + outer[3];
  };
  const std::string deletion =
      "再次确认是否删除当前区账户,\n删除后将锁定账户,7天内无登录后将直接删除\n"
      "如希望恢复账户,请在7天内直接使用当前账户再次登录既可激活";
  std::string long_help;
  // Sixty lines are far more than the screen can show, so the text area has to stay within the
  // frame while its content does not fit.
  for (int i = 1; i <= 60; ++i) long_help += fmt::format("第{}条：每日零点重置挑战次数与奖励。\n", i);
  Alert::Show("删除账户", deletion, {}, {}, false);
  Alert::Show("闭关修炼说明", long_help);

  for (int box = 0; box < 2; ++box) {
    OrderedMap<std::string, Rect> seen;
    for (const Json& node : send("tree Alert").nodes) seen[node["path"].text()] = rect_of(node);
    const Rect frame = seen.value_or("Alert/alertbg", {});
    EXPECT_TRUE(inside(frame, {0, 0, 720, 1280}));
    const Rect text = seen.value_or("Alert/alertbg/info_value", {});
    // The second box was shown without the false argument and may lack a button, so one that is
    // not found is skipped.
    for (const char* button : {"btn_success", "btn_close"}) {
      const Rect* found = seen.find(fmt::format("Alert/alertbg/btn_list/{}", button));
      if (!found) continue;
      EXPECT_TRUE(inside(*found, frame)) << button;
      EXPECT_GE(std::min((*found)[2], (*found)[3]), 56) << button;
      // A button starts at or below the text's lower edge: for a text at y 400 with height 300,
      // its y must be 700 or more.
      EXPECT_GE((*found)[1], text[1] + text[3]) << button;
    }
    EXPECT_TRUE(inside(text, frame));
    EXPECT_TRUE(inside(seen.value_or("Alert/alertbg/base_info/Text", {}), frame));
    // Closes this box, so that the next round measures the one queued behind it.
    send("press 确定");
  }
  EXPECT_FALSE(sees("Alert"));
}

// A db_dec entry whose panel_index is the panel's name makes Show bring up a help box. Two calls
// of Show must give one box, not two.
TEST_F(Frame, PanelShowsItsHelpOnceAndIsMadeAnewAfterADiscard) {
  auto& help = SumSave::db_dec.emplace_back();
  help.panel_index = "panel_sample";
  auto& ui = UI_Manager::I();
  const auto first = ui.GetPanel<panel_sample>();
  first->Show();
  first->Show();
  EXPECT_EQ(send("confirm").boxes.size(), 1u);
  EXPECT_FALSE(first->Find("nothing/here"));
  EXPECT_FALSE(UI_Manager::GetEquipSprite("无此物"));
  EXPECT_THAT(news().log,
              ElementsAre(HasSubstr(" 子对象: nothing/here 没有找到!"), "图片名: 无此物在图集中找不到!"));

  ui.discard_panels(Panel_List::panel_login);
  const auto second = ui.GetPanel<panel_sample>();
  // A frame passes before both references are tested: the discarded panel must read as gone, while
  // the one made after the discard lives on.
  step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(Frame, ToastsStackWithoutOverlapThenFadeAndAreReused) {
  for (const char* line :
       {"第一行", "第二行很长很长很长很长很长很长很长很长很长很长很长很长很长很长", "第三行"})
    Alert_Dec::Show(line);
  // A burst of them, as when several plots are harvested at once, stays on screen too.
  for (int i = 0; i < 7; ++i) Alert_Dec::Show(fmt::format("自动收获 天麻 * {}", i));
  const auto nodes = send("tree Alert_Dec/container").nodes;
  // Three lines and seven harvest lines make ten toasts; node 0 is the container itself, hence
  // eleven.
  ASSERT_EQ(nodes.size(), 11u);
  EXPECT_GE(nodes[1]["rect"].array()[1].number(), 0);
  // Compares each toast's lower edge with the next one's upper edge; i stops at 9 because i + 1 is
  // read.
  for (int i = 1; i < 10; ++i) {
    const auto rect = nodes[i]["rect"].array();
    EXPECT_LE(rect[1].number() + rect[3].number(), nodes[i + 1]["rect"].array()[1].number());
  }
  send("wait 3.1");
  EXPECT_EQ(text("Alert_Dec"), "");
  // Counted once the old toasts have gone. If Show made a new node instead of reusing one, the
  // count after it would be higher.
  const int before = Engine::census().nodes;
  Alert_Dec::Show("再来");
  EXPECT_EQ(text("Alert_Dec"), "再来");
  EXPECT_EQ(Engine::census().nodes, before);
}

TEST_F(Frame, ToastsStandBesideAnOpenBoxAndABurstTooTallForTheRoomNeverCoversIt) {
  const std::string short_text = "甲";
  Texts long_lines(30, "一行很长的说明");
  // One short box leaves plenty of room around it, and one of thirty lines leaves little.
  for (const std::string& content : {short_text, join(long_lines, "\n")}) {
    SCOPED_TRACE(content.size());
    Alert::Show("标题", content);
    step();
    Alert_Dec::Show("第一行");
    EXPECT_THAT(toasts_over_boxes(), testing::IsEmpty());
    for (int i = 0; i < 6; ++i) Alert_Dec::Show(fmt::format("自动收获 天麻 * {}", i));
    EXPECT_THAT(toasts_over_boxes(), testing::IsEmpty());
    // What shows of them shows whole.
    EXPECT_THAT(send("misfits").misfits, testing::IsEmpty());
    send("confirm");
    // Lets the toasts run out, so that the second box starts with none left over.
    send("wait 3.1");
  }
  // Without a box, the lines stand where they always do.
  Alert_Dec::Show("再来");
  EXPECT_EQ(text("Alert_Dec"), "再来");
}

TEST_F(Frame, RewardPopupAndIdleOverlayOpenAndClose) {
  Alert_Icon::Show(std::vector<SeedPtr>{std::make_shared<SeedEntry>(SeedEntry{"魔丸", {"600", "1"}})});
  EXPECT_EQ(text("Alert_Icon/Scroll View"), "1");
  Alert_Icon::Show(Texts{"魔丸"});
  Alert_Icon::Show(std::vector<NamedCount>{{"灵珠", 12345}, {"历练", 7}});
  step();
  // Only the last Show counts, as it replaces what the popup held: 12345 is written 1.23万 and 7
  // stays as it is.
  EXPECT_EQ(text("Alert_Icon/Scroll View"), "1.23万\n7");
  Alert_Screensaver::show_Screensaver();
  EXPECT_FALSE(sees("Alert_Icon"));
  send("tap Panel_Screensaver/close");
  send("tap Alert_Icon/close_button");
  EXPECT_FALSE(sees("Alert_Icon") || sees("Panel_Screensaver"));
}

TEST_F(Frame, RingsRisingNumbersAndLateLoads) {
  const Node ring = Node::create("ring");
  for (int i = 0; i < 4; ++i) Node::create("bead", ring);
  ring.add_component<CircularLayout>()->axis = {1, 1};
  const Prefab number("Prefabs/prefab/Show_Hurt");
  const Node hurt = ObjectPoolManager::GetObjectFormPool("Show_Hurt", number, Node::root(), Vec2{});
  hurt.component<Show_Hurt>()->Show("12", 1);
  int loaded = 0;
  // The second load has an empty parent. Both calls return before anything is loaded, and only the
  // load with a live parent may run its callback, so the count ends at 1.
  for (const Node& parent : {Node::root(), Node()})
    ResManger::LoadPrefabInstance(
        "Prefabs/prefab/btn_item", [&](const Node&) { ++loaded; }, parent, true);
  EXPECT_EQ(loaded, 0);
  step(60);

  // Four beads stand a quarter turn apart on a radius of 2: child 1 is at the top, child 2 on the
  // far left.
  EXPECT_NEAR(ring.child(1).local_position().y, 2, 1e-4);
  EXPECT_NEAR(ring.child(2).local_position().x, -2, 1e-4);
  EXPECT_NEAR(hurt.position().y, 122, 0.01);
  // After its rise the number has gone back to the pool, so the next request gets the very same
  // node.
  EXPECT_EQ(ObjectPoolManager::GetObjectFormPool("Show_Hurt", number, Node::root()), hurt);
  EXPECT_EQ(loaded, 1);
}

}  // namespace

}  // namespace yunxu
