// What the check of every window counts as a text that does not fit, on one sample of each kind.
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

using Misfits = SceneTest;

TEST_F(Misfits, AreTheTextsCutShortOutOfTheirBoxOffTheScreenOrOverAnotherButNotThoseThatAListScrollsAway) {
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
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [name, why] : cases)
    expected.push_back(AllOf(HasSubstr(fmt::format("/{} 「", name)), HasSubstr(why)));
  EXPECT_THAT(send("misfits").misfits, UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace yunxu
