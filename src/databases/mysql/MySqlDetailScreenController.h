// The form of one saved MySQL connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class MySqlDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "MySqlDetailScreenController";

  explicit MySqlDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
