// The form of one saved SQL Server connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class SqlServerDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "SqlServerDetailScreenController";

  explicit SqlServerDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
