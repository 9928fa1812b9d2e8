/*
 * Holds the rows behind a list screen, with an optional filtered list beside them, and serves
 * rows, columns and cell values from whichever is active. Rows are either ResultRowItem objects,
 * read through the ResultTable's columns, or Records, read by member name; most readers here
 * branch on that. Commands enter through the handlers set up in Register, pass RunCommandHandler,
 * which reports failures, and are sent on by code in RunCommand. The screen is looked up at each
 * use and may be gone.
 */
#include "shell/lists/BaseListModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryResponse.h"
#include "model/validation/MessageTexts.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/View.h"
#include "platform/data/DataTable.h"
#include "platform/Record.h"
#include "platform/SystemMemory.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/nodes/CommandTexts.h"
#include "shell/screens/GridScreenController.h"
#include "shell/menus/ListActionMenu.h"
#include "shell/menus/ModelCommandMenu.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/ThemedControls.h"

namespace QuarnLib {

BaseListModel::BaseListModel() = default;
namespace {

// Many rows, or the many columns of a wide table (one row of 100,000
// columns holds more than most pages).
bool IsLarge(const std::optional<std::vector<ObjectPtr>>& rows, const std::shared_ptr<ResultTable>& table) {
  // A model whose rows are unset is not large, however wide its table.
  return rows && std::max(rows->size(), table ? table->Columns.size() : 0) >= Platform::LargeReleaseRows;
}

}  // namespace

// A large list's rows, and the answer they came in, go back to the system
// with the model (a closed grid).
BaseListModel::~BaseListModel() {
  // Measured first, because the resets below remove the rows and columns it counts.
  const bool large = IsLarge(rows_, ResultTable);
  rows_.reset();
  FilteredRows.reset();
  ResultTable.reset();
  DataObject.reset();
  // Comes after the resets: memory still in use by these members could not be given back.
  if (large) Platform::ReturnFreedMemory();
}

void BaseListModel::SetRows(std::optional<std::vector<ObjectPtr>> rows) {
  // Judges the rows about to be replaced, so it has to run before the move.
  const bool large = IsLarge(rows_, ResultTable);
  rows_ = std::move(rows);
  // Columns built from the titles, keys and widths are dropped with the old rows, and the next
  // call to Columns asks for them again.
  columnCache_.reset();
  // FilteredRows still holds the old rows at this point; without this step Count and GetItem would
  // go on serving them.
  if (IsFiltered) ApplyFilter();
  if (large) Platform::ReturnFreedMemory();
}

std::shared_ptr<Platform::DataTable> BaseListModel::Table() const {
  return std::dynamic_pointer_cast<Platform::DataTable>(DataObject);
}

std::shared_ptr<BridgeQueryResponse> BaseListModel::TypedDataObject() const {
  return std::dynamic_pointer_cast<BridgeQueryResponse>(DataObject);
}

int BaseListModel::Count() const {
  // Must pick the same list as GetItem, otherwise a loop up to Count would run past the end or
  // miss rows.
  const auto& rows = IsFiltered ? FilteredRows : rows_;
  return rows ? static_cast<int>(rows->size()) : 0;
}

// The index is a position in the list now shown, so the same number can mean another row once a
// filter is set or cleared. A negative index, one past the end, or unset rows throw.
ObjectPtr BaseListModel::GetItem(int index) {
  const auto& rows = IsFiltered ? FilteredRows : rows_;
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size())
    throw Platform::ArgumentError("no row at index " + std::to_string(index));
  return (*rows)[static_cast<size_t>(index)];
}

// Null is a valid answer: the tile adapter then shows an empty title and no image.
std::shared_ptr<TileItem> BaseListModel::GetTileItem(int) { return nullptr; }

void BaseListModel::SetFilter(const std::string& text) {
  Filter = text;
  IsFiltered = true;
  ApplyFilter();
}

// The filtered list is left in place but no longer read, since IsFiltered decides which list is
// used.
void BaseListModel::ClearFilter() {
  IsFiltered = false;
  Filter.reset();
}

