// The form of one filter condition: the joiner, the column (the captions of
// the table's shown columns), the operator and the value. Every field is
// required.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class FilterDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "FilterDetailScreenController";

  explicit FilterDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  static std::vector<std::string> GetJoinerOptions();
  static std::vector<std::string> GetOperatorOptions();
  std::vector<std::string> GetColumnOptions() const;
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;
  Platform::Size PreferredSize() override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
