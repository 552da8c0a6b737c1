#pragma once

#include "platform/core/date_time.h"

namespace yunxu {

inline constexpr int frames_per_second = 60;
/// The length of every frame: the game runs on one fixed step.
inline constexpr float frame_seconds = 1.f / frames_per_second;

/// The device's clock and the game's frame count.
class Clock {
 public:
  /// The device's local time.
  static DateTime now();
  /// Frames stepped since the program started.
  static int64_t frame();
  /// Seconds of game time since the program started.
  static double elapsed() { return static_cast<double>(frame()) / frames_per_second; }

  /// From now on the device's time is `time` plus the frames stepped, which makes a run repeatable.
  static void follow_frames_from(DateTime time);
  static bool follows_frames();
  /// Counts one frame; the engine's job.
  static void advance();
};

}  // namespace yunxu
