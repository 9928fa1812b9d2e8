// How each database kind names a table: the levels of its tree whose
// selected rows give the name's parts (database, schema, table), the format
// that joins them into the unescaped name the form fields are stored under,
// and the registered type that turns the parts and a row into statements.
// The data tools reach a kind only through these texts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace QuarnLib {

struct TableNameLevel {
  // The node whose selected row holds the part, and the part's column.
  std::string_view Node;
  std::string_view Column;
};

// The bridge query that lists a table's column names (the field form's
// column picker): parameters are the name parts in the order given.
struct ColumnQuery {
  std::string_view Type;
  std::string_view Method;
  std::vector<int> PartOrder;
  std::string_view ResultColumn;
  // The answer's column that marks the columns of the table's primary key
  // (a true flag, a yes or true text, or a key position); empty when the
  // catalogue tells no key.
  std::string_view KeyColumn{};
};

struct TableNameRule {
  int32_t Kind;
  // Composite format, one placeholder per level in order.
  std::string_view Format;
  std::vector<TableNameLevel> Levels;
  // The kind's RowStatementMaker type.
  std::string_view StatementsType;
  ColumnQuery Columns;
  // The catalogue's columns of the table with their key marks: the keys of
  // the form fields made from the table.
  ColumnQuery Keys{};
};

class TableNameRules {
 public:
  // The rule of a DatabaseKind, or null for a kind without one.
  static const TableNameRule* Find(int32_t kind);
  static const std::vector<TableNameRule>& All();
};

}  // namespace QuarnLib
