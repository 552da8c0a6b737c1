#include "rules/battle/damage_text_manager.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/motion/tween.h"
#include "platform/widgets/widgets.h"

namespace yunxu {

YUNXU_COMPONENT(DamageTextManager);
YUNXU_COMPONENT(DamageAnimiton);

namespace {

constexpr float fade_seconds = 1;
// Canvas units a second.
constexpr float drift = 60;
// Numbers that a fighter takes within these frames of each other are stacked a line apart, at most this
// many, each below the last: over the figure, on their plates, rather than up over the fighter's title.
constexpr int64_t same_moment_frames = 12;
constexpr int stacked_lines = 3;
constexpr float line_height = 46;
// A number starts at the head of the fighter's figure rather than on its middle, and rises off it; low
// enough that it has mostly faded by the time it reaches the title above the figure.
constexpr float head_height = 60;

}  // namespace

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
  number.set_active(false);
  DamageTipsList.push_back(number);
}

void DamageTextManager::ShowDamageText(DamageEnum kind, const std::string& text, const Node& fighter,
                                       int offset) {
  if (DamageTipsList.size() <= 1) DamageTipsList.push_back(make_number());
  const Node number = DamageTipsList.front();
  DamageTipsList.pop_front();
  if (!number) return;
  const Color color = kind == DamageEnum::真实伤害   ? readlyColor
                      : kind == DamageEnum::治疗伤害 ? volleyColor
                                                     : normalColor;
  number.move_to_front();
  number.set_active(true);
  number.set_position(fighter.position() +
                      Vec2{0, head_height - line_height * static_cast<float>(line_for(fighter))});
  Text(number).set_text(enum_name(kind) + text);
  Text(number).set_color(color);
  number.set_alpha(1);
  auto animation = number.component<DamageAnimiton>();
  if (!animation) animation = number.add_component<DamageAnimiton>();
  animation->Start(offset);
  tween::fade(number, 0, fade_seconds, while_alive([this, number] { ReturnDamageTextToPool(number); }));
}

int DamageTextManager::line_for(const Node& fighter) {
  const int64_t now = Clock::frame();
  std::erase_if(last_numbers, [now](const LastNumber& last) {
    return !last.fighter || now - last.frame > same_moment_frames;
  });
  const auto last = std::ranges::find(last_numbers, fighter, &LastNumber::fighter);
  if (last == last_numbers.end()) {
    last_numbers.push_back({fighter, now, 0});
    return 0;
  }
  last->frame = now;
  last->line = (last->line + 1) % stacked_lines;
  return last->line;
}

void DamageAnimiton::Start(int offset) {
  doMoveVec3 = {drift * static_cast<float>(offset), drift};
  isStart = true;
}

void DamageAnimiton::on_frame() {
  if (!isStart) return;
  node().set_position(node().position() + doMoveVec3 * frame_seconds);
}

}  // namespace yunxu
