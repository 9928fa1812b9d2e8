/*
 * Keeps one table's column rows in memory, edits them through a form and sends them to the server
 * as one create or alter command. Load runs the design query; OnAdd and OnEdit pass a
 * ColumnDefinition to the form, and SaveItem writes the form's result back into the cells that
 * DefinitionOf reads. Those edits and DeleteItem touch just the held rows and set edited_, until
 * SaveTable sends the whole list and SaveCompleted clears the flag. The opener's action code
 * decides between a new and an existing table, both for the query's parameters and for the save.
 */
#include "databases/designer/TableColumnsModel.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "databases/catalog/NodeQuery.h"
#include "databases/designer/TableAddEditScreenController.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "records/ColumnDefinition.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/CompositeFormat.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "platform/ValueConvert.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

namespace {

namespace Col = DictionaryProtocol::Columns;
namespace Method = DictionaryProtocol::Methods;

// An absent or null cell becomes an empty text, a string its bare characters without quotes, and
// anything else its JSON form, so the number 12 becomes "12".
std::string TextOf(const Platform::Value* value) {
  if (!value || value->is_null()) return {};
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// A whole number within 32 bits, from a number or its text; an absent or
// empty cell is 0. Anything else is refused, never wrapped or cut.
int32_t SizeOf(const Platform::Value* value, const std::string& column) {
  if (!value || value->is_null()) return 0;
  constexpr auto Low = std::numeric_limits<int32_t>::min(), High = std::numeric_limits<int32_t>::max();
  // is_number_integer holds for signed and unsigned values alike, so the unsigned ones are split
  // off and compared as uint64_t; read as int64_t, a huge one could turn negative. A value out of
  // range, such as 3000000000, falls through to the throw.
  if (value->is_number_integer()) {
    if (value->is_number_unsigned()) {
      if (auto n = value->get<uint64_t>(); n <= static_cast<uint64_t>(High)) return static_cast<int32_t>(n);
    } else if (auto n = value->get<int64_t>(); n >= Low && n <= High) {
      return static_cast<int32_t>(n);
    }
  } else if (value->is_number_float()) {
    const double n = value->get<double>();
    // 12.0 passes as 12 and 12.5 fails the trunc test; NaN is refused too, as it does not equal
    // itself. The range is tested before the cast, because converting a double that does not fit
    // is undefined.
    if (std::trunc(n) == n && n >= Low && n <= High) return static_cast<int32_t>(n);
  } else if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    if (text.empty()) return 0;
    int32_t n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so the whole text must be consumed:
    // "12" gives 12, "12a" stops early and is refused, and "3000000000" reports a range error.
    if (error == std::errc() && end == text.data() + text.size()) return n;
  }
  throw Platform::ArgumentError(Platform::FormatComposite(MessageTexts::ColumnSizeInvalidText().value_or(""),
                                                          {column, TextOf(value)}));
}

Platform::Value FlagText(bool on, FlagTexts texts) { return std::string(on ? texts.True : texts.False); }

}  // namespace

// Just a string cell can be on; a JSON true or the number 1 reads as off. alsoTrue is compared
// only when given, otherwise an empty cell would read as on.
bool TableColumnsModel::IsOn(const Platform::Value* cell, FlagTexts texts, std::string_view alsoTrue) {
  if (!cell || !cell->is_string()) return false;
  const std::string_view text = cell->get_ref<const std::string&>();
  return EqualsIgnoringCase(text, texts.True) || (!alsoTrue.empty() && EqualsIgnoringCase(text, alsoTrue));
}

std::shared_ptr<TableAddEditScreenController> TableColumnsModel::TableScreen() const {
  auto screen = std::dynamic_pointer_cast<TableAddEditScreenController>(Screen());
  // Kinds are told apart by the address of their row, not by its contents, so a screen built on a
  // copy of the row would not match and the result would be null.
  return screen && &screen->Kind == &Kind ? screen : nullptr;
}

int32_t TableColumnsModel::OpenerCode() const { return TableDataExtensions::OpenerActionCode(*this); }

// A value that is null comes back as an empty text, which SaveParameters takes as an owner that
// was not found.
std::string TableColumnsModel::TextOn(const std::string& node, std::string_view column) const {
  auto screen = Screen();
  // The lookup reads the screens' selections only.
  auto& self = const_cast<TableColumnsModel&>(*this);
  Platform::Value value = self.GetAncestorValue(node, std::string(column), screen ? screen->Parent : nullptr);
  return TextOf(&value);
}

void TableColumnsModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  edited_ = false;
  NodeQuery::Run(*this, parent, GetQueryParameters());
}