void BaseListModel::ApplyFilter() {
  // Collected apart and moved in at the end, so a Match that throws leaves the previous filtered
  // list whole. Unset rows give an empty list, not an unset one.
  std::vector<ObjectPtr> passed;
  if (rows_)
    for (const auto& row : *rows_)
      if (Match(row, Filter.value_or(""))) passed.push_back(row);
  FilteredRows = std::move(passed);
}

bool BaseListModel::Match(const ObjectPtr&, const std::string&) { return true; }

bool BaseListModel::SaveItem(const ObjectPtr&, const std::shared_ptr<Platform::Object>&) { return false; }

std::string BaseListModel::DeleteQuestion(int) { return TextTable::DeleteConfirmMessage(); }

std::string BaseListModel::DeleteQuestionNaming(const std::string& noun, const std::string& name) {
  return TextTable::FormatText("DeleteNamedMessage", {noun, name});
}

// Gives the position of the first match in the list now shown, or -1. A saved row that the filter
// hides therefore counts as not found.
int BaseListModel::IndexOfSaved(const ObjectPtr& saved) {
  if (!saved) return -1;
  for (int i = 0; i < Count(); ++i)
    if (ShowsSaved(GetItem(i), saved)) return i;
  return -1;
}

// The same object matches at once. Otherwise both must be Records of one type with equal Id
// values, which finds a row again after a reload or an edit has replaced the object.
bool BaseListModel::ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved) {
  if (row == saved) return true;
  auto a = std::dynamic_pointer_cast<Platform::Record>(row);
  auto b = std::dynamic_pointer_cast<Platform::Record>(saved);
  if (!a || !b || a->Descriptor().TypeName() != b->Descriptor().TypeName() || !Platform::HasMember(*a, "Id"))
    return false;
  const Platform::Value id = Platform::GetMember(*b, "Id");
  // An Id of 0 does not identify a record; without this test two different records that both carry
  // 0 would be taken for the same one.
  return id != Platform::Value(0) && Platform::GetMember(*a, "Id") == id;
}

void BaseListModel::OnRowSelected(int) {}

// The popup menus of codes 25 and 30 come from the menu providers; a model
// without a menu of its own shows none.
void BaseListModel::OnEdit() {
  auto screen = std::dynamic_pointer_cast<GridScreenController>(Screen());
  // A node without a detail type has no form to open, so the command ends without a message.
  if (!screen || !screen->Node || !screen->Node->DetailType) return;
  // Nothing to edit: the user is told to choose a row (a reload that shrank
  // the rows can leave the index past the last one).
  if (screen->SelectedIndex < 0 || screen->SelectedIndex >= Count()) {
    AlertHelper::ShowMessage(MessageTexts::NoSelectionText().value_or(""), false);
    return;
  }
  auto item = GetItem(screen->SelectedIndex);
  // A stored entity is edited as a copy: a cancelled form changes nothing.
  if (auto record = std::dynamic_pointer_cast<Platform::Record>(item)) {
    // The copy is a new object of the record's own type, filled through JSON. Its Id comes along
    // if the JSON carries it, which lets ShowsSaved pair the copy with the row in the list.
    auto copy = record->Descriptor().Create();
    Platform::FromJson(*copy, Platform::ToJson(*record));
    item = copy;
  } else if (auto row = std::dynamic_pointer_cast<ResultRowItem>(item)) {
    item = std::make_shared<ResultRowItem>(*row);
  }
  // An item that is neither a Record nor a ResultRowItem reaches the form as the list's own
  // object, so changes to it would show in the list directly.
  screen->ShowDetail(item, false);
}

void BaseListModel::OnCode25(const ObjectPtr& sender) {
  if (auto screen = Screen()) ModelCommandMenu::Create(screen)->ShowPopupMenuAt(sender);
}

void BaseListModel::OnCode30(const ObjectPtr& sender) {
  if (auto screen = Screen()) ListActionMenu::Create(screen)->ShowPopupMenuAt(sender);
}

