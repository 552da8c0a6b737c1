/*
 * Runs the timing game: a marker sweeps over a row of drawn grades, and a tap scores the cell
 * beneath it. `OpenEffect_Gather` resets the score, draws the first row and starts the countdown;
 * each tap spends a try and, while tries remain, draws a new row. The total goes up to the parent
 * node as it grows. The last tap, the countdown and a disabled node all end in `report`, where
 * `running_` lets only the first of them count.
 */
#include "smallworld/crafting/effect_gather.h"

#include "frame/ui/alert_dec.h"
#include "platform/core/random.h"
#include "rules/rules/prefabs.h"
#include "smallworld/crafting/buoy_move.h"
#include "smallworld/crafting/gather_rules.h"
#include "smallworld/crafting/refining_demonsinterval_item.h"

namespace yunxu {

YUNXU_COMPONENT(effect_gather);

namespace {

/// The marker's step per frame on a new row.
constexpr float row_speed = 2;
/// A tap speeds the marker up by 1 to 4.
constexpr int least_speedup = 1;
constexpr int most_speedup = 5;
/// Where the ember drifts over the furnace.
constexpr float ember_from = -260;
constexpr float ember_to = 260;

}  // namespace

void effect_gather::on_attach() {
  gather = Find<Button>("effect/gather");
  info_time = Find<Text>("info_time");
  info_number = Find<Text>("effect/gather/text");
  slider = Find<Slider>("effect/show_interval/Slider");
  crt_interval = Find("effect/show_interval/crt_interval");
  legend = Find<Text>("effect/legend");
  if (const Node spark = node().find("effect/ember")) ember = spark.component<buoy_move>();
}

void effect_gather::on_create() {
  on_click(gather, [this] { Refining_Gather(); });
}

void effect_gather::OpenEffect_Gather(int tries) {
  // The id is cleared as the old countdown is stopped, so an earlier game's timer cannot end the
  // new one.
  stop(std::exchange(countdown_task, 0));
  success_Number = 0;
  LimitNumber = tries;
  running_ = true;
  getlist();
  if (ember) ember->Move(ember_from, ember_to);
  countdown_task = start_routine(countdown(static_cast<float>(tries) * seconds_per_try + base_time));
}

void effect_gather::getlist() {
  interval_list = gather_rules::grade_pool();
  receive_list.clear();
  info_number.set_text("采集(" + to_text(LimitNumber) + "次)");
  ClearObject(crt_interval);
  const Prefab& cell = Battle_Tool::Find_Prefabs("RefiningDemonsinterval_item");
  for (int position = 0; position < gather_rules::row_length && !interval_list.empty(); ++position) {
    const int drawn = Random::range(0, count_of(interval_list));
    const int grade = interval_list[static_cast<std::size_t>(drawn)];
    if (const auto item = cell.instantiate<RefiningDemonsinterval_item>(crt_interval))
      item->show_color(position, grade);
    // The grade is recorded even if its cell could not be created, which keeps the list index
    // equal to the position under the marker.
    receive_list.push_back(grade);
    // Removing the drawn entry makes this a draw without replacement: a grade appears in a row no
    // more often than in the pool.
    interval_list.erase(interval_list.begin() + drawn);
  }
  legend.set_text(gather_rules::legend(receive_list));
  slider.set_maximum(gather_rules::marker_range);
  slider.set_value(0);
  slider_speed = row_speed;
}

void effect_gather::on_frame() {
  if (!running_) return;
  if (slider.value() >= slider.maximum()) {
    slider.set_value(0);
  } else {
    slider.set_value(slider.value() + slider_speed);
  }
}

void effect_gather::Refining_Gather() {
  if (!running_) return;
  slider_speed += static_cast<float>(Random::range(least_speedup, most_speedup));
  // The last try draws no new row, so the game stays open until one more tap, or the countdown,
  // closes it.
  if (LimitNumber <= 0) return Obtain_Other_Receive();
  --LimitNumber;
  const int cell = gather_rules::cell_under(static_cast<float>(slider.value()));
  // A marker beyond the last drawn cell reads as grade 0 instead of indexing past the list.
  const int grade = cell < count_of(receive_list) ? receive_list[static_cast<std::size_t>(cell)] : 0;
  if (const int points = gather_rules::points_for(grade); points > 0) {
    Alert_Dec::Show("注灵成功,获得极品值+" + to_text(points));
    success_Number = std::min(success_Number + points, gather_rules::most_points);
    // The parent receives the capped running total, not the points of this tap.
    node().call_ancestor(1, "Points_Won", success_Number);
  }
  info_number.set_text("注灵(" + to_text(LimitNumber) + "次)");
  if (LimitNumber > 0) getlist();
}

Routine effect_gather::countdown(float seconds) {
  for (float left = seconds; left > 0; left -= 1) {
    info_time.set_text("炼丹剩余时间" + to_text(left) + "s");
    co_await wait_seconds(1);
  }
  // Cleared before the game is ended, since `report` stops whatever task is recorded and would
  // otherwise stop the very routine that is calling it.
  countdown_task = 0;
  Obtain_Other_Receive();
}

void effect_gather::Obtain_Other_Receive() {
  // Reporting comes before hiding; when the deactivation then reaches `on_disable`, `running_` is
  // already false and the second report does nothing.
  report();
  node().set_active(false);
}

void effect_gather::on_disable() {
  // Closing the window ends the game as if its time had run out: what was paid for is made.
  report();
}

void effect_gather::report() {
  if (!running_) return;
  running_ = false;
  stop(std::exchange(countdown_task, 0));
  if (ember) ember->Gather();
  Alert_Dec::Show("本次炼丹结束");
  node().call_ancestor(1, "Confirm_Number", success_Number);
}

}  // namespace yunxu
