/*
 * Walks through boxes, toasts, the reward popup, the idle overlay and a sheet of controls, saving
 * a picture of each for a person to look at. It makes no checks of its own; each window is closed
 * or left to run out before the next is shown, so that the pictures do not mix.
 */
#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_icon.h"
#include "frame/ui/alert_screensaver.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

TEST_F(SceneTest, ZzShots) {
  Alert::Show("一键出售", "是否出售所有可出售装备？");
  Alert::Show("删除账户",
              "再次确认是否删除当前区账户,\n删除后将锁定账户,7天内无登录后将直接删除\n如希望恢复账户,"
              "请在7天内直接使用当前账户再次登录既可激活",
              {}, {}, false);
  std::string long_help;
  for (int i = 1; i <= 60; ++i) long_help += fmt::format("第{}条：每日零点重置挑战次数与奖励。\n", i);
  Alert::Show("闭关修炼说明", long_help);
  step();
  send("shot /tmp/shots/box1.png");
  send("press 确定");
  send("shot /tmp/shots/box2.png");
  send("press 确定");
  send("shot /tmp/shots/box3.png");
  send("confirm");
  for (const char* line :
       {"出售成功，获得灵珠 123456", "请先阅读并勾选同意协议", "背包中没有该种子", "自动收获 天麻 * 3"})
    Alert_Dec::Show(line);
  step();
  send("shot /tmp/shots/toasts.png");
  // Long enough for the toasts to be fading but not gone; the further second below lets them
  // vanish before the popup.
  send("wait 2.3");
  send("shot /tmp/shots/toasts_fading.png");
  send("wait 1");
  std::vector<NamedCount> rewards;
  for (const char* n : {"灵珠", "历练", "魔丸", "灵珠", "历练", "魔丸", "万鸦壶", "下品噬心魔种"})
    rewards.emplace_back(n, 123456789);
  Alert_Icon::Show(rewards);
  step();
  attempt("shot /tmp/shots/popup.png");
  send("tap Alert_Icon/close_button");
  Alert_Screensaver::show_Screensaver();
  step();
  send("shot /tmp/shots/overlay.png");
  send("tap Panel_Screensaver/close");
  const Node controls = make("test/Controls");
  step();
  send("shot /tmp/shots/controls.png");
}

}  // namespace
}  // namespace yunxu
