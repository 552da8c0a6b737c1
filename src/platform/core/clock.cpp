/*
 * Counts frames and tells the time, from the system or, once an origin is set, from the frames
 * alone.
 */
#include "platform/core/clock.h"

#include <ctime>

namespace yunxu {
namespace {

int64_t frames = 0;
int64_t origin_frame = 0;
std::optional<DateTime> origin;

}  // namespace

DateTime Clock::now() {
  // Only whole seconds count: 150 frames after the origin add 2.
  if (origin) return *origin + (frames - origin_frame) / frames_per_second;
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  // Adding the zone's offset turns UTC seconds into local wall time.
  return DateTime::from_seconds(utc + local.tm_gmtoff);
}

int64_t Clock::frame() { return frames; }

void Clock::follow_frames_from(DateTime time) {
  origin = time;
  origin_frame = frames;
}

bool Clock::follows_frames() { return origin.has_value(); }
void Clock::advance() { ++frames; }

}  // namespace yunxu
