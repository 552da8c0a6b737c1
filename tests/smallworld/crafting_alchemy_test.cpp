#include <deque>

#include "platform/core/random.h"
#include "smallworld/crafting/alchemy.h"
#include "smallworld/crafting/effect_gather.h"
#include "smallworld/crafting/gather_rules.h"
#include "smallworld/crafting_window.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AlchemyWindow : public CraftingWindow {
 protected:
  Ref<Alchemy> open() {
    send("open Alchemy");
    return Node::named("Alchemy").component<Alchemy>();
  }
  Ref<effect_gather> game() {
    return Node::named("Alchemy").find("effect_gather").component<effect_gather>();
  }

  static std::string herb(int index) {
    return fmt::format("Alchemy/Scroll View/Viewport/Content/#{}", index);
  }
  static std::string slot(int index) { return fmt::format("Alchemy/pos/slot_{}/#0", index); }

  /// Puts the herb of that list cell into every slot.
  void fill_with(int index) {
    for (int i = 0; i < 4; ++i) send("tap " + herb(index));
  }
  /// Taps the game's button with every cell of the row of that grade.
  Answer tap_on(int grade) {
    game()->receive_list.assign(20, grade);
    return send("tap effect_gather/effect/gather");
  }
  static const SeedEntry& last_pill() { return *SumSave::crt_seeds.seedList.back(); }
};

TEST_F(AlchemyWindow, HerbsGoIntoTheSlotsAndBackWhileTheListShowsWhatIsLeft) {
  give({{"牡丹皮", 3}, {"青蒿", 1}, {"天麻", 10}, {"下品噬心魔种", 5}});
  open();
  EXPECT_EQ(text("Alchemy/Scroll View"), "3\n1") << "herbs only";
  send("tap " + herb(0));
  send("tap " + herb(0));
  EXPECT_EQ(text(herb(0)), "1");
  EXPECT_THAT(send("tap " + herb(1)).toasts, IsEmpty());
  EXPECT_THAT(send("tap " + herb(1)).toasts, ElementsAre("当前材料不足"));
  EXPECT_FALSE(sees("Alchemy/Slider")) << "not before every slot is filled";
  send("tap " + herb(0));
  EXPECT_TRUE(sees("Alchemy/Slider"));
  EXPECT_EQ(text("Alchemy/Slider/info"), "可注灵天麻 0（Max:20)");
  EXPECT_THAT(send("tap " + herb(0)).toasts, ElementsAre("当前材料位已满"));
  // Three of A (weight 10) and one of B (weight 15): 30 to 15.
  send("tap Alchemy/offect/show_Success_rate");
  EXPECT_THAT(send("confirm").boxes,
              ElementsAre(Field(&Answer::Box::text, "天麻丸:获取概率 66.67%\n培元丹:获取概率 33.33%\n")));
  // Taking a herb back gives it to the list again and hides the slider.
  send("tap " + slot(1));
  EXPECT_EQ(text(herb(0)), "1");
  EXPECT_FALSE(sees("Alchemy/Slider"));
  EXPECT_THAT(send("tap Alchemy/confirm").toasts, ElementsAre("请选择所有材料"));
  EXPECT_EQ(held("牡丹皮"), 3) << "nothing is paid before the start";
}

