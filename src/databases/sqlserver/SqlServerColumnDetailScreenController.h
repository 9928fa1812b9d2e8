// The form of one column of the SQL Server table designer: name, data type
// (from the server's names), length, precision, scale, three switches and a
// default value. A name another column has already, in any letter case, is
// refused.
#pragma once

#include <memory>
#include <vector>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class SqlServerColumnDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "SqlServerColumnDetailScreenController";

  explicit SqlServerColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // The designer's data type names, in their order; none when the owner is
  // no table designer.
  std::vector<Platform::Value> GetDataTypeOptions();
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;
};

}  // namespace QuarnLib
