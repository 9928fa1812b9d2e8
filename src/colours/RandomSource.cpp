/*
 * Draws whole numbers from one seeded engine, with a mutex around each draw because drawing
 * changes the engine's state.
 */
#include "colours/RandomSource.h"

#include <chrono>

#include "platform/Errors.h"

namespace QuarnLib::ColorPicker {

SeededRandom::SeededRandom()
    : SeededRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

std::int32_t SeededRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) throw Platform::ArgumentError("an empty range of random numbers");
  std::lock_guard lock(mutex_);
  // The distribution includes both ends, hence the minus 1: Next(1, 3) gives 1 or 2.
  return std::uniform_int_distribution<std::int32_t>(minInclusive, maxExclusive - 1)(engine_);
}

}  // namespace QuarnLib::ColorPicker
