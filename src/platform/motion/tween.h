// Values that ease to a goal over a time. A tween ends silently when its node is destroyed, and a new move
// or fade of a node takes over from the one that is running.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace yunxu::tween {

void move(const Node& node, Vec2 position, float seconds, std::function<void()> on_complete = {});
void fade(const Node& node, float alpha, float seconds, std::function<void()> on_complete = {});
/// Stops the node's tweens where they are, without their completion callbacks.
void cancel(const Node& node);

}  // namespace yunxu::tween