std::vector<Platform::Value> TableColumnsModel::GetQueryParameters() {
  // Every code except Edit, including the 0 of an opener that is gone, runs the query with empty
  // names.
  if (OpenerCode() != ActionCode::Edit) return {std::string(), std::string()};
  return {TextOn(Kind.TableListNode, Col::TableName), TextOn(Kind.OwnerListNode, Kind.OwnerColumn)};
}

std::vector<std::string> TableColumnsModel::GetDataTypeNames() {
  if (!DataTypeNames) {
    // Kept before anything is sent: a failed fetch is not repeated.
    DataTypeNames.emplace();
    auto command = BridgeCommand::CreateTokenInvokeCommand(std::string(Kind.BridgeType),
                                                           std::string(Kind.DataTypesMethod), {}, true);
    command->Observer = Screen();
    auto result = RequestExecutor::Execute(command);
    if (result && result->InvokeAnswer && result->InvokeAnswer->Success && result->InvokeAnswer->Data)
      for (const auto& item : *result->InvokeAnswer->Data) DataTypeNames->push_back(TextOf(&item));
  }
  // The edited column's type is added to a copy: it belongs to this one edit and must not stay in
  // DataTypeNames for the next column.
  std::vector<std::string> names = *DataTypeNames;
  auto screen = Screen();
  if (screen && screen->ActionCode == ActionCode::Edit) {
    // The edited column's own type stays choosable, also when the names
    // came with an earlier form.
    const std::string type = TextOn(Kind.DesignNode, Kind.TypeCell);
    // An empty type counts as listed, so no blank choice is added. With the names INT and VARCHAR,
    // an edited "varchar" adds nothing, while "GEOMETRY" is appended as the third.
    bool listed = type.empty();
    for (const auto& name : names) listed = listed || EqualsIgnoringCase(std::string_view(name), type);
    if (!listed) names.push_back(type);
  }
  return names;
}

// The counterpart of SaveItem: both must map the same cells to the same fields, or a column would
// change by being opened and saved. SizeOf may throw here, and then OnEdit does not reach the
// form.
std::shared_ptr<ColumnDefinition> TableColumnsModel::DefinitionOf(const ResultRow& row) const {
  auto definition = std::make_shared<ColumnDefinition>();
  if (!ResultTable) return definition;
  auto cell = [&](std::string_view name) { return ResultTable->GetValue(row, std::string(name)); };
  definition->Name = TextOf(cell(Kind.NameCell));
  definition->DataType = TextOf(cell(Kind.TypeCell));
  // Passed to SizeOf so that a refused size is reported with the name of its column.
  const std::string name = *definition->Name;
  definition->Length = SizeOf(cell(Kind.LengthCell), name);
  definition->Precision = SizeOf(cell(Kind.PrecisionCell), name);
  definition->Scale = SizeOf(cell(Kind.ScaleCell), name);
  // OptionA carries the null flag, OptionB the identity flag and OptionC the key flag. The null
  // flag alone accepts a second true text.
  definition->OptionA = IsOn(cell(Kind.NullCell), Kind.NullFlag, Kind.NullAlsoTrue);
  definition->OptionB = !Kind.IdentityCell.empty() && IsOn(cell(Kind.IdentityCell), Kind.IdentityFlag);
  definition->OptionC = IsOn(cell(Kind.KeyCell), Kind.KeyFlag);
  const Platform::Value* fallback = cell(Kind.DefaultCell);
  // ExtraText is left unset for a null or absent default, which keeps "no default" distinct from
  // an empty default text.
  if (fallback && !fallback->is_null()) definition->ExtraText = TextOf(fallback);
  return definition;
}

std::shared_ptr<ResultRowItem> TableColumnsModel::SelectedRow() {
  auto screen = Screen();
  // Covers a missing screen, no selection and an index past the end, such as 3 with three rows.
  // Callers must expect null.
  if (!screen || screen->SelectedIndex < 0 || screen->SelectedIndex >= Count()) return nullptr;
  return Platform::CheckedCast<ResultRowItem>(GetItem(screen->SelectedIndex));
}

bool TableColumnsModel::Match(const ObjectPtr& item, const std::string& filter) {
  return TableDataExtensions::RowMatches(item, filter);
}

void TableColumnsModel::OnAdd() {
  if (auto grid = TableDataExtensions::GridScreen(*this)) grid->ShowDetail(std::make_shared<ColumnDefinition>(), false);
}

void TableColumnsModel::OnEdit() {
  auto grid = TableDataExtensions::GridScreen(*this);
  if (!grid || !TableDataExtensions::CheckSelection(*this)) return;
  if (auto row = SelectedRow()) grid->ShowDetail(DefinitionOf(*row), false);
}

