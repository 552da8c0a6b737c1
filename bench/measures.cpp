/*
 * Takes the benchmark's readings: the steady clock, /proc/self/status, malloc's own statistics and
 * getrusage. Samples become figures through a median over a list or a histogram with fixed bins,
 * and each figure leaves as one line on standard output.
 */
#include "measures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace yunxu::bench {
namespace {

constexpr int bins_per_ms = 1000;
constexpr int longest_ms = 100;

}  // namespace

double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double resident_mb(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the figure in kB after the name; stod skips the blanks before it and stops
    // at the unit.
    if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
  }
  return 0;
}

double allocated_mb() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

double cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  const std::size_t middle = samples.size() / 2;
  // An even count averages the middle two: 1, 2, 4, 9 gives 3.
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

Histogram::Histogram() : bins_(longest_ms * bins_per_ms + 1) {}

void Histogram::add(double milliseconds) {
  // Anything past 100 ms lands in the last bin, so such a sample reads back as 100.001 ms.
  const auto bin =
      static_cast<std::size_t>(std::clamp(milliseconds * bins_per_ms, 0.0, double(bins_.size() - 1)));
  ++bins_[bin];
  ++count_;
}

double Histogram::percentile(double share) const {
  const auto wanted = static_cast<int64_t>(std::ceil(share * static_cast<double>(count_)));
  int64_t seen = 0;
  for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
    seen += bins_[bin];
    // The answer is the bin's upper edge: 0.0105 ms falls in bin 10 and reads as 0.011. Without
    // `seen > 0`, a share of 0 would stop at an empty first bin.
    if (seen >= wanted && seen > 0) return static_cast<double>(bin + 1) / bins_per_ms;
  }
  return 0;
}

void report(const std::string& name, double value) {
  fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
  std::fflush(stdout);
}

}  // namespace yunxu::bench
