// The base of every list model: the object behind a grid screen that holds
// the rows, filters them by the search text, tells the grid adapters its
// columns and row values, and carries one overridable operation per command
// the screen's toolbar can run. A model holds its screen weakly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"
#include "records/ResultColumn.h"
#include "shell/nodes/CommandTarget.h"

namespace Platform {
class DataTable;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class BaseScreenController;
class BridgeQueryResponse;
class ChildParameter;
class FilterCondition;
class ResultTable;
class SortCondition;
class TileItem;

using ObjectPtr = std::shared_ptr<Platform::Object>;
// A column's value-to-text function, by column name.
using ColumnFormatter = std::function<std::string(const Platform::Value& value)>;
using ColumnFormatterMap = std::map<std::string, ColumnFormatter>;

class BaseListModel : public Platform::Object, public CommandTarget {
 public:
  static constexpr const char* TypeName = "BaseListModel";

  BaseListModel();
  ~BaseListModel() override;

  // The owning screen, or null once it is gone.
  std::shared_ptr<BaseScreenController> Screen() const { return screen_.lock(); }
  void SetScreen(const std::shared_ptr<BaseScreenController>& screen) { screen_ = screen; }

  // The model's source object, set by subclasses.
  ObjectPtr DataObject;
  // The result the model shows, when it shows a bridge result.
  std::shared_ptr<QuarnLib::ResultTable> ResultTable;
  std::vector<std::string> TitleList;
  std::vector<std::string> KeyList;
  bool ShowsAll = false;
  // The rows that passed the filter (read while IsFiltered).
  std::optional<std::vector<ObjectPtr>> FilteredRows;
  ObjectPtr Extra1;
  ObjectPtr Extra2;
  bool IsFiltered = false;
  std::optional<std::string> Filter;
  // The last script, statement or command answer the model keeps for its
  // screen and its child screens; absent at first.
  ObjectPtr LastAnswer;
  // The table's filter and sort conditions, sent with every page request;
  // the condition list screens edit these same lists.
  std::vector<std::shared_ptr<FilterCondition>> FilterConditions;
  std::vector<std::shared_ptr<SortCondition>> SortConditions;
  // The next page load runs the query again instead of reading the
  // bridge's cached result.
  bool ReloadRequested = false;
  // A condition list changed the conditions since the last page request:
  // the table asks for its first page again when it shows once more.
  bool ConditionsChanged = false;

  const std::optional<std::vector<ObjectPtr>>& Rows() const { return rows_; }
  // Re-applies the filter while filtered, and drops the column cache: the
  // widths may follow the rows.
  void SetRows(std::optional<std::vector<ObjectPtr>> rows);
  // DataObject when it is an in-memory table, else null.
  std::shared_ptr<Platform::DataTable> Table() const;
  // DataObject when it is a bridge query answer, else null.
  std::shared_ptr<BridgeQueryResponse> TypedDataObject() const;

  int Count() const;
  void ApplyFilter();
  // The value of `columnName` in the row selected on the screen that shows
  // `nodeName`: this model's screen, or one further up the chain of parents.
  // Null when no screen shows that node or no row is selected there.
  Platform::Value GetAncestorValue(const std::string& nodeName, const std::string& columnName,
                                   const std::shared_ptr<ChildParameter>& parent);

  // Runs the handler of a command code: records the code on the screen, then
  // runs the command's operation; a failure (also a screen that is gone) is
  // shown and goes no further.
  bool HandlesCommand(int32_t code) const override;
  void RunCommandHandler(int32_t code, const ObjectPtr& sender) override;

