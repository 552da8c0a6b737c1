#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "rules/battle/damage_model.h"

namespace yunxu {

/// The floating numbers of the battle: made up front, reused, never destroyed. They float in front of the
/// fighters, in the node that carries the manager.
class DamageTextManager : public Component {
 public:
  /// Numbers made at start.
  static constexpr int maxDamageTextNum = 100;

  /// Shows a blow's kind and damage rising from a fighter, drifting to the side of `offset`. Numbers that a
  /// fighter takes in the same moment rise one above the other rather than on top of one another.
  void ShowDamageText(DamageEnum kind, const std::string& text, const Node& fighter, int offset);
  /// Hides a number and keeps it for the next blow.
  void ReturnDamageTextToPool(const Node& number);

  static inline Ref<DamageTextManager> Instance;

  Color normalColor{1, 0, 0, 1};
  Color volleyColor{1, 235 / 255.f, 4 / 255.f, 1};
  Color readlyColor{0, 1, 0, 1};

 protected:
  void on_attach() override;

 private:
  Node make_number();
  /// How many lines above the fighter a number that it takes now starts.
  int line_for(const Node& fighter);

  /// The last number that a fighter took: when, and on which line.
  struct LastNumber {
    Node fighter;
    int64_t frame = 0;
    int line = 0;
  };

  Prefab damage_tips;
  std::deque<Node> DamageTipsList;
  std::vector<LastNumber> last_numbers;
};

/// One floating number's drift and fade.
class DamageAnimiton : public Component {
 public:
  void Start(int offset);

 protected:
  void on_frame() override;

 private:
  Vec2 doMoveVec3;
  bool isStart = false;
};

}  // namespace yunxu
