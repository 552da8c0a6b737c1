// What the benchmark reads off the running game: clocks, memory and a histogram of frame times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yunxu::bench {

/// Milliseconds on a steady clock.
double now_ms();
/// The resident memory of this process, in MB: all of it, or the line of /proc/self/status that is named.
double resident_mb(std::string_view line = "VmRSS:");
/// What the program has allocated and not freed, in MB.
double allocated_mb();
/// The processor time of this process so far, user and system, in milliseconds.
double cpu_ms();

/// The median of some samples; 0 for none.
double median(std::vector<double> samples);

/// Durations from 0 to 100 ms in steps of a microsecond, kept without allocating as they come, so that a day
/// of frames does not show in the memory it measures.
class Histogram {
 public:
  Histogram();
  void add(double milliseconds);
  /// The duration that `share` of the samples do not exceed.
  double percentile(double share) const;
  int64_t count() const { return count_; }

 private:
  std::vector<int64_t> bins_;
  int64_t count_ = 0;
};

/// Writes a figure as a `name value` line on standard output.
void report(const std::string& name, double value);

}  // namespace yunxu::bench
