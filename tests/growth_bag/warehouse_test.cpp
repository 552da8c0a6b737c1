// The warehouse: moving items between it and the bag, and buying places.
#include "bag_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Warehouse : public BagTest {
 protected:
  Warehouse() {
    open_window("panel_warehouse");
    send("confirm");
  }
  int& bag_places() { return SumSave::crt_resources.pages.at(0); }
  int& warehouse_places() { return SumSave::crt_resources.pages.at(1); }
};

TEST_F(Warehouse, ItemsMoveWithTheirLockWhileThereIsRoom) {
  const ItemPtr locked = give("寒玉剑", 7, 3, true);
  give("青竹剑", 2);
  open_window("panel_warehouse");
  send("tap panel_warehouse/Equipment/Viewport/Content/#0");
  send("press 存入");
  EXPECT_THAT(SumSave::crt_house, ElementsAre(locked));
  EXPECT_EQ(text("panel_warehouse/Warehouse/Warehouse_quantity"), "1/60");
  EXPECT_EQ(text("panel_warehouse/Equipment/Equipment_quantity"), "1/120");

  bag_places() = 1;
  send("tap panel_warehouse/Warehouse/Viewport/Content/#0");
  EXPECT_THAT(send("press 取出").toasts, ElementsAre("背包已满，无法放入"));
  warehouse_places() = 1;
  send("tap panel_warehouse/Equipment/Viewport/Content/#0");
  EXPECT_THAT(send("press 存入").toasts, ElementsAre("仓库已满，无法放入"));
  EXPECT_THAT(names(SumSave::crt_house), ElementsAre("寒玉剑"));

  bag_places() = 120;
  warehouse_places() = 60;
  const std::string stored = locked->User_value;
  restart();
  EXPECT_THAT(texts_of(SumSave::crt_house), ElementsAre(stored));
  EXPECT_THAT(names(SumSave::crt_bag), ElementsAre("青竹剑"));
}

TEST_F(Warehouse, APlaceIsPaidAndItsPriceAndCeilingAskedAgainOnConfirmation) {
  send("tap panel_warehouse/Equipment/Equipment_title");
  const auto offer = send("confirm");
  EXPECT_EQ(offer.boxes.at(0).text, "扩容背包和材料包\n消耗魔丸 * 10");
  EXPECT_THAT(offer.toasts, ElementsAre("魔丸不足 10"));
  EXPECT_EQ(bag_places(), 120);

  pay_in(currency_unit::魔丸, 25);
  pay_in(currency_unit::灵气, 500);
  send("tap panel_warehouse/Equipment/Equipment_title");
  // A place bought meanwhile raises the price, which is offered again.
  ++bag_places();
  const auto again = send("confirm");
  EXPECT_EQ(again.boxes.at(1).text, "扩容背包和材料包\n消耗魔丸 * 20");
  EXPECT_THAT(again.toasts, ElementsAre("扩容成功"));
  EXPECT_EQ(held(currency_unit::魔丸), 5);
  EXPECT_EQ(bag_places(), 122);

  send("tap panel_warehouse/Warehouse/Warehouse_title");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("扩容成功"));
  EXPECT_EQ(held(currency_unit::灵气), 0);
  restart();
  EXPECT_THAT(SumSave::crt_resources.pages, testing::ElementsAre(122, 61, 0, 0, 0));

  bag_places() = SumSave::limit(Limit::bag_capacity) - 1;
  pay_in(currency_unit::魔丸, 1000);
  open_window("panel_warehouse");
  send("tap panel_warehouse/Equipment/Equipment_title");
  ++bag_places();
  EXPECT_THAT(send("confirm").toasts, ElementsAre("背包扩容已满"));
  EXPECT_EQ(held(currency_unit::魔丸), 1000);
  EXPECT_THAT(send("tap panel_warehouse/Equipment/Equipment_title").toasts, ElementsAre("背包扩容已满"));
}

}  // namespace
}  // namespace yunxu