void TableColumnsModel::OnCode3() { TableDataExtensions::ConfirmDeleteRow(*this); }

std::string TableColumnsModel::DeleteQuestion(int index) {
  auto row = std::dynamic_pointer_cast<ResultRowItem>(GetItem(index));
  // Without a row or a table to look the name up in, the base model's question is asked.
  if (!row || !ResultTable) return BaseListModel::DeleteQuestion(index);
  return DeleteQuestionNaming(TextTable::DeleteColumnNoun(),
                              TextOf(ResultTable->GetValue(*row, std::string(Kind.NameCell))));
}

bool TableColumnsModel::DeleteItem() {
  auto selected = SelectedRow();
  if (!selected) return false;
  std::vector<ObjectPtr> rows;
  // Rows are compared by pointer, so a second column with the same name and values stays in the
  // list.
  for (const auto& row : Rows().value_or(std::vector<ObjectPtr>{}))
    if (row != selected) rows.push_back(row);
  SetRows(std::move(rows));
  edited_ = true;
  return true;
}

// Returns false without changing a row when there is no definition, no screen, or an edit has no
// selected row.
bool TableColumnsModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto definition = Platform::CheckedCast<ColumnDefinition>(item);
  auto screen = Screen();
  if (!definition || !screen) return false;
  // A new table may hold no answer yet, and the cells set below need a table whose column list
  // they go with.
  if (!ResultTable) ResultTable = std::make_shared<QuarnLib::ResultTable>();
  std::vector<ObjectPtr> rows = Rows().value_or(std::vector<ObjectPtr>{});
  std::shared_ptr<ResultRowItem> target;
  if (screen->ActionCode == ActionCode::Add) {
    target = std::make_shared<ResultRowItem>();
    // Indexes are not renumbered after a delete, so one may repeat: the
    // bridge keys columns by name.
    target->Index = static_cast<int32_t>(rows.size()) + 1;
    rows.push_back(target);
  } else if (!(target = SelectedRow())) {
    return false;
  }
  auto& columns = ResultTable->Columns;
  // In an edit the target is the existing row, so its cells are changed in place and those not
  // named below are not set here.
  auto set = [&](std::string_view cell, Platform::Value value) { target->SetValue(std::string(cell), std::move(value), columns); };
  set(Kind.NameCell, Platform::FromOptionalText(definition->Name));
  set(Kind.TypeCell, Platform::FromOptionalText(definition->DataType));
  set(Kind.LengthCell, definition->Length);
  set(Kind.PrecisionCell, definition->Precision);
  set(Kind.ScaleCell, definition->Scale);
  set(Kind.NullCell, FlagText(definition->OptionA, Kind.NullFlag));
  set(Kind.KeyCell, FlagText(definition->OptionC, Kind.KeyFlag));
  // A kind without an identity flag has an empty cell name, and setting it would write a cell with
  // no name. DefinitionOf makes the same test.
  if (!Kind.IdentityCell.empty()) set(Kind.IdentityCell, FlagText(definition->OptionB, Kind.IdentityFlag));
  set(Kind.DefaultCell, Platform::FromOptionalText(definition->ExtraText));
  SetRows(std::move(rows));
  edited_ = true;
  return true;
}

bool TableColumnsModel::ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved) {
  auto definition = std::dynamic_pointer_cast<ColumnDefinition>(saved);
  auto item = std::dynamic_pointer_cast<ResultRowItem>(row);
  if (!definition || !item || !ResultTable) return BaseListModel::ShowsSaved(row, saved);
  // The match is exact, letter case included. It also finds a renamed column, because SaveItem has
  // already written the new name into the row.
  return definition->Name && TextOf(ResultTable->GetValue(*item, std::string(Kind.NameCell))) == *definition->Name;
}

std::vector<std::string> TableColumnsModel::SaveRefusals(const std::string& tableName) const {
  std::vector<std::string> refusals;
  if (tableName.empty()) refusals.push_back(MessageTexts::TableNameRequiredText().value_or(""));
  // Every column counts, also those a search hides.
  if (!Rows() || Rows()->empty()) refusals.push_back(MessageTexts::NoColumnsText().value_or(""));
  // With neither a name nor columns the list holds two texts; a kind that shows one drops the
  // first and keeps the one about columns. A single refusal is left as it is.
  if (!Kind.ListsEveryRefusal && refusals.size() > 1) refusals.erase(refusals.begin());
  return refusals;
}

