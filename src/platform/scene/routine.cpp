#include "platform/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace yunxu {

void Routine::promise_type::unhandled_exception() {
  run_guarded([] { throw; });
}

void Wait::await_suspend(Routine::Handle routine) const {
  routine.promise().due_frame = Clock::frame() + frames;
}

int64_t frames_for(float seconds) {
  // 0.1f is a hair more than a tenth; the slack keeps it at six frames.
  constexpr double slack = 1e-3;
  return std::max(1, truncate<int>(std::ceil(static_cast<double>(seconds) * frames_per_second - slack)));
}

}  // namespace yunxu
