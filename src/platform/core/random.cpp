/*
 * Draws integers from one shared 64-bit Mersenne Twister, randomly seeded at start, unless a
 * replacement is set to answer instead.
 */
#include "platform/core/random.h"

#include <random>

namespace yunxu {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::function<int64_t(int64_t, int64_t)> replacement;

}  // namespace

int64_t Random::range64(int64_t low, int64_t high) {
  if (replacement) return replacement(low, high);
  if (high <= low) return low;
  // Unsigned subtraction gives the true width even where high - low would overflow int64_t.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // Values below 2^64 mod span would make the low results likelier.
  std::uint64_t value = generator();
  while (value < -span % span) value = generator();
  // With low -5, high 5 and a value of 13, the result is -5 + 13 % 10 = -2.
  return static_cast<int64_t>(static_cast<std::uint64_t>(low) + value % span);
}

void Random::seed(std::uint64_t value) { generator.seed(value); }
void Random::replace(std::function<int64_t(int64_t, int64_t)> source) { replacement = std::move(source); }

}  // namespace yunxu
