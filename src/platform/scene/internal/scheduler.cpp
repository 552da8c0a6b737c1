/*
 * Runs posted calls, repeating calls and routines by frame number. The first two are handled by
 * run_calls and the third by resume_routines. Stopping only marks a task, and resume_routines
 * frees the marked ones after its loop.
 */
#include "platform/scene/internal/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace yunxu {

Scheduler& Scheduler::get() {
  static Scheduler scheduler;
  return scheduler;
}

// Each task has its own heap allocation, so the reference holds while running code adds more.
Scheduler::Task& Scheduler::add(const Component& owner) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.id = ++last_id_;
  task.owner = &owner;
  return task;
}

// Runs the routine up to its first suspension before returning the id.
TaskId Scheduler::start(const Component& owner, Routine routine) {
  Task& task = add(owner);
  task.routine.emplace(std::move(routine));
  resume(task);
  return task.id;
}

TaskId Scheduler::repeat(const Component& owner, int64_t first_frames, int64_t frames,
                         std::function<void()> action) {
  Task& task = add(owner);
  task.action = std::move(action);
  // At frame 100, with first_frames 5 and frames 10, the action is due at frames 105, 115 and so
  // on.
  task.due_frame = Clock::frame() + first_frames;
  task.period = frames;
  return task.id;
}

void Scheduler::resume(Task& task) {
  const auto handle = task.routine->handle();
  handle.resume();
  task.due_frame = handle.promise().due_frame;
  task.stopped |= handle.done();
}

void Scheduler::stop(TaskId id) {
  for (const auto& task : tasks_) task->stopped |= task->id == id;
}

// Repeating calls of the same owner go on.
void Scheduler::stop_routines(const Component& owner) {
  for (const auto& task : tasks_) task->stopped |= task->owner == &owner && task->routine;
}

void Scheduler::stop_all(const Component& owner) {
  for (const auto& task : tasks_) task->stopped |= task->owner == &owner;
}

void Scheduler::clear() {
  tasks_.clear();
  posted_.clear();
}

void Scheduler::run_calls() {
  // Swapped out first, so what an action posts waits for the next run_calls.
  for (const auto& action : std::exchange(posted_, {})) run_guarded(action);
  // Goes by index, because an action may add tasks and make the vector reallocate.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.stopped || task.routine || task.due_frame > Clock::frame()) continue;
    task.due_frame += task.period;
    run_guarded(task.action);
  }
}

void Scheduler::resume_routines() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (!task.stopped && task.routine && task.due_frame <= Clock::frame()) resume(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

int Scheduler::routine_count() const {
  return saturate<int>(
      std::ranges::count_if(tasks_, [](const auto& task) { return task->routine && !task->stopped; }));
}

}  // namespace yunxu
