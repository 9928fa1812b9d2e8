// TableDataExtensions: the table's name, its form fields, the row maps of the
// record form and the creation of form fields from the result shown.
#include "tools/TableDataExtensions.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "model/RowMap.h"
#include "records/ChildParameter.h"
#include "records/FormFieldType.h"
#include "records/ResultTable.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/CompositeFormat.h"
#include "platform/Errors.h"
#include "platform/data/DateText.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/FieldValues.h"
#include "tools/tabledata/TableColumnQuery.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

// Links a result to the form fields stored for its table. TableName fills the kind's format with
// the table's parts, and that name together with the kind is the key under which CreateFormFields
// stores fields and GetFormColumns finds them, so both must derive it the same way. The sorted
// fields then drive the rest: the selected row's values, the delete question, the record form and
// the check that a key exists. RowTableModel stands apart and climbs the screen levels to find the
// model that holds a result.
std::optional<std::string> TableDataExtensions::TableName(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  const TableNameRule* rule = TableNameRules::Find(screen->GetDatabaseKind());
  auto parts = TableParts::Of(model);
  if (!rule || !parts) return std::nullopt;
  std::vector<Platform::Value> arguments(parts->begin(), parts->end());
  return Platform::FormatComposite(std::string(rule->Format), arguments);
}

std::vector<std::shared_ptr<FormField>> TableDataExtensions::GetFormColumns(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  auto fields = LocalStore::GetFormFields(screen->GetDatabaseKind(), TableName(model));
  // The sort is stable, so fields that share a position keep the order the store gave them:
  // positions 2, 1, 2 become 1, 2, 2 with the earlier 2 still first.
  std::stable_sort(fields.begin(), fields.end(),
                   [](const auto& a, const auto& b) { return a->Position < b->Position; });
  return fields;
}

std::shared_ptr<RowMap> TableDataExtensions::SelectedRowValues(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  std::shared_ptr<ResultRowItem> row;
  // A selection of -1, or one past the end after rows were removed, leaves the row null instead of
  // reading outside the model.
  if (screen->SelectedIndex >= 0 && screen->SelectedIndex < model.Count())
    row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(screen->SelectedIndex));
  auto map = std::make_shared<RowMap>();
  for (const auto& field : GetFormColumns(model)) {
    const std::string name = field->Name.value_or("");
    // The lookup goes by name, so the fields need not match the result's columns in number or
    // order. With no row, no result or no such column the cell is null, yet the field still gets
    // an entry, converted from a null value.
    const Platform::Value* cell = row && model.ResultTable ? model.ResultTable->GetValue(*row, name) : nullptr;
    map->Values.Add(name, FieldValues::Stored(field->FieldType, cell ? *cell : Platform::Value()));
  }
  return map;
}

// Joins the key fields in position order: a key id holding 7 and a key code holding the string A
// give "id = 7, code = A". Strings appear without quotes and null as NULL, since this text is for
// reading and is not used as SQL.
std::string TableDataExtensions::RowDeleteQuestion(BaseListModel& model) {
  auto values = SelectedRowValues(model);
  std::string keys;
  for (const auto& field : GetFormColumns(model)) {
    if (!field->IsKey) continue;
    const std::string name = field->Name.value_or("");
    Platform::Value value;
    values->Values.TryGetValue(name, value);
    if (!keys.empty()) keys += ", ";
    keys += name + " = " + (value.is_string() ? value.get<std::string>() : value.is_null() ? "NULL" : value.dump());
  }
  // Reached when no field is marked as key, which includes a table that has no form fields at all.
  if (keys.empty()) return TextTable::DeleteConfirmMessage();
  return BaseListModel::DeleteQuestionNaming(TextTable::DeleteRowNoun(), keys);
}

void TableDataExtensions::AddRowWithForm(BaseListModel& model) {
  auto fields = GetFormColumns(model);
  if (fields.empty()) {
    AlertHelper::ShowMessage(TableDataTexts::NoFormFieldsText(), false);
    return;
  }
  // Every field starts blank: one the user leaves alone is left out of the
  // INSERT, so the server's default applies (NULL where there is none).
  RequireGridScreen(model)->ShowDetail(std::make_shared<RowMap>(), true);
}

