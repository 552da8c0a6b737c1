// What the check of every window counts as a text that does not fit, on one sample of each kind.
#include "frame/ui/alert_dec.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

using Misfits = SceneTest;

TEST_F(Misfits, AreTheTextsCutShortOutOfTheirBoxOffTheScreenOrOverAnotherTextEvenBelowTheFold) {
  make("test/Misfits");
  step();
  const std::pair<const char*, const char*> cases[] = {
      {"cut", "cut short"},
      {"wraps", "wraps past the bottom of its box"},
      {"runs", "runs past the end of its box"},
      {"spills", "out of"},
      {"clipped", "clipped by"},
      {"off", "off the screen"},
      {"second", "overlaps Scene/Canvas/Misfits/first 「甲乙丙丁」"},
      {"below", "clipped by Scene/Canvas/Misfits/scrolled/Viewport"},
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [name, why] : cases)
    expected.push_back(AllOf(HasSubstr(fmt::format("/{} 「", name)), HasSubstr(why)));
  const std::string rows = Json(send("tree Misfits/scrolled").nodes).dump();
  EXPECT_THAT(send("misfits").misfits, UnorderedElementsAreArray(expected));
  // The list that was scrolled to see its last row is back where it was.
  EXPECT_EQ(Json(send("tree Misfits/scrolled").nodes).dump(), rows);
}

TEST_F(Misfits, AnOpenDropdownListIsABoxThatToastsStandBeside) {
  make("test/Misfits");
  send("tap Misfits/choice");
  Alert_Dec::Show("选好了");
  step();
  const std::string tree = Json(send("tree").nodes).dump();
  EXPECT_THAT(tree, HasSubstr("/choice/modal_box"));
  EXPECT_THAT(tree, HasSubstr("选好了"));
  EXPECT_THAT(toasts_over_boxes(), IsEmpty());
}

}  // namespace
}  // namespace yunxu
