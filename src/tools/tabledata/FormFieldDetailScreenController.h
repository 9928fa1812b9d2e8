// The form of one data-entry field: the column (picked from the table's
// live column list, asked of the bridge when the form opens), whether it is
// a key or left out, its type among the six field types, and two numbers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Value.h"
#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class FormFieldListModel;

class FormFieldDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "FormFieldDetailScreenController";

  // Fetches the column names: an error here keeps the form from opening.
  explicit FormFieldDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  std::shared_ptr<FormFieldListModel> OwnerModel() const;
  static std::vector<std::string> FieldTypeNames();
  // The table's column names from the bridge; none for a kind without a rule.
  std::vector<Platform::Value> ColumnNames() const;
  // The form-field validator's messages, shown together.
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
