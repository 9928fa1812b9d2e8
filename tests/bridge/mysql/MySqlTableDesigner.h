// The table designer's commands on the test bridge's MySQL side: the
// server's data type names (a fixed list), and a table created or altered
// from the designer's whole column table. Every name is quoted in backticks
// (a backtick doubled), a type must be one of the list, sizes are written as
// integers only where the type takes them, and the default text is the
// user's own expression. An alter compares by column name with the server's
// current columns and touches only what changed, in one statement.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {
class ResultTable;
}

namespace QuarnTest {

class MySqlSession;

// One column as the designer gives it and as the server has it.
struct DesignedColumn {
  std::string Name;
  std::string Type;
  int Length = 0;
  int Precision = 0;
  int Scale = 0;
  bool Nullable = false;
  bool Identity = false;
  bool Key = false;
  std::optional<std::string> Default;
};

class MySqlTableDesigner {
 public:
  // A name between backticks, a backtick inside doubled.
  static std::string Quoted(const std::string& name);

  // The type names the designer offers, in this order; a column of each can
  // be created.
  static const std::vector<std::string>& DataTypes();

  // The rows of a designer's column table; a nameless column or a size that
  // is no whole number is an ArgumentError. A column written by a create or
  // alter must have a type of the list.
  static std::vector<DesignedColumn> Columns(const QuarnLib::ResultTable& table);

  // "CREATE TABLE `db`.`table` (...)".
  static std::string CreateStatement(const std::string& table, const std::string& database,
                                     const std::vector<DesignedColumn>& columns);
  // "ALTER TABLE `db`.`table` ..." turning `current` (with its key columns
  // in key order) into `wanted`; "" when nothing differs.
  static std::string AlterStatement(const std::string& table, const std::string& database,
                                    const std::vector<DesignedColumn>& current,
                                    const std::vector<std::string>& currentKey,
                                    const std::vector<DesignedColumn>& wanted);

  // Runs the create or alter of [table, database, column table] on the
  // session and answers the statement run.
  static std::string Create(MySqlSession& session, const std::string& table, const std::string& database,
                            const QuarnLib::ResultTable& columns);
  static std::string Alter(MySqlSession& session, const std::string& table, const std::string& database,
                           const QuarnLib::ResultTable& columns);
};

}  // namespace QuarnTest
