// The windows of the shop, the sign-in, the pass and the glory hall, opened as the hall opens them: made
// hidden from "Prefabs/panel_hall/" and then shown.
#include "frame/ui/base_mono.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class RewardWindows : public DataTest {
 protected:
  RewardWindows() { EXPECT_TRUE(load()); }
};

TEST_F(RewardWindows, EachOpensWithItsHelpAndItsContent) {
  const std::pair<const char*, const char*> windows[] = {{"signIn", "累积签到天数 * 0 天"},
                                                         {"panel_store", "下品经验丹"},
                                                         {"panel_pass", "累计完成任务：0"},
                                                         {"panel_vip", "未进入荣耀殿堂"}};
  for (const auto& [name, content] : windows) {
    const Node window =
        Prefab(std::string("Prefabs/panel_hall/") + name).instantiate(Node::tagged("MainCanvas"), false);
    window.component<Base_Mono>()->Show();
    const Answer help = send("confirm");
    EXPECT_EQ(help.boxes.size(), 1u) << name;
    EXPECT_THAT(text(name), HasSubstr(content)) << name;
    send(std::string("tap ") + name + "/close_button");
    EXPECT_FALSE(window.active()) << name;
    // Shown again, it has no help to give and rebuilds what it lists.
    window.component<Base_Mono>()->Show();
    EXPECT_THAT(send("confirm").boxes, IsEmpty()) << name;
    EXPECT_THAT(text(name), HasSubstr(content)) << name;
  }
}

}  // namespace
}  // namespace yunxu
