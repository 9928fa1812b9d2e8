// The chart screens' own texts in the user's language (base name
// "ChartTexts" in the resource folder); a key no table holds comes back as
// the key itself.
#pragma once

#include <string>

namespace QuarnLib {

class ChartTexts {
 public:
  // The text of `key`, its {0}, {1}, ... replaced by the arguments.
  static std::string Get(const std::string& key);
  static std::string Format(const std::string& key, const std::string& first, const std::string& second = {});
};

}  // namespace QuarnLib
