/*
 * Counts whole frames and derives the item's phase from the count, so rounding errors do not add
 * up.
 */
#include "platform/motion/animator.h"

#include "platform/scene/internal/node_data.h"

namespace yunxu {

YUNXU_COMPONENT(Animator);

void Animator::play(const std::string& state) {
  // The state is entered first, because restart reads the length and looping that it may change.
  if (node()) node().data()->item->setState(to_qt(state));
  restart();
}

void Animator::restart() {
  length_ = static_cast<float>(node().number("length"));
  looping_ = node().flag("looping");
  frames_played_ = 0;
  node().set("phase", 0.0);
}

void Animator::on_frame() {
  const int64_t frames = frames_for(length_);
  // Over 4 frames a loop gives 0.25, 0.5, 0.75 and 0, while a single run stays at 1.
  frames_played_ = looping_ ? (frames_played_ + 1) % frames : std::min(frames_played_ + 1, frames);
  node().set("phase", static_cast<double>(frames_played_) / static_cast<double>(frames));
}

}  // namespace yunxu
