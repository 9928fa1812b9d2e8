// The list model of the SQL Server table designer: the columns of one table
// (new or existing), added, edited and removed in memory through the column
// form, and saved as one create or alter command carrying the whole column
// table. It also lends the column form the server's data type names,
// fetched once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ColumnDefinition;
class ResultRow;
class SqlServerTableAddEditScreenController;

class SqlServerTableColumnsModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "SqlServerTableColumnsModel";

  // The server's data type names; absent until first asked for.
  std::optional<std::vector<std::string>> DataTypeNames;

  // The owner screen when it is the table designer.
  std::shared_ptr<SqlServerTableAddEditScreenController> TableScreen() const;
  // The designer's mode: the code the browser screen ran to open it (1 a
  // new table, 2 an existing one).
  int32_t DesignerMode() const;

  // The new-table or the edit-table title, by the mode.
  std::optional<std::string> Title() override;
  // The table's columns, every row in one page.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // [table name, schema, database]: empty names for a new table.
  std::vector<Platform::Value> CommandParameters();
  // Fetched once, waiting for the answer; while a column is edited its own
  // type is offered too.
  const std::vector<std::string>& GetDataTypeNames();
  // Removes the selected column row; false without a selection.
  bool DeleteItem() override;
  // The column form on a new column, or on a copy of the selected one.
  void OnAdd() override;
  void OnEdit() override;
  // The form's column into a new last row (add) or the selected row (edit).
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  // Checks the table name and the column count, then creates or alters.
  void SaveTable();
  // Delete asks first; Run saves the table.
  void OnCode3() override;
  // Refresh: the columns read from the server again (after a question when
  // the design has changes not yet saved).
  void OnCode4() override;
  void OnCode13() override { SaveTable(); }

  // The column form's record of a column row.
  std::shared_ptr<ColumnDefinition> DefinitionOf(const ResultRow& row) const;


 private:
  // Columns added, changed or removed since the columns were read.
  bool edited_ = false;
  std::optional<std::string> TextOn(const std::string& node, std::string_view column);
  std::vector<std::shared_ptr<ResultRow>> ColumnRows() const;
};

}  // namespace QuarnLib
