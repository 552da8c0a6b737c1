#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "rules/battle/damage_model.h"

namespace yunxu {

/// The contrast of two opaque colours, from 1 to 21, by their relative luminance (as the web's accessibility
/// guidelines measure it: text reads well at 4.5 or more).
float contrast_ratio(Color a, Color b);

/// The floating numbers of the battle: made up front, reused, never destroyed. They show in rows above the
/// fighters' titles, in the node that carries the manager, and never on one another.
class DamageTextManager : public Component {
 public:
  /// Numbers made at start.
  static constexpr int maxDamageTextNum = 100;
  /// A number holds at full strength, then fades over the rest of its life.
  static constexpr float hold_seconds = 0.6f;
  static constexpr float life_seconds = 1;
  /// Rows of numbers above the titles, below the map's name.
  static constexpr int rows = 3;
  /// Font sizes: a critical blow stands out by its size and the gold edge of its plate.
  static constexpr float number_size = 28;
  static constexpr float critical_size = 32;

  /// Shows a blow's kind and damage over a fighter, to the side of `offset`, in the lowest row where it lies
  /// on no other number.
  void ShowDamageText(DamageEnum kind, const std::string& text, const Node& fighter, int offset);
  /// Hides a number and keeps it for the next blow.
  void ReturnDamageTextToPool(const Node& number);

  static bool is_critical(DamageEnum kind);

  static inline Ref<DamageTextManager> Instance;

  // Each kind keeps its hue, light enough to read at 4.5:1 or more on the plate. Relative luminance L of
  // each, and its contrast (L1 + 0.05) / (L2 + 0.05) with the plate:
  /// #0b1417, the ink of the theme's wells, opaque: L = 0.0063.
  Color plateColor{11 / 255.f, 20 / 255.f, 23 / 255.f, 1};
  /// Every kind but 2 and 3: #ff6b6b, the hue of pure red, lightened: L = 0.33, 6.7:1 (pure red: 4.7:1 on
  /// this plate, and about 3:1 where a lighter plate lets the bright field through).
  Color normalColor{1, 107 / 255.f, 107 / 255.f, 1};
  /// Kind 2 (治疗伤害): #ffeb04, L = 0.81, 15:1.
  Color volleyColor{1, 235 / 255.f, 4 / 255.f, 1};
  /// Kind 3 (真实伤害): #00ff00, L = 0.72, 13.6:1.
  Color readlyColor{0, 1, 0, 1};

 protected:
  void on_attach() override;

 private:
  Node make_number();

  /// A number on show: its row and the stretch of the field it covers over its life.
  struct Shown {
    Node number;
    int row = 0;
    float left = 0;
    float right = 0;
    int64_t frame = 0;
  };

  Prefab damage_tips;
  std::deque<Node> DamageTipsList;
  std::vector<Shown> shown;
};

/// One floating number's drift, hold and fade, after which it goes back to its manager.
class DamageAnimiton : public Component {
 public:
  void Start(int offset);

 protected:
  void on_frame() override;

 private:
  Vec2 doMoveVec3;
  int frames = 0;
  bool isStart = false;
};

}  // namespace yunxu
