#include "tools/tabledata/FormFieldDetailScreenController.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/FormFieldType.h"
#include "records/ResultTable.h"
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
#include "tools/tabledata/QueryOptions.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

namespace {

// Every row of the answer's first table, the value of `column` in each.
std::vector<Platform::Value> FetchColumnValues(const ColumnQuery& query, std::vector<Platform::Value> parameters,
                                               const std::shared_ptr<BaseScreenController>& observer) {
  Platform::Value options = Platform::Value::object();
  options[QueryOptions::PageSize] = QueryOptions::AllRows;
  auto command = BridgeCommand::CreateTokenQueryCommand(std::string(query.Type), std::string(query.Method),
                                                        std::move(parameters), options, true);
  command->SetCallbacks(std::static_pointer_cast<CommandObserver>(observer), nullptr);
  auto result = RequestExecutor::Execute(command);
  if (!result || !result->QueryAnswer || !result->QueryAnswer->Success || result->QueryAnswer->Tables.empty())
    throw Platform::NotFound("The bridge sent no column list for this table");
  const ResultTable& table = result->QueryAnswer->Tables.front();
  std::vector<Platform::Value> values;
  for (const auto& row : table.Rows) {
    const Platform::Value* value = table.GetValue(row, std::string(query.ResultColumn));
    values.push_back(value ? *value : Platform::Value());
  }
  return values;
}

}  // namespace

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

std::shared_ptr<FormFieldListModel> FormFieldDetailScreenController::OwnerModel() const {
  auto owner = Owner();
  return owner ? std::dynamic_pointer_cast<FormFieldListModel>(owner->Data) : nullptr;
}

std::vector<std::string> FormFieldDetailScreenController::FieldTypeNames() {
  return {FormFieldType::Text, FormFieldType::LongText, FormFieldType::Number,
          FormFieldType::Date, FormFieldType::Time,     FormFieldType::Boolean};
}

std::vector<Platform::Value> FormFieldDetailScreenController::ColumnNames() const {
  auto owner = Owner();
  auto model = OwnerModel();
  if (!owner || !model) return {};
  const TableNameRule* rule = TableNameRules::Find(owner->GetDatabaseKind());
  auto parts = TableParts::Of(*model);
  if (!rule || !parts) return {};
  std::vector<Platform::Value> parameters;
  for (int index : rule->Columns.PartOrder) parameters.emplace_back((*parts)[static_cast<size_t>(index)]);
  return FetchColumnValues(rule->Columns, std::move(parameters), owner);
}

bool FormFieldDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto field = Platform::CheckedCast<FormField>(item);
  auto owner = Owner();
  auto model = OwnerModel();
  if (!owner || !model) throw Platform::ObjectDisposed("The form's list is gone");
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
