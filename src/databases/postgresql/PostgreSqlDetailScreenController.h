// The form of one saved PostgreSQL connection.
#pragma once

#include <memory>

#include "databases/connections/SavedConnectionDetailScreenController.h"

namespace QuarnLib {

class PostgreSqlDetailScreenController : public SavedConnectionDetailScreenController {
 public:
  static constexpr const char* TypeName = "PostgreSqlDetailScreenController";

  explicit PostgreSqlDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
