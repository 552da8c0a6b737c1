#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace yunxu {

/// A timed routine: a coroutine that a component starts and the frame loop resumes.
///
///   Routine Door::close_later() {
///     co_await wait_seconds(2);
///     node().set_active(false);
///   }
///
/// Take its parameters by value, and make it a member function rather than a capturing lambda: references and
/// captures do not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    int64_t due_frame = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine awaits.
struct [[nodiscard]] Wait {
  int64_t frames;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

/// The whole frames that cover a time: at least one.
int64_t frames_for(float seconds);

inline Wait next_frame() { return {1}; }
inline Wait wait_seconds(float seconds) { return {frames_for(seconds)}; }

}  // namespace yunxu
