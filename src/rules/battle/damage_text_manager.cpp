#include "rules/battle/damage_text_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/clock.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

YUNXU_COMPONENT(DamageTextManager);
YUNXU_COMPONENT(DamageAnimiton);

namespace {

// A number drifts this far up and to its side over its life, in canvas units: enough to be seen to rise,
// little enough to stay in its row.
constexpr float rise = 8;
constexpr float side_drift = 6;
// Successive numbers of a fighter start this far to either side of it.
constexpr float side_step = 14;
// A row is as tall as a critical number, with the rise and a little air above it.
constexpr float row_height = 46;
constexpr float row_pitch = row_height + rise + 2;
// Above the titles, and between numbers of one row.
constexpr float row_gap = 4;
constexpr float number_gap = 10;
// How far a number may stand aside from its fighter in a row before it goes up to the next.
constexpr float near_enough = 120;
// Numbers stay whole this far inside the field's sides.
constexpr float edge = 14;
// A number's text is as wide as its font size for each Chinese character, and a little over half as wide for
// each digit: a measure on the safe side of the font's, which the field lays the numbers out by.
constexpr float digit_width = 0.62f;
constexpr float plate_margin = 8;
constexpr float line_spacing = 1.4f;

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color color) {
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float text_width(const std::string& text, float size) {
  float width = 0;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if ((code & 0xC0) == 0x80) continue;
    width += code >= 0xE0 ? size : digit_width * size;
  }
  return width;
}

}  // namespace

float contrast_ratio(Color a, Color b) {
  const float first = luminance(a) + 0.05f;
  const float second = luminance(b) + 0.05f;
  return std::max(first, second) / std::min(first, second);
}

bool DamageTextManager::is_critical(DamageEnum kind) {
  return kind == DamageEnum::暴击伤害 || kind == DamageEnum::暴击技能伤害 || kind == DamageEnum::命运一击;
}

void DamageTextManager::on_attach() {
  // A manager whose battle screen is being discarded (logging in again makes the new screen before the old
  // one is destroyed) gives way, or the shared manager would be gone once the old screen is.
  if (!Instance || !Instance->node().active()) Instance = this;
  damage_tips = Prefab("Prefabs/prefab/DamageTips");
  for (int i = 0; i < maxDamageTextNum; ++i) ReturnDamageTextToPool(make_number());
}

Node DamageTextManager::make_number() { return damage_tips.instantiate(node(), false); }

void DamageTextManager::ReturnDamageTextToPool(const Node& number) {
  if (!number) return;
  std::erase_if(shown, [&number](const Shown& each) { return each.number == number; });
  number.set_active(false);
  DamageTipsList.push_back(number);
}

