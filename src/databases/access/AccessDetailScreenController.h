// The form of one saved Access connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class AccessDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "AccessDetailScreenController";

  explicit AccessDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
