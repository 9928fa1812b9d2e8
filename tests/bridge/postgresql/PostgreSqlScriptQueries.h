// The statements behind the node scripts, one per command text a node sends:
// each answers one text (or nothing for an object that is not there) from the
// server's own `pg_get_*def` functions. `$1`.. are the node's values in
// order, then the schema; identifiers in the output are quoted by the server
// (format('%I')).
#pragma once

#include <span>
#include <string_view>

namespace QuarnTest {

struct PostgreSqlScriptQuery {
  std::string_view CommandText{};
  // Values the node sends before the schema.
  int Values = 0;
  std::string_view Sql{};
};

class PostgreSqlScriptQueries {
 public:
  static std::span<const PostgreSqlScriptQuery> All();
  // The query of a command text; nullptr for a text no node sends.
  static const PostgreSqlScriptQuery* Find(std::string_view commandText);
};

}  // namespace QuarnTest