void DamageTextManager::ShowDamageText(DamageEnum kind, const std::string& text, const Node& fighter,
                                       int offset) {
  if (DamageTipsList.size() <= 1) DamageTipsList.push_back(make_number());
  const Node number = DamageTipsList.front();
  DamageTipsList.pop_front();
  if (!number) return;
  const bool critical = is_critical(kind);
  const float size = critical ? critical_size : number_size;
  const std::string label = enum_name(kind) + text;

  // Over the fighter, to its side, whole on the field.
  const float half_room = std::max(0.f, node().size().x / 2 - edge);
  const float half_width = std::min(half_room, text_width(label, size) / 2 + plate_margin);
  const float lowest = -half_room + half_width;
  const float highest = half_room - half_width;
  const float wanted =
      std::clamp(fighter.position().x + side_step * static_cast<float>(offset), lowest, highest);
  const float reach = half_width + side_drift + number_gap / 2;

  // The lowest row with room for it near the fighter: where it covers no other number, moved aside no more
  // than it must. Failing that, the nearest room in any row; and when no row has room, the row whose numbers
  // in the way have shown longest, and those give way.
  std::erase_if(shown, [](const Shown& each) { return !each.number || !each.number.active_self(); });
  const auto free_at = [&](int row, float centre) {
    return std::ranges::none_of(shown, [&](const Shown& each) {
      return each.row == row && each.left < centre + reach && centre - reach < each.right;
    });
  };
  const auto nearest_room = [&](int row) -> std::optional<float> {
    std::vector<float> candidates{wanted};
    for (const Shown& each : shown) {
      if (each.row != row) continue;
      candidates.push_back(std::clamp(each.left - reach, lowest, highest));
      candidates.push_back(std::clamp(each.right + reach, lowest, highest));
    }
    std::optional<float> best;
    for (const float centre : candidates) {
      if (free_at(row, centre) && (!best || std::abs(centre - wanted) < std::abs(*best - wanted)))
        best = centre;
    }
    return best;
  };
  int row = -1;
  float centre = wanted;
  std::optional<float> anywhere;
  int anywhere_row = 0;
  for (int candidate = 0; candidate < rows && row < 0; ++candidate) {
    const std::optional<float> room = nearest_room(candidate);
    if (!room) continue;
    if (std::abs(*room - wanted) <= near_enough) {
      row = candidate;
      centre = *room;
    } else if (!anywhere || std::abs(*room - wanted) < std::abs(*anywhere - wanted)) {
      anywhere = room;
      anywhere_row = candidate;
    }
  }
  if (row < 0 && anywhere) {
    row = anywhere_row;
    centre = *anywhere;
  }
  if (row < 0) {
    const auto in_the_way = [&](const Shown& each, int candidate) {
      return each.row == candidate && each.left < wanted + reach && wanted - reach < each.right;
    };
    int64_t oldest = Clock::frame() + 1;
    for (int candidate = 0; candidate < rows; ++candidate) {
      int64_t newest = 0;
      for (const Shown& each : shown)
        if (in_the_way(each, candidate)) newest = std::max(newest, each.frame);
      if (newest < oldest) {
        oldest = newest;
        row = candidate;
      }
    }
    std::vector<Node> giving_way;
    for (const Shown& each : shown)
      if (in_the_way(each, row)) giving_way.push_back(each.number);
    for (const Node& each : giving_way) ReturnDamageTextToPool(each);
  }
  const float left = centre - reach;
  const float right = centre + reach;

  // The rows start just above the fighter's title.
  const Node title = fighter.find("base_info");
  const float base = title ? title.position().y + title.size().y / 2 + row_gap
                           : fighter.position().y + fighter.size().y / 2 + row_gap;
  number.move_to_front();
  number.set_active(true);
  // Sized here, by the measure the rows are laid out by, so that it is centred where it is placed: its text
  // reaches it only when it is next drawn.
  number.set_size({text_width(label, size), std::round(size * line_spacing)});
  number.set_position({centre, base + row_pitch * static_cast<float>(row) + row_height / 2});
  Text(number).set_text(label);
  Text(number).set_color(kind == DamageEnum::真实伤害   ? readlyColor
                         : kind == DamageEnum::治疗伤害 ? volleyColor
                                                        : normalColor);
  number.set("plate", plateColor);
  number.set("critical", critical);
  number.set("size", static_cast<double>(size));
  number.set_alpha(1);
  shown.push_back({number, row, left, right, Clock::frame()});
  auto animation = number.component<DamageAnimiton>();
  if (!animation) animation = number.add_component<DamageAnimiton>();
  animation->Start(offset);
}

void DamageAnimiton::Start(int offset) {
  doMoveVec3 = Vec2{side_drift * static_cast<float>(offset), rise} * (1 / DamageTextManager::life_seconds);
  frames = 0;
  isStart = true;
}

void DamageAnimiton::on_frame() {
  if (!isStart) return;
  node().set_position(node().position() + doMoveVec3 * frame_seconds);
  const float age = static_cast<float>(++frames) * frame_seconds;
  constexpr float fade = DamageTextManager::life_seconds - DamageTextManager::hold_seconds;
  node().set_alpha(age <= DamageTextManager::hold_seconds
                       ? 1
                       : std::max(0.f, 1 - (age - DamageTextManager::hold_seconds) / fade));
  constexpr int life_frames = static_cast<int>(frames_per_second * DamageTextManager::life_seconds);
  if (frames < life_frames) return;
  isStart = false;
  if (const auto manager = node().parent().component<DamageTextManager>())
    manager->ReturnDamageTextToPool(node());
  else
    node().set_active(false);
}

}  // namespace yunxu
