/*
 * Builds the form for one data-entry field and validates it against the table it belongs to. The
 * owner screen supplies the database kind and the action code, and its list model supplies the
 * table. Column names are queried during construction, so the choices are those the table had when
 * the form opened. Saving is left to the list model.
 */
#include "tools/tabledata/FormFieldDetailScreenController.h"

#include <nlohmann/json.hpp>

#include "records/FormFieldType.h"
#include "model/store/FormField.h"
#include "model/validation/FormFieldValidator.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/TableDataForms.h"
#include "tools/tabledata/FormFieldListModel.h"
#include "tools/tabledata/TableColumnQuery.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

FormFieldDetailScreenController::FormFieldDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  using K = DetailItemKind;
  // The column forms' title, shared with them: a form field edits one column.
  TitleText = MessageTexts::ColumnFormTitle().value_or("");
  auto column = std::make_shared<DetailItem>(K::ListChoice, "Name", TitleText);
  column->Options = ColumnNames();
  Items = {
      column,
      std::make_shared<DetailItem>(K::Switch, "IsKey", TableDataTexts::KeyTitle()),
      std::make_shared<DetailItem>(K::Switch, "IsExcluded", TableDataTexts::ExcludedTitle()),
      TableDataForms::PickerRow("FieldType", TableDataTexts::TypeTitle(), FieldTypeNames()),
      std::make_shared<DetailItem>(K::Number, "ExtraNumber1", TableDataTexts::Number1Title()),
      std::make_shared<DetailItem>(K::Number, "ExtraNumber2", TableDataTexts::Number2Title()),
  };
}

// Null both when the owner is gone and when its data is another kind of model; callers must check.
std::shared_ptr<FormFieldListModel> FormFieldDetailScreenController::OwnerModel() const {
  auto owner = Owner();
  return owner ? std::dynamic_pointer_cast<FormFieldListModel>(owner->Data) : nullptr;
}

// FieldValues converts by these same type names. It also knows Bits, which isn't offered here.
std::vector<std::string> FormFieldDetailScreenController::FieldTypeNames() {
  return {FormFieldType::Text, FormFieldType::LongText, FormFieldType::Number,
          FormFieldType::Date, FormFieldType::Time,     FormFieldType::Boolean};
}

std::vector<Platform::Value> FormFieldDetailScreenController::ColumnNames() const {
  auto owner = Owner();
  auto model = OwnerModel();
  // Without an owner or list model the picker is just empty, while Validate throws in the same
  // case.
  if (!owner || !model) return {};
  // The rule chosen by database kind holds the column query, and the parts say which table it is
  // asked about. If either is missing, no query is sent.
  const TableNameRule* rule = TableNameRules::Find(owner->GetDatabaseKind());
  auto parts = TableParts::Of(*model);
  if (!rule || !parts) return {};
  return TableColumnQuery::Values(rule->Columns, *parts, owner);
}

bool FormFieldDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto field = Platform::CheckedCast<FormField>(item);
  auto owner = Owner();
  auto model = OwnerModel();
  // Throwing keeps a lost list apart from a failed check: returning false would refuse the save
  // without showing a message.
  if (!owner || !model) throw Platform::ObjectDisposed("The form's list is gone");
  // The validator is told whether this is an edit, so a field that already exists can be treated
  // differently from a new one.
  auto messages = FormFieldValidator::Validate(*field, owner->GetDatabaseKind(), TableDataExtensions::TableName(*model),
                                               owner->ActionCode == ActionCode::Edit);
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages);
  return false;
}

void FormFieldDetailScreenController::Register(Platform::TypeRegistry& registry) {
  TableDataForms::Register<FormFieldDetailScreenController>(registry);
}

}  // namespace QuarnLib
