#pragma once

#include "frame/ui/base_mono.h"

namespace yunxu {

class buoy_move;

/// The timing game that decides how good a pill is. A marker sweeps over a row of coloured cells; each tap
/// uses a try and scores by the cell under the marker. When the tries or the time run out, or the window is
/// closed, it reports its points to its parent ("Confirm_Number") and hides. It also tells the parent of
/// every point as it is won ("Points_Won"), so that a game cut short keeps them.
class effect_gather : public Base_Mono {
 public:
  static constexpr float base_time = 30;
  static constexpr int base_number = 5;
  /// Seconds of play that each try adds to the base time.
  static constexpr float seconds_per_try = 5;

  /// Starts a game of that many tries. Show the game first.
  void OpenEffect_Gather(int tries);
  /// The player's tap.
  void Refining_Gather();
  bool running() const { return running_; }

  int LimitNumber = base_number;
  int success_Number = 0;
  std::vector<int> receive_list;
  std::vector<int> interval_list;
  float slider_speed = 1;

 protected:
  void on_attach() override;
  void on_create() override;
  void on_frame() override;
  void on_disable() override;

 private:
  void getlist();
  Routine countdown(float seconds);
  void Obtain_Other_Receive();
  void report();

  bool running_ = false;
  Slider slider;
  Button gather;
  Text info_time;
  Text info_number;
  /// What the cells of the row score.
  Text legend;
  Node crt_interval;
  Ref<buoy_move> ember;
  TaskId countdown_task = 0;
};

}  // namespace yunxu
