// A screen that takes two preset texts before it is shown (the query
// screen: its query text and its result text). The node-link menu opens
// such a screen.
#pragma once

#include <string>

namespace QuarnLib {

class PresetTextScreen {
 public:
  virtual ~PresetTextScreen() = default;
  virtual void SetPresetTexts(const std::string& first, const std::string& second) = 0;
};

}  // namespace QuarnLib