TEST_F(AlchemyWindow, AGoodGameMakesAStrongPillAndTeachesItsFormulaWhichFillsTheSlotsNextTime) {
  give({{"牡丹皮", 12}, {"天麻", 30}});
  open();
  fill_with(0);
  send("set Alchemy/Slider 10");
  EXPECT_EQ(text("Alchemy/Slider/info"), "可注灵天麻 10（Max:20)");
  send("tap Alchemy/confirm");
  EXPECT_EQ(held("牡丹皮"), 8);
  EXPECT_EQ(held("天麻"), 20);
  ASSERT_TRUE(game()->running());
  // 10 of 20 天麻: five tries, and the time is 30 s and 5 s a try.
  EXPECT_EQ(text("effect_gather/effect/gather"), "采集(5次)");
  EXPECT_EQ(text("effect_gather/info_time"), "炼丹剩余时间55s");
  EXPECT_FALSE(attempt("tap Alchemy/confirm").ok) << "the game covers the window";
  EXPECT_THAT(tap_on(2).toasts, ElementsAre("注灵成功,获得极品值+1"));
  EXPECT_THAT(tap_on(1).toasts, IsEmpty());
  tap_on(3);
  tap_on(3);
  EXPECT_EQ(game()->success_Number, 5);
  const Answer ended = tap_on(0);
  EXPECT_EQ(text("effect_gather/effect/gather"), "注灵(0次)") << "the last row stays";
  EXPECT_THAT(ended.toasts, IsEmpty());
  const Answer reported = tap_on(3);
  EXPECT_THAT(reported.toasts, ElementsAre("本次炼丹结束", "获得 5 级丹方 天麻丸丹方", "获得丹药 天麻丸"));
  EXPECT_FALSE(sees("effect_gather"));
  // 5 points: level 50 of 30 to 120.
  EXPECT_EQ(last_pill().name, "天麻丸");
  EXPECT_EQ(last_pill().values.at(1), "75");
  EXPECT_EQ(SumSave::crt_pass.data_day_state.at(PassTask::pills_made), 1);

  reload();
  ASSERT_EQ(SumSave::crt_seeds.formulalist.size(), 1u);
  EXPECT_EQ(SumSave::crt_seeds.formulalist[0]->values, (Texts{"5", "牡丹皮 牡丹皮 牡丹皮 牡丹皮"}));
  ASSERT_EQ(SumSave::crt_seeds.seedList.size(), 1u);
  EXPECT_EQ(last_pill().values.at(1), "75");
  EXPECT_EQ(held("牡丹皮"), 8);

  // The formula fills the slots and locks them; its level counts as points, so 5 more make the best pill.
  open();
  send("set Alchemy/list 5级天麻丸丹方");
  send("set Alchemy/Slider 10");
  EXPECT_EQ(text(slot(3)), "1");
  EXPECT_THAT(send("tap " + herb(0)).toasts, ElementsAre("当前已锁定配方"));
  send("tap Alchemy/offect/show_Success_rate");
  EXPECT_THAT(send("confirm").boxes, ElementsAre(Field(&Answer::Box::text, "天麻丸:获取概率 100%\n")));
  EXPECT_THAT(send("tap Alchemy/confirm").toasts, IsEmpty());
  EXPECT_THAT(SumSave::crt_seeds.formulalist, IsEmpty()) << "used up at the start";
  for (const int grade : {3, 3, 2, 0, 0}) tap_on(grade);
  const Answer best = send("tap effect_gather/effect/gather");
  EXPECT_THAT(best.toasts, Contains("获得 10 级丹方 天麻丸丹方"));
  EXPECT_EQ(last_pill().values.at(1), "120");
  // The used formula is gone, and nothing is chosen: the herbs are free again.
  EXPECT_EQ(send("texts Alchemy/list").texts.at(0), "请选择配方");
  EXPECT_THAT(send("tap " + herb(0)).toasts, IsEmpty());
  EXPECT_EQ(saved("SELECT formula_value FROM mo_user_seed"), "天麻丸丹方,10,牡丹皮 牡丹皮 牡丹皮 牡丹皮");
}

/// Lays out the rows of the timing game: the draws from the grade pool take the cells of the next row, in
/// order, and every other draw (the marker's speed, the ember's, the main screen's news) its lowest value.
class RowsDrawn {
 public:
  RowsDrawn() {
    Random::replace([this](int64_t low, int64_t high) {
      if (low != 0 || high != count_of(pool_) || wanted_.empty()) return low;
      const auto at = std::ranges::find(pool_, wanted_.front());
      EXPECT_NE(at, pool_.end()) << "the pool has no more of grade " << wanted_.front();
      wanted_.pop_front();
      const int64_t drawn = at == pool_.end() ? 0 : at - pool_.begin();
      pool_.erase(pool_.begin() + drawn);
      return drawn;
    });
  }
  ~RowsDrawn() { Random::replace({}); }
  /// The next row drawn will be this one.
  void next(const std::vector<int>& row) {
    pool_ = gather_rules::grade_pool();
    wanted_.assign(row.begin(), row.end());
  }

