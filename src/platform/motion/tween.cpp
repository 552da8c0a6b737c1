/*
 * Moves and fades nodes over a number of frames, fast at first and slowing toward the target.
 * tween::move and tween::fade take the node's present value as the start, and step writes the next
 * value each frame. A node has at most one tween of each kind, so a new one replaces the old.
 */
#include "platform/core/log.h"
#include "platform/motion/internal/tweener.h"
#include "platform/scene/routine.h"

namespace yunxu {

Tweener& Tweener::get() {
  static Tweener tweener;
  return tweener;
}

void Tweener::start(Tween tween) {
  std::erase_if(tweens_,
                [&](const Tween& other) { return other.kind == tween.kind && other.node == tween.node; });
  tweens_.push_back(std::move(tween));
}

// Drops both the move and the fade of the node, leaving it where they had brought it.
void Tweener::cancel(const Node& node) {
  std::erase_if(tweens_, [&](const Tween& tween) { return tween.node == node; });
}

void Tweener::step() {
  std::vector<std::function<void()>> completed;
  for (Tween& tween : tweens_) {
    if (!tween.node) continue;
    // The share of time left is squared: halfway through, 0.5 becomes 0.25, so a quarter of the
    // way remains. On the last frame it is 0, and the value is exactly the target.
    const float left = 1 - static_cast<float>(++tween.frames_done) / static_cast<float>(tween.frames);
    const Vec2 value = lerp(tween.to, tween.from, left * left);
    tween.kind == Kind::move ? tween.node.set_position(value) : tween.node.set_alpha(value.x);
    if (tween.frames_done == tween.frames && tween.on_complete)
      completed.push_back(std::move(tween.on_complete));
  }
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.node || tween.frames_done == tween.frames; });
  // Runs after the loop and the erase, because an action may start or cancel tweens and so change
  // the list.
  for (const auto& action : completed) run_guarded(action);
}

void tween::move(const Node& node, Vec2 position, float seconds, std::function<void()> on_complete) {
  Tweener::get().start(
      {node, Tweener::Kind::move, node.position(), position, frames_for(seconds), std::move(on_complete)});
}

void tween::fade(const Node& node, float alpha, float seconds, std::function<void()> on_complete) {
  Tweener::get().start(
      {node, Tweener::Kind::fade, {node.alpha()}, {alpha}, frames_for(seconds), std::move(on_complete)});
}

void tween::cancel(const Node& node) { Tweener::get().cancel(node); }

}  // namespace yunxu
