// The random numbers of the colour helpers. The shared source is replaceable,
// so that tests (and a seeded run) draw known numbers.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace QuarnLib::ColorPicker {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from `minInclusive` to `maxExclusive` - 1.
  virtual std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
};

// A pseudo-random source from a seed; a default-made one is seeded from the clock.
class SeededRandom : public RandomSource {
 public:
  SeededRandom();
  explicit SeededRandom(std::uint64_t seed);
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override;

 private:
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

}  // namespace QuarnLib::ColorPicker
