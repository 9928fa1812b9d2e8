// The INSERT, UPDATE and DELETE text of one edited table row, in one SQL
// dialect. Each item is concatenated from the dialect's quoted name, an
// operator and the checked literal of its value; nothing is formatted, so a
// value or a name can never end its literal or reach the text around it.
// These checked literals replace the value templates of FormFieldValidator
// (FormatFieldValue and its dialect members), which no statement fills.
//
// Values come from the row maps by field name: an absent value (no entry,
// null, or an empty non-text value) is NULL in SET and IS NULL in the key
// list. An INSERT names only the fields the new row holds: a field without
// an entry or with an empty non-text value is left out, so the server's
// default applies; a null is NULL. A field of the Unsupported type (bytes,
// geometry) is never written: it is left out of INSERT and SET.
// Refused before any text is made: another unknown field type of a field
// the statement uses, a value that fails its group's check, a name the
// dialect cannot quote, an empty table text, and an UPDATE or DELETE
// without a key field (it would change every row).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databases/rowscripts/SqlDialect.h"

namespace QuarnLib {

class FormField;
class RowMap;

class RowScriptBuilder {
 public:
  using Columns = std::vector<std::shared_ptr<FormField>>;

  explicit RowScriptBuilder(const SqlDialect& dialect) : dialect_(dialect) {}

  // The non-excluded fields `row` holds, in order, with their values (an
  // empty list when it holds none: MySQL adds a row of defaults, others
  // refuse).
  std::string BuildInsert(const std::string& table, const Columns& columns, const RowMap& row) const;
  // SET: the non-excluded fields (keys included) whose value in `row`
  // differs from their value in `keyRow`, the row as it was read; WHERE:
  // the key fields with their values from `keyRow`. Only what the user
  // changed is written, so a value the client did not carry exactly is
  // never written back. Nothing when no field changed.
  std::optional<std::string> BuildUpdate(const std::string& table, const Columns& columns, const RowMap& row,
                                         const RowMap& keyRow) const;
  // WHERE: the key fields with their values from `keyRow`.
  std::string BuildDelete(const std::string& table, const Columns& columns, const RowMap& keyRow) const;
  // The number of rows the key list of UPDATE and DELETE names: SELECT
  // COUNT(*) with the same WHERE.
  std::string BuildCount(const std::string& table, const Columns& columns, const RowMap& keyRow) const;

 private:
  std::string TableText(const std::string& table) const;
  std::string KeyList(const Columns& columns, const RowMap& keyRow) const;

  const SqlDialect& dialect_;
};

// The static face of one dialect's builder.
template <const SqlDialect& Dialect>
class DialectRowScriptBuilder {
 public:
  using Columns = RowScriptBuilder::Columns;
  static std::string BuildInsert(const std::string& table, const Columns& columns, const RowMap& row) {
    return RowScriptBuilder(Dialect).BuildInsert(table, columns, row);
  }
  static std::optional<std::string> BuildUpdate(const std::string& table, const Columns& columns,
                                                const RowMap& row, const RowMap& keyRow) {
    return RowScriptBuilder(Dialect).BuildUpdate(table, columns, row, keyRow);
  }
  static std::string BuildDelete(const std::string& table, const Columns& columns, const RowMap& keyRow) {
    return RowScriptBuilder(Dialect).BuildDelete(table, columns, keyRow);
  }
  static std::string BuildCount(const std::string& table, const Columns& columns, const RowMap& keyRow) {
    return RowScriptBuilder(Dialect).BuildCount(table, columns, keyRow);
  }
};

using PostgreSqlRowScriptBuilder = DialectRowScriptBuilder<SqlDialect::PostgreSql>;
// Bare numbers and one date form for both date kinds.
using OracleRowScriptBuilder = DialectRowScriptBuilder<SqlDialect::Oracle>;
using DB2RowScriptBuilder = DialectRowScriptBuilder<SqlDialect::DB2>;
using SqlServerRowScriptBuilder = DialectRowScriptBuilder<SqlDialect::SqlServer>;
// Takes the bare table name and brackets it itself.
using AccessRowScriptBuilder = DialectRowScriptBuilder<SqlDialect::Access>;
using MySqlRowScriptBuilder = DialectRowScriptBuilder<SqlDialect::MySql>;

}  // namespace QuarnLib
