// A grid that lists given titles (with search) and reports the picked one,
// with its index, to a callback. Forms open it to choose among a row's
// options, exports to choose a format; it takes choices as every choice
// screen does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"
#include "shell/screens/ChoiceScreenController.h"

namespace QuarnLib {

class SelectScreenController : public ChoiceScreenController {
 public:
  static constexpr const char* TypeName = "SelectScreenController";

  // The choices as shown.
  std::vector<std::string> Titles;
  // A key per choice, or none.
  std::optional<std::vector<std::string>> Keys;
  // The value given to the rows when there are no keys.
  Platform::Value SelectedValue;
  // Called with the picked row's title and index.
  std::function<void(const std::string& title, int index)> Callback;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
