// The stages of an achievement: what its row and card say, and the claim of the next stage.
#pragma once

#include "data/records/achievements.h"

namespace yunxu::achievements {

/// A stage's reward, "kind a b".
struct StageReward {
  enum Kind : int { attribute = 1, item, pearls, demon_pills };

  /// None for a text of another form, or a kind that the book cannot pay.
  static std::optional<StageReward> read(const std::string& text);
  /// What it gave, as the card lists a claimed stage: "物理攻击+30", "命运金币X2". Empty for no reward.
  std::string gave() const;
  /// The material that kinds 2 to 4 put into the bag.
  std::string material() const;

  int kind = 0;  ///< 0 or less gives nothing.
  std::string a;
  int b = 0;
};

/// The row of an achievement: its stage's title and the progress toward it.
std::string row_text(const db_achievement_VO& row, const user_achievement_vo& record);

/// Where a row stands, in the numbers that its text shows: the progress toward the stage it works on.
struct RowStage {
  int64_t progress = 0;
  /// The threshold of that stage; once every stage is claimed, the last one.
  int64_t goal = 0;
  /// The stage it works on, from 1; once every stage is claimed, the last.
  int stage = 0;
  int stages = 0;
  bool finished = false;

  /// How full its bar is, from 0 to 1: full once every stage is claimed.
  double fraction() const;
  /// "阶段 2/5".
  std::string label() const;
};
RowStage row_stage(const db_achievement_VO& row, const user_achievement_vo& record);

/// How far a group of the book has come: its stages claimed of all, its rows with a stage to claim, and its
/// rows with every stage claimed.
struct GroupStanding {
  int claimed = 0;
  int stages = 0;
  int ready = 0;
  int finished = 0;
  int rows = 0;
  /// Each row's state in table order: "finished", "ready", or "" while its stage is under way.
  Texts marks;
};
GroupStanding group_standing(Achieve_Type group, const user_achievement_vo& record);
/// Whether the next stage's threshold is reached, so that the stage waits to be claimed.
bool stage_ready(const db_achievement_VO& row, const user_achievement_vo& record);
/// The card: the group and the counter, the stages claimed and what they gave, and the next stage.
std::string card_text(const db_achievement_VO& row, const user_achievement_vo& record);

struct Claim {
  bool claimed = false;
  /// What the player is told; empty for nothing.
  std::string toast;
};
/// Claims the next stage when its threshold is reached, queues the record and pays the reward.
Claim claim(const db_achievement_VO& row, user_achievement_vo& record);

/// The two counters that the book keeps itself: the hero's level and the number of owned skills.
void count_level_and_skills();

}  // namespace yunxu::achievements
