// An interaction behaviour attached to a chart view. Headless, it is only
// recorded: nothing zooms or pans.
#pragma once

#include <string>

#include "platform/Object.h"

namespace Platform {

class ChartBehavior : public Object {
 public:
  static constexpr const char* ZoomPan = "ZoomPan";

  explicit ChartBehavior(std::string name) : Name(std::move(name)) {}

  std::string Name;
};

}  // namespace Platform
