#include "tools/tabledata/TableRowDetailScreenController.h"

#include "records/FormFieldType.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/store/FormField.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "shell/grid/ValueText.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"
#include "model/RowMap.h"
#include "tools/tabledata/FieldValues.h"
#include "tools/tabledata/TableDataForms.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

namespace {

struct TypeRow {
  const char* Type;
  int32_t Kind;
};

const TypeRow TypeRows[] = {
    {.Type = FormFieldType::Text, .Kind = DetailItemKind::Text},
    {.Type = FormFieldType::LongText, .Kind = DetailItemKind::LongText},
    {.Type = FormFieldType::Number, .Kind = DetailItemKind::Number},
    {.Type = FormFieldType::Date, .Kind = DetailItemKind::Date},
    {.Type = FormFieldType::Time, .Kind = DetailItemKind::DateTime},
    {.Type = FormFieldType::Boolean, .Kind = DetailItemKind::Switch},
};

// Whether the answer's column holds whole numbers: every number column
// travels under one type name, but its values keep their kind (an integer
// column's values are integers, a decimal or real column's are not), so the
// first value that is not NULL tells. A column of NULLs alone tells nothing.
bool HoldsWholeNumbers(BaseListModel& model, const std::string& column) {
  if (!model.ResultTable) return false;
  for (int i = 0; i < model.Count(); ++i) {
    auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
    const Platform::Value* value = row ? model.ResultTable->GetValue(*row, column) : nullptr;
    if (value && !value->is_null()) return value->is_number_integer();
  }
  return false;
}

}  // namespace

int32_t TableRowDetailScreenController::RowKindOf(const std::optional<std::string>& fieldType) {
  for (const auto& row : TypeRows)
    if (fieldType && *fieldType == row.Type) return row.Kind;
  return DetailItemKind::Text;
}

TableRowDetailScreenController::TableRowDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = MessageTexts::RowDetailTitle().value_or("");
  auto model = owner ? owner->Data : nullptr;
  if (!model) throw Platform::InvalidCast("The record form's owner shows no list");
  for (const auto& field : TableDataExtensions::GetFormColumns(*model)) {
    if (field->IsExcluded) continue;
    const std::string name = field->Name.value_or("");
    auto row = std::make_shared<DetailItem>(RowKindOf(field->FieldType), name, name);
    // Numbers stay exact decimals; a NULL shows as NULL, not as an empty text.
    row->Decimal = row->Kind == DetailItemKind::Number;
    row->Whole = row->Decimal && HoldsWholeNumbers(*model, name);
    row->NullText = NullMark;
    // Whether the column takes NULL is the server's to say: every field
    // offers it, and a NOT NULL column refuses with the server's message.
    row->OffersNull = true;
    // Bytes and geometry: shown as the bridge sent them, never written.
    if (field->FieldType == FormFieldType::Excluded) MakeReadOnly(*row);
    Items.push_back(row);
    fieldTypes_.push_back(field->FieldType);
  }
}

void TableRowDetailScreenController::SetItem(const std::shared_ptr<Platform::Object>& item) {
  DetailScreenController::SetItem(item);
  auto values = std::dynamic_pointer_cast<RowMap>(item);
  if (!values) return;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    Platform::Value value;
    // A new row's field the user leaves alone is left out of the INSERT.
    if (!values->Values.TryGetValue(Items[i]->Key, value)) Items[i]->Placeholder = TableDataTexts::DefaultMark();
    if (!values->Values.TryGetValue(Items[i]->Key, value) || FieldValues::FitsEditor(fieldTypes_[i], value)) continue;
    MakeReadOnly(*Items[i]);
  }
}

void TableRowDetailScreenController::MakeReadOnly(DetailItem& row) {
  if (row.Kind == DetailItemKind::ReadOnly) return;
  row.Kind = DetailItemKind::ReadOnly;
  row.Title = TableDataTexts::ReadOnlyTitle(row.Title);
  row.OffersNull = false;
}

void TableRowDetailScreenController::Register(Platform::TypeRegistry& registry) {
  TableDataForms::Register<TableRowDetailScreenController>(registry);
}

}  // namespace QuarnLib