 private:
  std::vector<int> pool_;
  std::deque<int> wanted_;
};

std::vector<int> row_of(std::initializer_list<int> first, int green_after) {
  std::vector<int> row(first);
  row.insert(row.end(), size_t(green_after), 1);
  return row;
}

TEST_F(AlchemyWindow, TheLegendNamesTheColoursThatTheRowHasAndTheTimeStaysInTheGamesBox) {
  give({{"苦参", 4}, {"天麻", 20}});
  open();
  fill_with(0);
  send("set Alchemy/Slider 20");
  const struct {
    std::vector<int> row;
    const char* legend;
  } rows[] = {
      {row_of({3, 2, 2, 2, 2}, 15), "游标停在黄格得1点，红格得2点，最多10点"},
      {row_of({2, 2}, 18), "游标停在黄格得1点，最多10点"},
      {row_of({0, 3}, 18), "游标停在红格得2点，最多10点"},
      {row_of({0, 0, 0}, 17), "这一排没有黄格和红格，停在哪里都不得分"},
  };
  RowsDrawn drawn;
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].legend);
    drawn.next(rows[i].row);
    // The start lays out the first row, and each tap the next.
    send(i == 0 ? "tap Alchemy/confirm" : "tap effect_gather/effect/gather");
    EXPECT_EQ(game()->receive_list, rows[i].row);
    EXPECT_EQ(text("effect_gather/effect/legend"), rows[i].legend);
  }
  // The countdown reads inside the game's box.
  Json::Array box, time;
  for (const Json& node : send("tree effect_gather").nodes) {
    if (node["path"].text().ends_with("effect_gather/effect")) box = node["rect"].array();
    if (node["path"].text().ends_with("effect_gather/info_time")) time = node["rect"].array();
  }
  ASSERT_EQ(box.size(), 4u);
  ASSERT_EQ(time.size(), 4u);
  EXPECT_THAT(text("effect_gather/info_time"), testing::StartsWith("炼丹剩余时间"));
  for (int edge : {0, 1}) {
    EXPECT_GE(time[edge].number(), box[edge].number());
    EXPECT_LE(time[edge].number() + time[edge + 2].number(), box[edge].number() + box[edge + 2].number());
  }
}

TEST_F(AlchemyWindow, AGameCutShortStillMakesThePillWithThePointsWonSoFar) {
  give({{"苦参", 8}});
  open();
  fill_with(0);
  send("tap Alchemy/confirm");
  EXPECT_EQ(text("effect_gather/effect/gather"), "采集(1次)") << "no 天麻, one try";
  // The pill is in the book from the start, so that quitting loses nothing.
  ASSERT_EQ(SumSave::crt_seeds.seedList.size(), 1u);
  EXPECT_EQ(last_pill().name, "凝神丹");
  EXPECT_EQ(last_pill().values.at(1), "3");
  tap_on(3);
  EXPECT_EQ(last_pill().values.at(1), "4") << "2 points, level 20 of 3 to 12";
  EXPECT_EQ(saved("SELECT user_value FROM mo_user_seed"),
            fmt::format("凝神丹,{},4", last_pill().values.at(0)));
  const Ref<effect_gather> playing = game();
  const Answer closed = send("tap offect_list/close_button");
  EXPECT_THAT(closed.toasts, ElementsAre("本次炼丹结束", "获得丹药 凝神丹"));
  EXPECT_FALSE(playing->running());
  EXPECT_EQ(SumSave::crt_seeds.seedList.size(), 1u);
  EXPECT_EQ(held("苦参"), 4);
  // Opened again, the window is ready for the next alchemy.
  open();
  EXPECT_FALSE(sees("effect_gather"));
  EXPECT_EQ(text(herb(0)), "4");
}

