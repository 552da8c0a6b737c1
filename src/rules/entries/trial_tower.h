#pragma once

#include "data/records/map.h"
#include "data/records/rankings.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The windows of the tower's ranking: the trial tower and the endless abyss show the zone's tower ranking
/// and the player's floor, from hero level 40.
class Tower_Ranking : public Panel_Base {
 public:
  static constexpr int open_level = 40;

  void Initialize() override;
  void Show() override;
  /// The player's recorded floor.
  int64_t floor() const { return user.value; }

 protected:
  /// The toast of the level gate.
  virtual std::string locked_text() const = 0;
  virtual void challenge() = 0;
  /// Pays the ticket of the first map of a kind; a map that cannot be paid for shows which ticket is missing.
  const user_map_vo* pay_ticket(int map_type);

  Button up_map;
  Node crt;
  Text base_info;
  mo_world_boss_rank::Entry user;
};

/// The trial tower: each challenge climbs from the floor after the recorded one.
class Trial_Tower : public Tower_Ranking {
 protected:
  std::string locked_text() const override { return "试炼塔开启等级为40级"; }
  void challenge() override;
};

/// The endless abyss: its challenge enters the abyss map, whose waves never end.
class Endless_Battle : public Tower_Ranking {
 protected:
  std::string locked_text() const override { return "无尽深渊开启等级为40级"; }
  void challenge() override;
};

}  // namespace yunxu
