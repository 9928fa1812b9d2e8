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
#include "shell/theme/AlertHelper.h"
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
    {.Type = FormFieldType::Bits, .Kind = DetailItemKind::Text},
};

// The most bits a column holds where no value read tells its width (a new
// row, a NULL): MySQL's widest BIT. A server holding fewer refuses more.
constexpr std::size_t MostBits = 64;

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
    mostBits_.push_back(MostBits);
  }
}

void TableRowDetailScreenController::SetItem(const std::shared_ptr<Platform::Object>& item) {
  DetailScreenController::SetItem(item);
  auto values = std::dynamic_pointer_cast<RowMap>(item);
  if (!values) return;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    Platform::Value value;
    const bool held = values->Values.TryGetValue(Items[i]->Key, value);
    // A new row's field the user leaves alone is left out of the INSERT.
    if (!held) Items[i]->Placeholder = TableDataTexts::DefaultMark();
    // A bit string read travels with every bit of its column, so its
    // length is the column's width.
    if (fieldTypes_[i] == FormFieldType::Bits)
      mostBits_[i] = held && value.is_string() && FieldValues::FitsEditor(fieldTypes_[i], value)
                         ? value.get_ref<const std::string&>().size()
                         : MostBits;
    if (!held || FieldValues::FitsEditor(fieldTypes_[i], value)) continue;
    MakeReadOnly(*Items[i]);
  }
}

bool TableRowDetailScreenController::Validate(const std::shared_ptr<Platform::Object>& item) {
  auto values = std::dynamic_pointer_cast<RowMap>(item);
  if (!values) return true;
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (fieldTypes_[i] != FormFieldType::Bits || Items[i]->Kind == DetailItemKind::ReadOnly) continue;
    Platform::Value value;
    // Blank is NULL (or, on a new row, the server's default).
    if (!values->Values.TryGetValue(Items[i]->Key, value) || !value.is_string() ||
        value.get_ref<const std::string&>().empty())
      continue;
    const std::string& bits = value.get_ref<const std::string&>();
    if (!FieldValues::FitsEditor(fieldTypes_[i], value) || bits.size() > mostBits_[i])
      messages.push_back(TableDataTexts::BitsInvalidText(Items[i]->Title, mostBits_[i]));
  }
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages);
  return false;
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
