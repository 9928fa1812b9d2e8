// The list model of the SQL Server table designer: the shared designer's
// columns, column form, type list, refresh and save (see TableColumnsModel),
// with SQL Server's cells and flags, a table named by its schema and
// database, and the new-table or edit-table title.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/designer/TableColumnsModel.h"

namespace QuarnLib {

class SqlServerTableAddEditScreenController;

// SQL Server's row of the designers' table.
const TableDesignKind& SqlServerDesignKind();

class SqlServerTableColumnsModel : public TableColumnsModel {
 public:
  static constexpr const char* TypeName = "SqlServerTableColumnsModel";

  SqlServerTableColumnsModel() : TableColumnsModel(SqlServerDesignKind()) {}

  // The owner screen when it is the SQL Server table designer.
  std::shared_ptr<SqlServerTableAddEditScreenController> DesignerScreen() const;
  // The designer's mode: the code the browser screen ran to open it (1 a
  // new table, 2 an existing one).
  int32_t DesignerMode() const { return OpenerCode(); }

  // The new-table or the edit-table title, by the mode.
  std::optional<std::string> Title() override;
  // [table name, schema, database]: empty names for a new table.
  std::vector<Platform::Value> CommandParameters();
  std::vector<Platform::Value> GetQueryParameters() override { return CommandParameters(); }

 protected:
  std::string DesignedTableName() const override;
  // [table, schema, database, columns, the true text].
  std::vector<Platform::Value> SaveParameters(const std::string& tableName, Platform::Value columns) override;
};

}  // namespace QuarnLib
