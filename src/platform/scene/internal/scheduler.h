#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace yunxu {

/// Everything that waits for a later frame: routines, repeating calls and posted calls.
class Scheduler {
 public:
  static Scheduler& get();

  TaskId start(const Component& owner, Routine routine);
  TaskId repeat(const Component& owner, int64_t first_frames, int64_t frames, std::function<void()> action);
  void post(std::function<void()> action) { posted_.push_back(std::move(action)); }

  void stop(TaskId id);
  void stop_routines(const Component& owner);
  void stop_all(const Component& owner);
  void clear();

  /// Runs what was posted and the repeating calls that are due.
  void run_calls();
  void resume_routines();
  int routine_count() const;

 private:
  struct Task {
    TaskId id = 0;
    const Component* owner = nullptr;
    bool stopped = false;
    std::optional<Routine> routine;
    std::function<void()> action;
    int64_t due_frame = 0;
    int64_t period = 0;
  };

  Task& add(const Component& owner);
  static void resume(Task& task);

  // Tasks are only marked while game code runs, and freed between frames, so one may stop itself.
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::function<void()>> posted_;
  TaskId last_id_ = 0;
};

}  // namespace yunxu