// The form starts from the converted values of the selected row, where a new row starts from an
// empty map. SaveRowWithStatement reads the selected row again when it builds the UPDATE.
void TableDataExtensions::EditRowWithForm(BaseListModel& model) {
  RequireGridScreen(model)->ShowDetail(SelectedRowValues(model), true);
}

// With no fields the answer is false at once, while the question is still open; the caller must
// stop there, because the chosen command is started again from the confirmation.
bool TableDataExtensions::CheckTableForm(BaseListModel& model) {
  auto fields = GetFormColumns(model);
  if (fields.empty()) {
    // The model may be released while the question is on screen, so the callback holds it weakly
    // and does nothing if it is gone.
    std::weak_ptr<BaseListModel> weak = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
    AlertHelper::Confirm(TableDataTexts::FormFieldsTitle(), TableDataTexts::NoFormFieldsText(),
                         MessageTexts::YesText().value_or(""), MessageTexts::NoText().value_or(""), [weak] {
                           auto target = weak.lock();
                           if (!target) return;
                           auto screen = target->Screen();
                           const int32_t chosen = screen ? screen->ActionCode : 0;
                           // Only Add and Edit are resumed. For them the created message is held
                           // back, as the command itself follows; with another code, or no screen,
                           // the message is the only sign that fields were made.
                           const bool goesOn = chosen == ActionCode::Add || chosen == ActionCode::Edit;
                           CreateFormFields(*target, !goesOn);
                           // The command the user chose goes on, now that
                           // the fields exist.
                           if (goesOn && !GetFormColumns(*target).empty()) target->RunCommandHandler(chosen, nullptr);
                         });
    return false;
  }
  if (std::any_of(fields.begin(), fields.end(), [](const auto& field) { return field->IsKey; })) return true;
  AlertHelper::ShowMessage(TableDataTexts::NoKeyFieldText(), false);
  return false;
}

void TableDataExtensions::CreateFormFields(BaseListModel& model, bool announce) {
  auto screen = RequireGridScreen(model);
  const auto table = TableName(model);
  const int32_t kind = screen->GetDatabaseKind();
  // The catalogue's primary-key columns become the key fields; a table whose
  // catalogue tells none (or cannot be read) gets its fields without keys.
  std::set<std::string> keys;
  try {
    keys = TableColumnQuery::KeyColumns(model);
  } catch (const std::exception&) {
  }
  // Positions follow the column order from 1, so three columns get 1, 2 and 3, and GetFormColumns
  // returns them in the order of the result.
  int32_t position = 1;
  if (model.ResultTable)
    for (const auto& column : model.ResultTable->Columns) {
      // A column no field type holds (bytes, geometry, a kind this app does
      // not know) gets a field too: the record form shows it read-only and
      // never writes it.
      const std::string type = FormFieldType::OfColumn(column.DisplayTypeName());
      FormField field;
      field.Position = position++;
      field.Name = column.Name;
      field.FieldType = type;
      // The name must match the catalogue's exactly, upper and lower case included. A column
      // without a name is never a key.
      field.IsKey = column.Name && keys.count(*column.Name) > 0;
      // Existing fields are not looked for here; CheckTableForm calls this only after it found
      // none.
      LocalStore::InsertFormField(kind, table, field);
    }
  if (announce) AlertHelper::ShowMessage(TableDataTexts::FormFieldsCreatedText(), false);
}

// The climb starts at the parent level, so the model passed in is never the answer. Levels are
// held weakly: one whose data is gone, or whose result has no columns, is passed over, and the
// climb goes on.
std::shared_ptr<BaseListModel> TableDataExtensions::RowTableModel(BaseListModel& model) {
  auto screen = model.Screen();
  for (auto level = screen ? screen->Parent : nullptr; level;
       level = std::dynamic_pointer_cast<ChildParameter>(level->Parent.lock())) {
    auto data = std::dynamic_pointer_cast<BaseListModel>(level->Data.lock());
    if (data && data->ResultTable && !data->ResultTable->Columns.empty()) return data;
  }
  return nullptr;
}

}  // namespace QuarnLib