  // The operations of the commands, and the rest of the model's interface.
  virtual void OnCode25(const ObjectPtr& sender);
  virtual void OnCode30(const ObjectPtr& sender);
  virtual void OnRowSelected(int index);
  virtual void OnCode42() {}
  virtual void OnCode41(const ObjectPtr& sender) { (void)sender; }
  virtual void OnCode40() {}
  virtual void OnCode26() {}
  virtual void OnCode11() {}
  virtual void OnCode10() {}
  virtual void OnCode22(const ObjectPtr& sender) { RunNodeCommand(sender); }
  virtual void OnCode24(const ObjectPtr& sender) { RunNodeCommand(sender); }
  virtual void OnCode23(const ObjectPtr& sender) { RunNodeCommand(sender); }
  virtual void OnCode15(const ObjectPtr& sender) { RunNodeCommand(sender); }
  virtual void OnCode14(const ObjectPtr& sender) { RunNodeCommand(sender); }
  virtual void OnCode35() {}
  virtual void OnCode6() {}
  virtual void ModelCommand1() {}
  virtual void ModelCommand2() {}
  virtual void OnCode29() {}
  virtual void OnCode7(const ObjectPtr& sender) { (void)sender; }
  virtual void OnCode16() {}
  virtual void OnCode17() {}
  virtual void OnCode18() {}
  virtual void OnCode19() {}
  virtual void OnCode20() {}
  virtual void OnCode21() {}
  virtual void OnCode13() {}
  virtual void OnCode28(const ObjectPtr& sender) { (void)sender; }
  virtual void OnCode9() {}
  virtual void OnCode32() {}
  virtual void OnCode31() {}
  virtual void OnCode33() {}
  virtual void OnCode8() {}
  virtual void OnCode27() {}
  virtual void OnCode5() {}
  virtual void OnCode4() {}
  virtual void OnCode3() {}
  // The selected row's entity, as a copy, in the node's form (the list's
  // own row stays untouched until the form saves); without a selected row,
  // the message that asks for one.
  virtual void OnEdit();
  virtual void OnAdd() {}
  // Whether the add, edit and delete commands may act; true by default.
  virtual bool CanAdd() { return true; }
  virtual bool CanEdit() { return true; }
  virtual bool CanDelete() { return true; }
  // The model's delete of the selected row; false (nothing deleted) by default.
  virtual bool DeleteItem() { return false; }
  // The question Delete asks before the row at `index` goes: it names what
  // goes (the file, the column, the row's key values, ...).
  virtual std::string DeleteQuestion(int index);
  // "Delete the <noun> <name>?"
  static std::string DeleteQuestionNaming(const std::string& noun, const std::string& name);
  // Runs once at the screen's first appearance, before the first load.
  virtual void OnScreenReady() {}
  // The screen's title (none: the node's title); by default the title from
  // the row above.
  virtual std::optional<std::string> Title() { return TitleFromRowAbove(); }
  // The value of the node's title column in the row selected one level up
  // (past a level whose rows are sub-nodes, as a tab host's), or that
  // item's property of that name; none when the node names no title
  // column or the row or its value is missing.
  std::optional<std::string> TitleFromRowAbove() const;
  virtual ObjectPtr GetItem(int index);
  // The tile entry of a row (title and image name); none by default.
  virtual std::shared_ptr<TileItem> GetTileItem(int index);
  // Fills the rows, or starts the command whose answer will.
  virtual void Load(const std::shared_ptr<ChildParameter>& parent) { (void)parent; }
  virtual void ClearFilter();
  virtual void SetFilter(const std::string& text);
  // Every row passes by default.
  virtual bool Match(const ObjectPtr& item, const std::string& filter);
  // Stores an item edited in a detail screen; false by default.
  virtual bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen);
  // The row that shows `saved` once the rows are read again (the list may
  // sort a new item anywhere), or -1 when none does.
  int IndexOfSaved(const ObjectPtr& saved);
  // Whether a row shows the saved item: the same object, or a stored record
  // of the same type with the same nonzero Id.
  virtual bool ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved);
  // The row's values by column name (null for a property the row lacks).
  virtual Platform::Value GetRowValues(int index);
  // The row's values for `columns`, one per column in the same order: a
  // result row's cells by column Index (columns that share a name each keep
  // their own value), any other row's values by name (GetRowValues).
  // `columns` may be a part of the model's columns that starts at `first`
  // (a wide row's columns near the screen).
  virtual std::vector<Platform::Value> GetColumnValues(int index, std::span<const ResultColumn> columns,
                                                       size_t first = 0);
  virtual std::vector<ResultColumn> Columns();
  virtual ColumnFormatterMap ColumnFormatters() { return {}; }
  virtual std::vector<int32_t> ColumnWidths() { return {}; }
  virtual std::vector<std::string> ColumnKeys() { return {}; }
  virtual std::vector<std::string> ColumnTitles() { return {}; }
  // Invokes the node's command method with the sender's code, when the node
  // is a database node naming one and this model has a method of that name.
  virtual void RunNodeCommand(const ObjectPtr& sender);
  // Back to the previous screen.
  virtual void OnCode12();
  // The node's image name.
  virtual std::optional<std::string> DefaultRowImageName();

  // The command code a sender stands for (a toolbar button's code, else its tag).
  static int32_t CommandCodeOf(const ObjectPtr& sender);

  // Registers the model base with the command handler names of the command
  // table, so the registry finds every handler by name.
  static void Register(Platform::TypeRegistry& registry);

 private:
  void RunCommand(int32_t code, const ObjectPtr& sender);

  std::weak_ptr<BaseScreenController> screen_;
  std::optional<std::vector<ObjectPtr>> rows_;
  std::optional<std::vector<ResultColumn>> columnCache_;
};

}  // namespace QuarnLib
