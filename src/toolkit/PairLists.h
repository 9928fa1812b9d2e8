#pragma once
// The keys and the values of a sequence of key-value pairs, as new lists in
// sequence order.

#include <vector>

namespace QuarnLib::Toolkit {

struct PairLists {
  template <class Pairs>
  static auto KeysOf(const Pairs& pairs) {
    std::vector<typename Pairs::value_type::first_type> keys;
    for (const auto& pair : pairs) keys.push_back(pair.first);
    return keys;
  }

  template <class Pairs>
  static auto ValuesOf(const Pairs& pairs) {
    std::vector<typename Pairs::value_type::second_type> values;
    for (const auto& pair : pairs) values.push_back(pair.second);
    return values;
  }
};

}  // namespace QuarnLib::Toolkit
