// The warehouse: moving items between it and the bag, and buying places.
#include "bag_fixture.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the warehouse window, where the bag and the warehouse are shown as two lists with their
// own counts, capacities and prices. The fixture opens the window, and tests change the capacities
// directly through references into the saved pages. Moves are a tap on a tile and a press on the
// button; buying a place is a tap on a list's title and a confirmation. Bag places are paid in 魔丸
// and warehouse places in 灵气.
class Warehouse : public BagTest {
 protected:
  Warehouse() {
    open_window("panel_warehouse");
    send("confirm");
  }
  // Returns a reference, so a test can set the capacity or raise it while an offer is open. Page 0
  // belongs to the bag and page 1 to the warehouse.
  int& bag_places() { return SumSave::crt_resources.pages.at(0); }
  int& warehouse_places() { return SumSave::crt_resources.pages.at(1); }
};

TEST_F(Warehouse, ItemsMoveWithTheirLockWhileThereIsRoom) {
  const ItemPtr locked = give("寒玉剑", 7, 3, true);
  give("青竹剑", 2);
  // The constructor opened the window before these items existed, so it is opened again to show
  // them.
  open_window("panel_warehouse");
  send("tap panel_warehouse/Equipment/Viewport/Content/#0");
  send("press 存入");
  EXPECT_THAT(SumSave::crt_house, ElementsAre(locked));
  EXPECT_EQ(text("panel_warehouse/Warehouse/Warehouse_quantity"), "1/60");
  EXPECT_EQ(text("panel_warehouse/Equipment/Equipment_quantity"), "1/120");

  // The bag holds one item, so a single place makes it full. The warehouse is filled the same way
  // below.
  bag_places() = 1;
  send("tap panel_warehouse/Warehouse/Viewport/Content/#0");
  EXPECT_THAT(send("press 取出").toasts, ElementsAre("背包已满，无法放入"));
  warehouse_places() = 1;
  send("tap panel_warehouse/Equipment/Viewport/Content/#0");
  EXPECT_THAT(send("press 存入").toasts, ElementsAre("仓库已满，无法放入"));
  // Neither refused move may lose or copy an item: the warehouse still holds just the first sword.
  EXPECT_THAT(names(SumSave::crt_house), ElementsAre("寒玉剑"));

  bag_places() = 120;
  warehouse_places() = 60;
  // The restart loads new objects, so the pointer cannot be compared afterwards; the item's stored
  // text is kept to compare instead.
  const std::string stored = locked->User_value;
  restart();
  EXPECT_THAT(texts_of(SumSave::crt_house), ElementsAre(stored));
  EXPECT_THAT(names(SumSave::crt_bag), ElementsAre("青竹剑"));
}

// The price grows with the places already owned, but not by a fixed step: the bag asks 10 at 120
// places and 20 at 121, yet 200 at 150, where steps of 10 would give 310.
TEST_F(Warehouse, APlaceTheWalletCannotPayIsNeitherBoughtNorMentioned) {
  struct Case {
    const char* list;
    currency_unit unit;
    int places;
    int64_t price;
    std::string offer;
  };
  const Case cases[] = {
      {"Equipment", currency_unit::魔丸, 120, 10, "扩容背包和材料包\n消耗魔丸 * 10"},
      {"Equipment", currency_unit::魔丸, 150, 200, "扩容背包和材料包\n消耗魔丸 * 200"},
      {"Warehouse", currency_unit::灵气, 60, 500, "扩容仓库\n消耗灵气 * 500"},
      {"Warehouse", currency_unit::灵气, 120, 20000, "扩容仓库\n消耗灵气 * 20000"},
  };
  for (const Case& c : cases) {
    int& places = c.unit == currency_unit::魔丸 ? bag_places() : warehouse_places();
    places = c.places;
    // Leaves the wallet one unit short. pay_in sets the balance, so nothing is left over from the
    // earlier case in the same currency.
    pay_in(c.unit, c.price - 1);
    send(fmt::format("tap panel_warehouse/{0}/{0}_title", c.list));
    const auto answer = send("confirm");
    // The box is read by index next, so a missing offer has to end the test here.
    ASSERT_EQ(answer.boxes.size(), 1u) << c.offer;
    EXPECT_EQ(answer.boxes[0].text, c.offer);
    // The refusal is silent: no toast says that the money is short.
    EXPECT_THAT(answer.toasts, IsEmpty()) << c.offer;
    EXPECT_EQ(places, c.places) << c.offer;
    EXPECT_EQ(held(c.unit), c.price - 1) << c.offer;
  }
}

TEST_F(Warehouse, APlaceIsPaidAndItsPriceAndCeilingAskedAgainOnConfirmation) {
  // Enough for the first offer of 10 and for the second of 20, but not for both, so the 5 left at
  // the end shows that only the later price was charged.
  pay_in(currency_unit::魔丸, 25);
  pay_in(currency_unit::灵气, 500);
  send("tap panel_warehouse/Equipment/Equipment_title");
  // A place bought meanwhile raises the price, which is offered again.
  ++bag_places();
  const auto again = send("confirm");
  // Box 0 is the offer already open, and box 1 the new one for 121 places at 20.
  EXPECT_EQ(again.boxes.at(1).text, "扩容背包和材料包\n消耗魔丸 * 20");
  EXPECT_THAT(again.toasts, ElementsAre("扩容成功"));
  EXPECT_EQ(held(currency_unit::魔丸), 5);
  // The 120 at the start, one added by hand and one bought.
  EXPECT_EQ(bag_places(), 122);

  send("tap panel_warehouse/Warehouse/Warehouse_title");
  EXPECT_THAT(send("confirm").toasts, ElementsAre("扩容成功"));
  EXPECT_EQ(held(currency_unit::灵气), 0);
  restart();
  EXPECT_THAT(SumSave::crt_resources.pages, testing::ElementsAre(122, 61, 0, 0, 0));

  // One place below the ceiling an offer is still made. Raising the count while it is open means
  // the confirmation finds the bag at its limit and charges nothing.
  bag_places() = SumSave::limit(Limit::bag_capacity) - 1;
  pay_in(currency_unit::魔丸, 1000);
  open_window("panel_warehouse");
  send("tap panel_warehouse/Equipment/Equipment_title");
  ++bag_places();
  EXPECT_THAT(send("confirm").toasts, ElementsAre("背包扩容已满"));
  EXPECT_EQ(held(currency_unit::魔丸), 1000);
  // At the ceiling the title answers with the toast at once, with no offer to confirm.
  EXPECT_THAT(send("tap panel_warehouse/Equipment/Equipment_title").toasts, ElementsAre("背包扩容已满"));
}

}  // namespace
}  // namespace yunxu
