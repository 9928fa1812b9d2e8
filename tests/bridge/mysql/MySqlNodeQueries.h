// The dictionary SQL behind the MySQL tree's query nodes, one statement per
// bridge type and method. `?` are the node's parameters after the
// connection token, in the order of the node's map, bound by the server;
// every name compares exactly (binary), and the select-list names are the
// catalogue's column texts.
#pragma once

#include <span>
#include <string_view>

#include "bridge/mysql/MySqlScriptQueries.h"

namespace QuarnTest {

struct MySqlNodeQuery {
  std::string_view TypeName{};
  std::string_view Method{};
  std::string_view Sql{};
  int Parameters = 0;
};

class MySqlNodeQueries {
 public:
  static std::span<const MySqlNodeQuery> All();
  // The design query: a table's columns (table, database).
  static std::string_view TableColumns();

  // The table-rows node: the lookup of the table (name, database) answering
  // the server's own two names; exactly one row or the table is unknown.
  static constexpr MySqlObjectLookup TableLookup = {.View = "TABLES", .Prefix = "TABLE"};
};

}  // namespace QuarnTest
