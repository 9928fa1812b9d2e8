// The form of one column of the SQL Server table designer: the shared column
// form, fed by the SQL Server designer's model.
#pragma once

#include <memory>

#include "databases/designer/ColumnDetailScreenController.h"

namespace QuarnLib {

class SqlServerColumnDetailScreenController : public ColumnDetailScreenController {
 public:
  static constexpr const char* TypeName = "SqlServerColumnDetailScreenController";

  explicit SqlServerColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);
};

}  // namespace QuarnLib
