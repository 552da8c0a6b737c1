// The shared widget templates, looked up once by name.
#include "rules/rules/prefabs.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

// Compares the addresses of returned templates, so a lookup that built a new object each time
// would fail.
class Templates : public SceneTest {};

TEST_F(Templates, AreLookedUpOnceAndKeptEvenWhenMissing) {
  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  EXPECT_EQ(&Battle_Tool::Find_Prefabs("btn_item"), &button);
  EXPECT_EQ(button.path(), "Prefabs/prefab/btn_item");
  EXPECT_TRUE(button.instantiate(Node::tagged("MainCanvas")));

  const Prefab& missing = Battle_Tool::Find_Prefabs("no_such_item");
  EXPECT_FALSE(missing);
  EXPECT_EQ(&Battle_Tool::Find_Prefabs("no_such_item"), &missing);
  // Asked again after another name was stored, which must not move the earlier entry.
  EXPECT_EQ(&Battle_Tool::Find_Prefabs("btn_item"), &button);
}

}  // namespace
}  // namespace yunxu
