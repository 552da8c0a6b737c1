#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace yunxu {

enum class LogLevel { info, warning, error };

void log_info(std::string_view line);
void log_warning(std::string_view line);
void log_error(std::string_view line);

/// Sends the log somewhere other than standard error. An empty function restores the default.
void set_log_sink(std::function<void(LogLevel, std::string_view)> sink);

/// Runs game code at the edge of the engine: a failure is logged and the game goes on.
template <class Action>
void run_guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    log_error(failure.what());
  } catch (...) {
    log_error("a failure that is not a std::exception");
  }
}

}  // namespace yunxu
