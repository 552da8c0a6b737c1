/*
 * Drives the settings panel by sent commands and compares what a row shows, what SumSave holds and
 * what the database stores. The fixture opens the panel before each test, and its row paths serve
 * for reading as well as for setting. The second test follows the close button through two
 * questions to the login upcall.
 */
#include "frame/common/upcalls.h"
#include "hall/hall_content.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::Field;

class SettingsPanel : public OnMainScreen {
 protected:
  SettingsPanel() { send("open panel_setting"); }

  static std::string row(int index) {
    return fmt::format("panel_setting/bg_main/Scroll View/Viewport/Content/#{}", index);
  }
};

TEST_F(SettingsPanel, EachRowChangesAndStoresItsSetting) {
  EXPECT_EQ(text(row(0)), "自动出售\n不出售\n▼");
  EXPECT_EQ(text(row(6)), "自动种植\n开启\n▼");
  for (int index = 0; index < 7; ++index) {
    const Answer changed = send(fmt::format("set {}/Dropdown 1", row(index)));
    EXPECT_THAT(changed.toasts, ElementsAre("设置成功")) << index;
    EXPECT_EQ(SumSave::crt_setting.user_setting.at(static_cast<std::size_t>(index)), 1) << index;
  }
  send("set " + row(0) + "/Dropdown 精良");
  // Row 0 ends at 2, the stored number of 精良, and the six rows after it keep the 1 from the loop.
  EXPECT_EQ(saved("SELECT setting_value FROM mo_user_setting"), "2 1 1 1 1 1 1 0 0");
  // The next character's panel is a new one, and shows what was stored.
  ASSERT_TRUE(load());
  UI_Manager::I().TogglePanel(Panel_List::panel_setting, true);
  step();
  EXPECT_EQ(text(row(0)), "自动出售\n精良\n▼");
  EXPECT_EQ(text(row(6)), "自动种植\n关闭\n▼");
}

TEST_F(SettingsPanel, DeletingTheAccountAsksTwiceBeforeItLeavesForTheLogin) {
  int logins_shown = 0;
  upcalls.show_login = [&] { ++logins_shown; };
  send("tap panel_setting/bg_main/btn_close");
  // Closing the first box counts as a no, so the panel stays.
  send("tap Alert/close_button");
  EXPECT_TRUE(sees("panel_setting/bg_main"));
  send("tap panel_setting/bg_main/btn_close");
  const Answer asked = send("confirm");
  EXPECT_THAT(asked.boxes, ElementsAre(Field(&Answer::Box::text, "请确认是否删除当前区账户"),
                                       Field(&Answer::Box::text, testing::StartsWith("再次确认"))));
  EXPECT_FALSE(sees("panel_setting/bg_main"));
  EXPECT_EQ(logins_shown, 1);
  // The callback refers to a local of this test and must not outlive it.
  upcalls.show_login = Upcalls::nothing;
}

}  // namespace
}  // namespace yunxu
