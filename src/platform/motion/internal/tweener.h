/*
 * Keeps the running tweens in one shared list, which step advances by a frame at a time.
 */
#pragma once

#include "platform/motion/tween.h"

namespace yunxu {

/// The running tweens.
class Tweener {
 public:
  enum class Kind { move, fade };
  struct Tween {
    Node node;
    Kind kind;
    Vec2 from;
    // A fade uses only x of both ends, for the opacity.
    Vec2 to;
    int64_t frames;
    // May be empty. It is dropped uncalled when the tween is cancelled or replaced.
    std::function<void()> on_complete;
    int64_t frames_done = 0;
  };

  static Tweener& get();

  void start(Tween tween);
  void cancel(const Node& node);
  void step();
  void clear() { tweens_.clear(); }
  int count() const { return count_of(tweens_); }

 private:
  std::vector<Tween> tweens_;
};

}  // namespace yunxu