// The answer's own columns come first, then the cached ones, and only then are columns built from
// the three lists. Callers get a copy, so changing it does not affect the cache.
std::vector<ResultColumn> BaseListModel::Columns() {
  if (ResultTable && !ResultTable->Columns.empty()) return ResultTable->Columns;
  if (columnCache_) return *columnCache_;
  std::vector<std::string> titles = ColumnTitles();
  std::vector<std::string> keys = ColumnKeys();
  std::vector<int32_t> widths = ColumnWidths();
  // The three lists are read by the same position, so a shorter one would be read past its end.
  // Three titles with two keys throw here, before any column is made.
  if (keys.size() != titles.size() || widths.size() != titles.size())
    throw Platform::ArgumentError("the column titles, keys and widths differ in length");
  std::vector<ResultColumn> columns;
  for (size_t i = 0; i < titles.size(); ++i) {
    ResultColumn column;
    column.Name = keys[i];
    column.Caption = titles[i];
    column.Width = widths[i];
    // The index is the column's position from 0, which the grid adds to its tag base to find the
    // column's cell: column 2 has tag 102.
    column.Index = static_cast<int32_t>(i);
    column.SourceType = ShownSourceType;
    columns.push_back(std::move(column));
  }
  columnCache_ = columns;
  return columns;
}

// Builds an object from column name to value for one row. A column the row has no value for is
// present with null, so readers can rely on the key. Columns that share a name share one entry, as
// do all those without a name.
Platform::Value BaseListModel::GetRowValues(int index) {
  ObjectPtr row = GetItem(index);
  std::vector<ResultColumn> columns = Columns();
  Platform::Value values = Platform::Value::object();
  if (auto resultRow = std::dynamic_pointer_cast<ResultRowItem>(row)) {
    const RowValueMap& map = resultRow->GetValues(columns);
    for (const auto& column : columns) {
      auto found = map.find(column.Name.value_or(""));
      values[column.Name.value_or("")] = found == map.end() ? Platform::Value() : found->second;
    }
    return values;
  }
  auto record = std::dynamic_pointer_cast<Platform::Record>(row);
  for (const auto& column : columns) {
    const std::string name = column.Name.value_or("");
    // A row that is not a Record either gives null for each column instead of failing.
    values[name] = record && Platform::HasMember(*record, name) ? Platform::GetMember(*record, name) : nullptr;
  }
  return values;
}

// Returns one value per asked column, in the same order. The columns are a slice of the full list
// and first is where that slice begins, so a caller can fetch just the part of a wide row it
// needs.
std::vector<Platform::Value> BaseListModel::GetColumnValues(int index, std::span<const ResultColumn> columns,
                                                            size_t first) {
  std::vector<Platform::Value> values;
  values.reserve(columns.size());
  if (auto resultRow = std::dynamic_pointer_cast<ResultRowItem>(GetItem(index))) {
    const auto& cells = resultRow->Cells;
    for (size_t i = 0; i < columns.size(); ++i) {
      // A row's cells are in the order of its columns, so the cell in the
      // column's place is tried before the search (a wide row stays linear).
      size_t place = first + i;
      // With first 20 and i 3 the cell at place 23 is tried. Its ColumnIndex must match as well,
      // because a row that lacks a cell has the later ones shifted; then the cell is searched by
      // index.
      const ResultCell* cell = place < cells.size() && cells[place].ColumnIndex == columns[i].Index
                                   ? &cells[place]
                                   : resultRow->Cell(columns[i].Index);
      values.push_back(cell ? cell->Value() : Platform::Value());
    }
    return values;
  }
  Platform::Value named = GetRowValues(index);
  for (const auto& column : columns) {
    const std::string name = column.Name.value_or("");
    // Tested with contains because a caller may pass a column that Columns does not list; it gets
    // null and keeps its place in the result.
    values.push_back(named.contains(name) ? named[name] : Platform::Value());
  }
  return values;
}

void BaseListModel::RunNodeCommand(const ObjectPtr& sender) {
  auto screen = Screen();
  if (!screen) return;
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node);
  if (!node || !node->CommandMethod || node->CommandMethod->empty()) return;
  auto& registry = Platform::TypeRegistry::App();
  // A type that is not registered, or a method name it does not have, makes the command do
  // nothing. The name comes from the node's data, so it is checked before Invoke.
  if (!registry.TypeOf(*this) || !registry.HasMethod(*this, *node->CommandMethod)) return;
  registry.Invoke(*this, *node->CommandMethod, {CommandCodeOf(sender)});
}

