#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/clock.h"

namespace yunxu {

/// Keeps the game's frames in step with real time: 60 a second, on whatever timer calls it. After a stall,
/// at most `most_catch_up` frames are made up; the rest of the stall is skipped, not owed.
class FramePacer {
 public:
  static constexpr int64_t most_catch_up = 3 * frames_per_second;

  /// How many frames to step now, `milliseconds` after the first call.
  int64_t frames_due(int64_t milliseconds) {
    const int64_t due = milliseconds * frames_per_second / 1000;
    const int64_t owed = std::clamp<int64_t>(due - done_, 0, most_catch_up);
    done_ = std::max(done_, due);
    return owed;
  }

 private:
  int64_t done_ = 0;
};

}  // namespace yunxu
