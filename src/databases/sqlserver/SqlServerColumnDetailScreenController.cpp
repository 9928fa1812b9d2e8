#include "databases/sqlserver/SqlServerColumnDetailScreenController.h"

#include <nlohmann/json.hpp>

#include "databases/sqlserver/SqlServerTableColumnsModel.h"
#include "model/protocol/SqlServerProtocol.h"
#include "model/records/ColumnDefinition.h"
#include "model/records/ResultRow.h"
#include "model/records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

namespace {

using TextOf = std::optional<std::string> (*)();

struct FormRow {
  int32_t Kind;
  const char* Key;
  TextOf Title;
};

// Keyed by the column record's members.
const FormRow Rows[] = {
    {.Kind = DetailItemKind::Text, .Key = "Name", .Title = &MessageTexts::NameTitle},
    {.Kind = DetailItemKind::ListChoice, .Key = "DataType", .Title = &MessageTexts::DataTypeTitle},
    {.Kind = DetailItemKind::Number, .Key = "Length", .Title = &MessageTexts::LengthTitle},
    {.Kind = DetailItemKind::Number, .Key = "Precision", .Title = &MessageTexts::PrecisionTitle},
    {.Kind = DetailItemKind::Number, .Key = "Scale", .Title = &MessageTexts::ScaleTitle},
    {.Kind = DetailItemKind::Switch, .Key = "OptionA", .Title = &MessageTexts::AllowNullTitle},
    {.Kind = DetailItemKind::Switch, .Key = "OptionB", .Title = &MessageTexts::IdentityTitle},
    {.Kind = DetailItemKind::Switch, .Key = "OptionC", .Title = &MessageTexts::PrimaryKeyTitle},
    {.Kind = DetailItemKind::Text, .Key = "ExtraText", .Title = &MessageTexts::DefaultValueTitle},
};

std::shared_ptr<SqlServerTableColumnsModel> ColumnsModel(const std::shared_ptr<BaseScreenController>& owner) {
  return owner ? std::dynamic_pointer_cast<SqlServerTableColumnsModel>(owner->Data) : nullptr;
}

}  // namespace

SqlServerColumnDetailScreenController::SqlServerColumnDetailScreenController(
    const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = MessageTexts::SqlServerColumnTitle().value_or("");
  for (const FormRow& row : Rows) {
    auto item = std::make_shared<DetailItem>(row.Kind, row.Key, row.Title().value_or(""));
    if (row.Kind == DetailItemKind::ListChoice) item->Options = GetDataTypeOptions();
    Items.push_back(std::move(item));
  }
}

std::vector<Platform::Value> SqlServerColumnDetailScreenController::GetDataTypeOptions() {
  std::vector<Platform::Value> options;
  if (auto model = ColumnsModel(Owner()))
    for (const auto& name : model->GetDataTypeNames()) options.emplace_back(name);
  return options;
}

bool SqlServerColumnDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto definition = Platform::CheckedCast<ColumnDefinition>(item);
  if (!definition) return false;
  std::vector<std::string> messages;
  const std::string name = definition->Name.value_or("");
  auto owner = Owner();
  auto model = ColumnsModel(owner);
  if (name.empty()) {
    messages.push_back(MessageTexts::ColumnNameRequiredText().value_or(""));
  } else if (model && model->ResultTable) {
    for (int index = 0; index < model->Count(); ++index) {
      auto row = Platform::CheckedCast<ResultRow>(model->GetItem(index));
      const Platform::Value* cell =
          row ? model->ResultTable->GetValue(*row, std::string(SqlServerProtocol::ColumnCells::NameColumn)) : nullptr;
      if (!cell || !cell->is_string() || !EqualsIgnoringCase(std::string_view(cell->get<std::string>()), std::string_view(name))) continue;
      // The column being edited may keep its own name.
      const bool ownRow = owner->ActionCode == ActionCode::Edit && owner->SelectedIndex == index;
      if (!ownRow) messages.push_back(MessageTexts::ColumnNameExistsText().value_or(""));
      break;
    }
  }
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

}  // namespace QuarnLib
