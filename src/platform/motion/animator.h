#pragma once

#include "platform/scene/component.h"

namespace yunxu {

/// Plays an `Animated` item on the game's clock: its `phase` runs from 0 to 1 over the `length` of its
/// current `state`, and the looks follow the phase. It starts over whenever the node is activated.
class Animator : public Component {
 public:
  /// Enters one of the item's QML states, which may give another `length`.
  void play(const std::string& state);
  /// The seconds that the current state lasts.
  float state_length() const { return length_; }

 protected:
  void on_attach() override { restart(); }
  void on_enable() override { restart(); }
  void on_frame() override;

 private:
  void restart();

  float length_ = 0;
  bool looping_ = false;
  int64_t frames_played_ = 0;
};

}  // namespace yunxu
