/*
 * Builds the form for one column of a table design and checks the edited record before it is
 * saved. The constructor turns the fixed row table into form items and fills the type picker
 * through the ColumnFormSource. Validate asks the same source for the designer's model again
 * instead of keeping it, because the designer can be gone by then. The source is thus the one link
 * to a particular kind of database; the rows and checks are common.
 */
#include "databases/designer/ColumnDetailScreenController.h"

#include <nlohmann/json.hpp>

#include "records/ColumnDefinition.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"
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

// An option shows as its own text; one function serves every type picker.
const std::function<std::string(const Platform::Value&)>& OptionText() {
  // A string is taken out as it is because dump() would show it in JSON quotes; other values, such
  // as the number 12, go through dump().
  static const std::function<std::string(const Platform::Value&)> text = [](const Platform::Value& option) {
    return option.is_string() ? option.get<std::string>() : option.dump();
  };
  return text;
}

}  // namespace

// The source has to be in place before the body runs, since filling the type picker calls
// GetDataTypeOptions, which uses it.
ColumnDetailScreenController::ColumnDetailScreenController(const std::shared_ptr<BaseScreenController>& owner,
                                                           ColumnFormSource source)
    : DetailScreenController(owner), source_(std::move(source)) {
  TitleText = MessageTexts::ColumnFormTitle().value_or("");
  for (const FormRow& row : Rows) {
    auto item = std::make_shared<DetailItem>(row.Kind, row.Key, row.Title().value_or(""));
    if (row.Kind == DetailItemKind::ListChoice) {
      item->Options = GetDataTypeOptions();
      item->OptionText = OptionText();
    }
    Items.push_back(std::move(item));
  }
}

std::vector<Platform::Value> ColumnDetailScreenController::GetDataTypeOptions() {
  std::vector<Platform::Value> options;
  if (auto model = source_.ModelOf(Owner()))
    for (const auto& name : source_.TypeNames(*model)) options.emplace_back(name);
  return options;
}

bool ColumnDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto definition = Platform::CheckedCast<ColumnDefinition>(item);
  // An item that yields no column record is refused without a message.
  if (!definition) return false;
  auto owner = Owner();
  auto model = source_.ModelOf(owner);
  std::vector<std::string> messages;
  const std::string name = definition->Name.value_or("");
  if (!model) {
    // Without its designer the column has nowhere to go.
    messages.push_back(MessageTexts::ColumnFormClosedText().value_or(""));
  } else if (name.empty()) {
    messages.push_back(MessageTexts::ColumnNameRequiredText().value_or(""));
  } else if (model->ResultTable) {
    // Every row counts, also those a search hides; the edited row is the
    // one selected in the owner's grid.
    ObjectPtr edited;
    // The index is checked against Count() and resolved by GetItem, not applied to Rows(), which
    // also holds hidden rows. When adding, edited stays null, so a row with the same name counts
    // as a duplicate.
    if (owner->ActionCode == ActionCode::Edit && owner->SelectedIndex >= 0 && owner->SelectedIndex < model->Count())
      edited = model->GetItem(owner->SelectedIndex);
    for (const auto& object : model->Rows().value_or(std::vector<ObjectPtr>{})) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(object);
      const Platform::Value* cell = row ? model->ResultTable->GetValue(*row, source_.NameCell) : nullptr;
      // Rows without a text in the name cell are passed over. Letter case is ignored, so "id"
      // meets an existing "ID".
      if (!cell || !cell->is_string() || !EqualsIgnoringCase(std::string_view(cell->get<std::string>()), name)) continue;
      // Compared by object identity, which lets the edited row keep its name or change just its
      // letter case.
      if (object != edited) messages.push_back(MessageTexts::ColumnNameExistsText().value_or(""));
      break;
    }
  }
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

}  // namespace QuarnLib