void BaseListModel::OnCode12() {
  if (auto screen = Screen()) screen->Leave();
}

// Takes a title from the row that was opened to reach this list: CommandText4 names the column,
// and the screen's Parent leads to the row. Each missing link on the way gives no title, and so
// does a null value.
std::optional<std::string> BaseListModel::TitleFromRowAbove() const {
  auto screen = Screen();
  auto node = screen ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node) : nullptr;
  if (!node || !node->CommandText4 || node->CommandText4->empty() || !screen->Parent) return std::nullopt;
  const std::string& column = *node->CommandText4;
  // A level whose rows are sub-nodes (a tab host) stands between the list
  // and the row that names it.
  std::shared_ptr<ChildParameter> level = screen->Parent;
  // Climbs one level at most, and only if that level's parent still exists; otherwise the menu
  // level itself is used.
  if (level->Node && level->Node->IsMenu)
    if (auto above = std::dynamic_pointer_cast<ChildParameter>(level->Parent.lock())) level = above;
  auto text = [](const Platform::Value& value) -> std::optional<std::string> {
    if (value.is_null()) return std::nullopt;
    // Strings are taken as they are, since dump would put quotes around them; a number such as 12
    // becomes "12".
    return value.is_string() ? value.get<std::string>() : value.dump();
  };
  if (auto row = std::dynamic_pointer_cast<ResultRowItem>(level->Item)) {
    // The column is looked up on the level the row was taken from.
    auto source = std::dynamic_pointer_cast<BaseListModel>(level->Data.lock());
    // The level holds its model weakly, so the list above may already be gone. Without its table
    // the column name cannot be resolved to a cell.
    if (!source || !source->ResultTable) return std::nullopt;
    const Platform::Value* value = source->ResultTable->GetValue(*row, column);
    return value ? text(*value) : std::nullopt;
  }
  if (auto record = std::dynamic_pointer_cast<Platform::Record>(level->Item)) {
    if (!Platform::HasMember(*record, column)) return std::nullopt;
    return text(Platform::GetMember(*record, column));
  }
  return std::nullopt;
}

std::optional<std::string> BaseListModel::DefaultRowImageName() {
  auto screen = Screen();
  return screen && screen->Node ? screen->Node->ImageName : std::nullopt;
}

// Reads a column from the selected row of this screen if its node has the given name, otherwise
// from the nearest level with that name, climbing from parent. An unknown name, a lost model or a
// missing row or table gives null.
Platform::Value BaseListModel::GetAncestorValue(const std::string& nodeName, const std::string& columnName,
                                                const std::shared_ptr<ChildParameter>& parent) {
  ObjectPtr row;
  // Qualified because the member called ResultTable hides the type of that name inside this class.
  std::shared_ptr<QuarnLib::ResultTable> table;
  auto screen = Screen();
  auto grid = std::dynamic_pointer_cast<GridScreenController>(screen);
  if (grid && grid->Node && grid->Node->Name == nodeName) {
    if (grid->SelectedIndex < 0) return nullptr;  // nothing selected: no row to read
    row = GetItem(grid->SelectedIndex);
    table = ResultTable;
  } else {
    std::shared_ptr<ChildParameter> level = parent;
    // Levels without a node are passed over. The climb ends at a match or where no further
    // ChildParameter is found, which leaves level null.
    while (level && !(level->Node && level->Node->Name == nodeName))
      level = std::dynamic_pointer_cast<ChildParameter>(level->Parent.lock());
    if (!level) return nullptr;
    auto model = std::dynamic_pointer_cast<BaseListModel>(level->Data.lock());
    if (!model || !level->Item) return nullptr;
    row = level->Item;
    table = model->ResultTable;
  }
  // Values are looked up through the table only, so a list that has rows but no ResultTable
  // answers null here.
  if (!row || !table) return nullptr;
  auto resultRow = Platform::CheckedCast<ResultRowItem>(row);
  const Platform::Value* value = table->GetValue(*resultRow, columnName);
  return value ? *value : Platform::Value();
}

