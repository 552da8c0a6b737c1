#pragma once

#include "frame/ui/panel_base.h"
#include "rewards/accumulated/accumulated_tiers.h"

namespace yunxu {

/// The tiers of one accumulated-reward track, each paid once the player's count reaches its need.
class Panel_Accumulatedrewards : public Panel_Base {
 public:
  static constexpr int pass_track = accumulated::pass_track;
  static constexpr int sign_in_track = accumulated::sign_in_track;

  void Initialize() override;
  /// Shows a track: its title, the player's count and its tiers.
  void Init(int track);
  void GetList(int track);
  /// Claims a tier of the track shown.
  void Reward(int index);

  int track() const { return type; }

 protected:
  void on_attach() override;

 private:
  int type = 0;
  Node list;
  Text title;
  Text count;
};

/// One tier: its need, its reward cells and, until it is claimed, its claim button.
class reward_item : public Base_Mono {
 public:
  static constexpr int levels_to_window = 5;

  void Init(int position, const db_Accumulatedrewards_vo::Tier& tier, bool exist, int track);
  /// Asks the window to claim this tier.
  void Reward();

 private:
  int index = 0;
};

}  // namespace yunxu
