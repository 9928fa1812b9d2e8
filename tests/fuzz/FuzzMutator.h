// Deterministic random mutations of fuzz inputs: the same seed gives the same
// sequence of inputs, so a failure found in CTest reproduces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace QuarnFuzz {

class FuzzMutator {
 public:
  FuzzMutator(uint64_t seed, std::vector<std::string> dictionary, std::size_t maxLength);

  // A new input: one of `sources` changed by one to eight stacked edits,
  // at most maxLength bytes long.
  std::string Next(const std::vector<std::string>& sources);

 private:
  std::size_t Below(std::size_t bound);  // uniform in [0, bound); 0 when bound is 0
  void Edit(std::string& input, const std::vector<std::string>& sources);

  std::mt19937_64 random_;
  std::vector<std::string> dictionary_;
  std::size_t maxLength_;
};

}  // namespace QuarnFuzz