// The code is read from whichever kind of control sent the command. Any other sender, null
// included, gives 0, for which RunCommand has no case.
int32_t BaseListModel::CommandCodeOf(const ObjectPtr& sender) {
  if (auto button = std::dynamic_pointer_cast<ToolbarButton>(sender)) return button->Code();
  if (auto item = std::dynamic_pointer_cast<Platform::BarButtonItem>(sender)) return item->Tag();
  if (auto view = std::dynamic_pointer_cast<Platform::View>(sender)) return view->Tag();
  return 0;
}

bool BaseListModel::HandlesCommand(int32_t code) const {
  return std::find(ActionCode::All.begin(), ActionCode::All.end(), code) != ActionCode::All.end();
}

// The outermost step of a command: whatever it throws, the missing screen included, ends as an
// alert and does not reach the control that was tapped.
void BaseListModel::RunCommandHandler(int32_t code, const ObjectPtr& sender) {
  try {
    auto screen = Screen();
    if (!screen) throw Platform::InvalidOperation("the list's screen is gone");
    // Set before the command runs, so code reached from RunCommand can read from the screen which
    // command is under way. It keeps that value afterwards, even when the command fails.
    screen->ActionCode = code;
    RunCommand(code, sender);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

// Codes 1 and 2 are dropped quietly when CanAdd or CanEdit says no. A code without a case, such as
// 34, throws, and by way of RunCommandHandler the user sees that as an alert.
void BaseListModel::RunCommand(int32_t code, const ObjectPtr& sender) {
  switch (code) {
    case 1:
      if (CanAdd()) OnAdd();
      break;
    case 2:
      if (CanEdit()) OnEdit();
      break;
    case 3: OnCode3(); break;
    case 4: OnCode4(); break;
    case 5: OnCode5(); break;
    case 6: OnCode6(); break;
    case 7: OnCode7(sender); break;
    case 8: OnCode8(); break;
    case 9: OnCode9(); break;
    case 10: OnCode10(); break;
    case 11: OnCode11(); break;
    case 12: OnCode12(); break;
    case 13: OnCode13(); break;
    case 14: OnCode14(sender); break;
    case 15: OnCode15(sender); break;
    case 16: OnCode16(); break;
    case 17: OnCode17(); break;
    case 18: OnCode18(); break;
    case 19: OnCode19(); break;
    case 20: OnCode20(); break;
    case 21: OnCode21(); break;
    case 22: OnCode22(sender); break;
    case 23: OnCode23(sender); break;
    case 24: OnCode24(sender); break;
    case 25: OnCode25(sender); break;
    case 26: OnCode26(); break;
    case 27: OnCode27(); break;
    case 28: OnCode28(sender); break;
    case 29: OnCode29(); break;
    case 30: OnCode30(sender); break;
    case 31: OnCode31(); break;
    case 32: OnCode32(); break;
    case 33: OnCode33(); break;
    case 35: OnCode35(); break;
    case 40: OnCode40(); break;
    case 41: OnCode41(sender); break;
    case 42: OnCode42(); break;
    default: throw Platform::ArgumentError("no command has the code " + std::to_string(code));
  }
}

void BaseListModel::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<BaseListModel>(TypeName).WithFactory([] { return std::make_shared<BaseListModel>(); });
  // Each handler passes its sender on: a node command needs the button's
  // code, the menus of codes 25 and 30 an anchor.
  for (const auto& command : CommandEntries) {
    // Copied into a local so that each handler captures its own number by value and does not
    // depend on the table entry.
    int32_t code = command.Code;
    entry.WithSenderMethod(std::string(command.HandlerName), [code](Platform::Object& self, const ObjectPtr& sender) {
      // The cast is unchecked and relies on the registry calling the handler only on a
      // BaseListModel or a type derived from it.
      static_cast<BaseListModel&>(self).RunCommandHandler(code, sender);
    });
  }
}

}  // namespace QuarnLib
