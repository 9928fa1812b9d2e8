// The form of one sort condition: the column (the captions of the table's
// shown columns) and whether it sorts ascending.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class SortDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "SortDetailScreenController";

  explicit SortDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  std::vector<std::string> GetColumnOptions() const;
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;
  Platform::Size PreferredSize() override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
