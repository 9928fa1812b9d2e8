// The list model of the table designers: the columns of one table (new or
// existing), added, edited and removed in memory through the column form,
// and saved as one create or alter command carrying the whole column table.
// It also lends the column form the server's data type names, fetched once.
// The kinds differ by their TableDesignKind row, and a kind whose designer
// names its table differently by the design query's and the save's
// parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/designer/TableDesignKind.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ColumnDefinition;
class ResultRow;
class ResultRowItem;
class TableAddEditScreenController;
struct ExecutionResult;

class TableColumnsModel : public BaseListModel {
 public:
  explicit TableColumnsModel(const TableDesignKind& kind) : Kind(kind) {}

  const TableDesignKind& Kind;
  // The server's data type names; absent until first asked for.
  std::optional<std::vector<std::string>> DataTypeNames;

  // The owner screen when it is this kind's table designer.
  std::shared_ptr<TableAddEditScreenController> TableScreen() const;
  // The code the opening list's screen ran (1 a new table, 2 the selected
  // one); 0 when that list or its screen is gone.
  int32_t OpenerCode() const;

  // The design query with every row in one page.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // [table, owner] of the selected table when it is edited, else two empty
  // texts.
  virtual std::vector<Platform::Value> GetQueryParameters();
  // The server's names, fetched once (waiting for the answer); while a
  // column is edited its own type is offered too, last, whenever the names
  // were fetched.
  std::vector<std::string> GetDataTypeNames();

  // The grid's search: a column passes when one of its cells contains the
  // text.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // The column form on a new column, or on the selected one.
  void OnAdd() override;
  void OnEdit() override;
  // Delete asks first; the selected row leaves the grid (nothing is sent).
  void OnCode3() override;
  bool DeleteItem() override;
  // Names the column.
  std::string DeleteQuestion(int index) override;
  // The form's column into a new last row (add) or the selected row (edit).
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  // The column row named as the saved column definition.
  bool ShowsSaved(const ObjectPtr& row, const ObjectPtr& saved) override;
  // Checks the table name and the columns, then creates or alters.
  void SaveTable();
  void OnCode13() override { SaveTable(); }
  // Refresh: the table's columns read again from the server, after a
  // question when columns were changed here.
  void OnCode4() override;
  // The query studio, which opens with the last statement the server ran.
  void OnCode5() override;
  // A successful save keeps the statement and reloads the screen.
  void SaveCompleted(const ExecutionResult& result);

  // The column form's record of a column row. A size that is no whole
  // number of 32 bits is an ArgumentError with a clear message.
  std::shared_ptr<ColumnDefinition> DefinitionOf(const ResultRow& row) const;
  // Whether a cell text is one of the texts that read as true.
  static bool IsOn(const Platform::Value* cell, FlagTexts texts, std::string_view alsoTrue = {});

 protected:
  // The name typed into the designer's table field.
  virtual std::string DesignedTableName() const;
  // The save's parameters: [table, owner, columns].
  virtual std::vector<Platform::Value> SaveParameters(const std::string& tableName, Platform::Value columns);
  std::string TextOn(const std::string& node, std::string_view column) const;

 private:
  std::shared_ptr<ResultRowItem> SelectedRow();
  // The refusals of a save, empty when it may go.
  std::vector<std::string> SaveRefusals(const std::string& tableName) const;

  // Columns added, changed or removed since the columns were read or saved.
  bool edited_ = false;
};

}  // namespace QuarnLib