TEST_F(AlchemyWindow, TheCountdownEndsTheGameWithThePointsWon) {
  give({{"苦参", 4}, {"天麻", 20}});
  open();
  fill_with(0);
  send("set Alchemy/Slider 20");
  send("tap Alchemy/confirm");
  EXPECT_EQ(text("effect_gather/effect/gather"), "采集(10次)");
  EXPECT_EQ(text("effect_gather/info_time"), "炼丹剩余时间80s");
  tap_on(2);
  send("wait 79");
  EXPECT_TRUE(game()->running());
  EXPECT_EQ(text("effect_gather/info_time"), "炼丹剩余时间1s");
  const Answer ended = send("wait 1");
  EXPECT_THAT(ended.toasts, ElementsAre("本次炼丹结束", "获得丹药 凝神丹"));
  EXPECT_EQ(last_pill().values.at(1), "3") << "1 point: level 10 of 3 to 12";
}

TEST_F(AlchemyWindow, NothingIsPaidForAnAlchemyThatCannotBeMadeOrPaid) {
  give({{"葛根", 4}});
  SumSave::crt_seeds.Setformula({"无名丹方", {"3", "葛根 葛根 葛根 葛根"}});
  SumSave::crt_seeds.Setformula({"铁骨丹丹方", {"3", "葛根 葛根 无名草 葛根"}});
  open();
  fill_with(0);
  send("set Alchemy/Slider 5");
  EXPECT_THAT(send("tap Alchemy/confirm").toasts, ElementsAre("材料不足"));
  EXPECT_EQ(held("葛根"), 4);
  // A formula whose pill the seed table does not know is refused before anything is paid.
  send("set Alchemy/list 1");
  EXPECT_THAT(send("tap Alchemy/confirm").toasts, ElementsAre("这炉灵草炼不出丹药"));
  // A herb that has no seed row leaves its slot empty.
  send("set Alchemy/list 2");
  EXPECT_THAT(send("tap Alchemy/confirm").toasts, ElementsAre("请选择所有材料"));
  EXPECT_EQ(held("葛根"), 4);
  EXPECT_THAT(SumSave::crt_seeds.seedList, IsEmpty());
  EXPECT_EQ(SumSave::crt_seeds.formulalist.size(), 2u);
}

TEST_F(AlchemyWindow, AttributeBoxShowsEachPillTakenAgainstItsCap) {
  SumSave::crt_seeds.useList.add("天麻丸", {3, 210});
  open();
  send("tap Alchemy/Lottery_attribute");
  const Answer shown = send("confirm");
  ASSERT_EQ(shown.boxes.size(), 1u);
  EXPECT_EQ(shown.boxes[0].title, "丹药属性");
  EXPECT_THAT(shown.boxes[0].text, AllOf(HasSubstr("生命值 210(3/10)"), HasSubstr("物理攻击 0(0/10)")));
}

TEST_F(AlchemyWindow, PointsStopAtTenTheMarkerSweepsAndTheEmberDriftsUntilTheEnd) {
  give({{"苦参", 4}, {"天麻", 20}});
  open();
  fill_with(0);
  send("set Alchemy/Slider 20");
  send("tap Alchemy/confirm");
  const Node marker = Node::named("effect_gather").find("effect/show_interval/Slider");
  const Node ember = Node::named("effect_gather").find("effect/ember");
  const float ember_from = ember.position().x;
  const double marker_from = marker.number("value");
  send("wait 1");
  EXPECT_DOUBLE_EQ(marker.number("value") - marker_from, 120) << "2 a step on a new row";
  EXPECT_GT(ember.position().x, ember_from);
  for (int i = 0; i < 6; ++i) tap_on(3);
  EXPECT_EQ(game()->success_Number, 10);
  EXPECT_EQ(last_pill().values.at(1), "12");
  for (int i = 0; i < 4; ++i) tap_on(0);
  EXPECT_EQ(game()->LimitNumber, 0);
  // The marker keeps sweeping on the last row, and wraps at its end.
  for (int i = 0; i < 20 && marker.number("value") > 0; ++i) send("wait 1");
  EXPECT_LT(marker.number("value"), 720);
  const Answer ended = send("tap effect_gather/effect/gather");
  EXPECT_THAT(ended.toasts, ElementsAre("本次炼丹结束", "获得 10 级丹方 凝神丹丹方", "获得丹药 凝神丹"));
  EXPECT_EQ(last_pill().values.at(1), "12");
}

}  // namespace
}  // namespace yunxu
