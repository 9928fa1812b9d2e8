#include "fuzz/FuzzMutator.h"

#include <algorithm>
#include <string_view>

namespace QuarnFuzz {

namespace {

using namespace std::string_view_literals;

// Bytes that delimit or escape something in the texts we parse (the NUL too).
constexpr std::string_view Special = "[](){}'\"\\,:%*=<>-+.e0 \n\x00\xff\xc3"sv;

}  // namespace

FuzzMutator::FuzzMutator(uint64_t seed, std::vector<std::string> dictionary, std::size_t maxLength)
    : random_(seed), dictionary_(std::move(dictionary)), maxLength_(maxLength) {}

std::size_t FuzzMutator::Below(std::size_t bound) {
  return bound == 0 ? 0 : static_cast<std::size_t>(random_() % bound);
}

std::string FuzzMutator::Next(const std::vector<std::string>& sources) {
  std::string input = sources.empty() ? std::string() : sources[Below(sources.size())];
  const std::size_t edits = 1 + Below(8);
  for (std::size_t i = 0; i < edits; ++i) Edit(input, sources);
  if (input.size() > maxLength_) input.resize(maxLength_);
  return input;
}

void FuzzMutator::Edit(std::string& input, const std::vector<std::string>& sources) {
  const std::size_t at = Below(input.size() + 1);  // a position, the end included
  const std::size_t length = 1 + Below(std::min<std::size_t>(16, input.size() - at + 1));
  switch (Below(10)) {
    case 0:  // flip a bit
      if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
      break;
    case 1:  // any byte
      if (at < input.size()) input[at] = static_cast<char>(random_());
      break;
    case 2:  // a special byte, replacing or inserted
      if (at < input.size() && Below(2) == 0) {
        input[at] = Special[Below(Special.size())];
      } else {
        input.insert(at, 1, Special[Below(Special.size())]);
      }
      break;
    case 3:  // drop a run
      input.erase(at, length);
      break;
    case 4:
    case 5:  // a word of the input language
      if (!dictionary_.empty()) input.insert(at, dictionary_[Below(dictionary_.size())]);
      break;
    case 6: {  // repeat a run somewhere else
      const std::string run = input.substr(at, length);
      input.insert(Below(input.size() + 1), run);
      break;
    }
    case 7: {  // a run of another source
      if (sources.empty()) break;
      const std::string& other = sources[Below(sources.size())];
      const std::size_t from = Below(other.size() + 1);
      input.insert(at, other.substr(from, 1 + Below(64)));
      break;
    }
    case 8:  // cut the end
      input.resize(at);
      break;
    default: {  // the same byte many times
      const char c = at < input.size() ? input[at] : Special[Below(Special.size())];
      input.insert(at, 1 + Below(200), c);
      break;
    }
  }
}

}  // namespace QuarnFuzz
