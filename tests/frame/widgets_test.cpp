#include "frame/ui/btn_item.h"
#include "frame/ui/info_item.h"
#include "frame/ui/material_item.h"
#include "frame/ui/panel_base.h"
#include "frame/ui/panel_list.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A panel that shows a tab row, a grid of cells and rows of two texts, as the feature panels do.
class gallery : public Panel_Base {
 public:
  void Initialize() override {
    const Node tabs = Find("tabs/Viewport/Content");
    for (int i = 0; i < 12; ++i) {
      const auto tab = Prefab("Prefabs/prefab/btn_item").instantiate<btn_item>(tabs);
      tab->Show(i, i == 11 ? std::string("一键出售全部") : fmt::format("第{}页", i + 1));
      on_click(tab->node(), [this, tab] { choose(tab->index); });
      this->tabs.push_back(tab);
    }
    const std::vector<NamedCount> held{{"灵珠", 0}, {"历练", 12345}, {"无图之物", 123456789}};
    for (const NamedCount& material : held) {
      const auto cell = Prefab("Prefabs/prefab/material_item").instantiate<material_item>(Find("cells"));
      cell->Init(material);
      on_click(cell->node(), [this, cell] { chosen.push_back(cell->GetItemData().first); });
    }
    Prefab("Prefabs/prefab/info_item")
        .instantiate<info_item>(Find("rows/Viewport/Content"))
        ->Show(Panel_List::panel_bag, 7);
    on_click(Find("open_sheet"), [this] { Find("sheet").component<Panel_Base>()->Show(); });
  }

  void choose(int index) {
    for (const auto& tab : tabs) tab->Selected(tab->index == index);
    chosen.push_back(to_text(index));
  }

  std::vector<Ref<btn_item>> tabs;
  Texts chosen;
};
YUNXU_COMPONENT(gallery);

class Widgets : public SceneTest {
 protected:
  Widgets() {
    step();
    // A thing without a picture is logged once, when its cell is filled.
    EXPECT_THAT(news().log, ElementsAre("图片名: 无图之物在图集中找不到!"));
  }

  Node panel = make("test/Widgets");
  Ref<gallery> shown = panel.component<gallery>();
};

TEST_F(Widgets, TabsCellsAndRowsAnswerTapsAndShowTheirValues) {
  send("tap Widgets/tabs/Viewport/Content/#11");
  send("press 第2页");
  EXPECT_THAT(shown->chosen, ElementsAre("11", "1"));
  EXPECT_TRUE(shown->tabs[1]->Active());
  EXPECT_FALSE(shown->tabs[11]->Active());
  EXPECT_TRUE(shown->tabs[1]->node().flag("selected"));

  // The first cell holds none, so it shows no count; the last has no picture yet, so it shows its name.
  EXPECT_EQ(text("Widgets/cells"), "1.23万\n无图之物\n1.23亿");
  send("tap Widgets/cells/#2");
  EXPECT_EQ(shown->chosen.back(), "无图之物");
  EXPECT_EQ(text("Widgets/rows"), "panel_bag\n7");
}

TEST_F(Widgets, PanelButtonOpensItsPanelAndAMaskClosesItsOwn) {
  send("tap Widgets/retreat");
  EXPECT_TRUE(sees("Panel_Screensaver"));
  // The driver closes the overlay before it taps.
  send("tap Widgets/open_sheet");
  EXPECT_FALSE(sees("Panel_Screensaver"));
  EXPECT_THAT(attempt("tap Widgets/retreat").error, HasSubstr("lands on"));
  send("tap sheet/Mask");
  EXPECT_FALSE(sees("sheet"));
  // A panel that is no member of Panel_List opens by its name.
  send("tap Widgets/sample");
  send("tap panel_sample/close_button");
  EXPECT_FALSE(sees("panel_sample"));
  EXPECT_TRUE(sees("Widgets"));
}

}  // namespace

}  // namespace yunxu
