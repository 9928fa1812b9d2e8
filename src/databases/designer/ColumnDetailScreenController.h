// The form of one column of a table designer, shared by every kind: name,
// data type (from the server's names), length, precision, scale, three
// switches and a default value, keyed by the column record's members. A name
// another column of the grid has already, in any letter case, is refused;
// so is every save once the designer that supplies the types is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class BaseListModel;

// What a column form reads from its designer's list model.
struct ColumnFormSource {
  // The owner's model when it is the designer this form belongs to, else
  // null.
  std::function<std::shared_ptr<BaseListModel>(const std::shared_ptr<BaseScreenController>& owner)> ModelOf;
  // The server's data type names, in the server's order.
  std::function<std::vector<std::string>(BaseListModel& model)> TypeNames;
  // The cell of a column row that holds the column's name.
  std::string NameCell;
};

class ColumnDetailScreenController : public DetailScreenController {
 public:
  ColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner, ColumnFormSource source);

  // The designer's data type names, in their order; none when the owner is
  // no designer of this form's kind.
  std::vector<Platform::Value> GetDataTypeOptions();
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

 private:
  ColumnFormSource source_;
};

}  // namespace QuarnLib
