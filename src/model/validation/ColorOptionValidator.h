// Checks a named colour before it is saved.
#pragma once

#include <string>
#include <vector>

namespace QuarnLib {

class ColorOption;

class ColorOptionValidator {
 public:
  static std::vector<std::string> ValidateColorOption(const ColorOption& colour, bool isEdit);
};

}  // namespace QuarnLib
