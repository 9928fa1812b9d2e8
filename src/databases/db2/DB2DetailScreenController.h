// The form of one saved DB2 connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class DB2DetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "DB2DetailScreenController";

  explicit DB2DetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
