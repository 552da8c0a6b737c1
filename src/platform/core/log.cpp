/*
 * Hands log lines to one shared sink, or to standard error while no sink is set.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace yunxu {
namespace {

std::function<void(LogLevel, std::string_view)> sink;

void write(LogLevel level, const char* label, std::string_view line) {
  if (sink) return sink(level, line);
  // A string_view need not end in a null character, so the precision limits what is printed.
  std::fprintf(stderr, "[%s] %.*s\n", label, static_cast<int>(line.size()), line.data());
}

}  // namespace

void log_info(std::string_view line) { write(LogLevel::info, "info", line); }
void log_warning(std::string_view line) { write(LogLevel::warning, "warning", line); }
void log_error(std::string_view line) { write(LogLevel::error, "error", line); }
void set_log_sink(std::function<void(LogLevel, std::string_view)> replacement) {
  sink = std::move(replacement);
}

}  // namespace yunxu