std::string TableColumnsModel::DesignedTableName() const {
  auto designer = TableScreen();
  // Without a designer screen of this kind the name is empty, which SaveRefusals turns into a
  // refusal, so SaveTable sends nothing.
  return designer ? designer->TableName() : std::string();
}

std::vector<Platform::Value> TableColumnsModel::SaveParameters(const std::string& tableName, Platform::Value columns) {
  Platform::Value owner = TextOn(Kind.OwnerListNode, Kind.OwnerColumn);
  // TextOn returned a string, so get_ref finds the type it needs. Kinds with AbsentOwnerIsNone
  // send null in place of the empty text.
  if (Kind.AbsentOwnerIsNone && owner.get_ref<const std::string&>().empty()) owner = nullptr;
  return {tableName, owner, std::move(columns)};
}

void TableColumnsModel::SaveTable() {
  const std::string tableName = DesignedTableName();
  // The checks come before the command is built, so a refused save leaves the rows and edited_ as
  // they were.
  if (auto refusals = SaveRefusals(tableName); !refusals.empty()) {
    AlertHelper::ShowMessages(refusals, true);
    return;
  }
  const int32_t opener = OpenerCode();
  // Only a new or the selected table is saved; no method serves another code.
  if (opener != ActionCode::Add && opener != ActionCode::Edit) return;
  // A copy is emptied and refilled, so the model's own table stays untouched. Without the
  // clearing, rows already in the table would be sent along with the current ones.
  QuarnLib::ResultTable table = ResultTable ? *ResultTable : QuarnLib::ResultTable();
  table.Rows.clear();
  for (const auto& row : Rows().value_or(std::vector<ObjectPtr>{}))
    table.Rows.push_back(*Platform::CheckedCast<ResultRowItem>(row));
  const auto method = opener == ActionCode::Add ? Method::CreateTable : Method::AlterTable;
  auto command = BridgeCommand::CreateTokenInvokeCommand(std::string(Kind.BridgeType), std::string(method),
                                                         SaveParameters(tableName, Platform::ToJson(table)), false);
  // The callback holds the model weakly: a pending command does not keep it alive, and an answer
  // that comes after it is gone is dropped.
  std::weak_ptr<TableColumnsModel> weak = std::static_pointer_cast<TableColumnsModel>(shared_from_this());
  command->SetCallbacks(Screen(), [weak](const ExecutionResult& result) {
    if (auto self = weak.lock()) self->SaveCompleted(result);
  });
  RequestExecutor::Execute(command);
}

void TableColumnsModel::SaveCompleted(const ExecutionResult& result) {
  // An exception while the answer is handled is shown to the user and does not escape into the
  // code that runs the callback.
  try {
    const auto& answer = result.InvokeAnswer;
    // A failed answer was shown by the executor; an empty one has nothing
    // to keep.
    if (!answer || !answer->Success || !answer->Data || answer->Data->empty()) return;
    // Reached after a successful answer with data; any other outcome leaves the flag set, so a
    // refresh still asks before dropping the edits.
    edited_ = false;
    // The answer's first value is the statement. It is stored in LastAnswer before the screen
    // reloads and then named in the message.
    const std::string statement = TextOf(&answer->Data->front());
    LastAnswer = std::make_shared<AnswerValue>(statement);
    if (auto screen = Screen()) screen->Reload();
    // The user sees that the save ran, and what the server ran.
    AlertHelper::ShowMessage(Platform::FormatComposite(MessageTexts::TableSavedFormat().value_or(""), {statement}), false);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void TableColumnsModel::OnCode5() { QueryStudioActions::OpenStudio(*this); }

void TableColumnsModel::OnCode4() {
  // The designer loads its columns only while it holds no answer (coming
  // back from the column form keeps the edits), so the answer goes first.
  std::weak_ptr<TableColumnsModel> weak = std::static_pointer_cast<TableColumnsModel>(shared_from_this());
  // Used both directly and as the question's confirm action. It holds the model weakly, since the
  // user may answer after the model is gone.
  auto reread = [weak] {
    auto self = weak.lock();
    auto grid = self ? TableDataExtensions::GridScreen(*self) : nullptr;
    if (!grid) return;
    self->DataObject.reset();
    grid->ReloadData();
  };
  // With nothing changed the reread runs at once; otherwise it is handed to the question, and the
  // held answer is not reset here.
  if (!edited_) return reread();
  AlertHelper::Confirm(MessageTexts::DesignReloadTitle().value_or(""), MessageTexts::DesignReloadText().value_or(""),
                       MessageTexts::DesignReloadConfirmText().value_or(""),
                       MessageTexts::DesignReloadCancelText().value_or(""), reread);
}

}  // namespace QuarnLib
