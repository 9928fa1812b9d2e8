// The catalog SQL behind the PostgreSQL tree's query nodes, one statement per
// node of the catalogue's command table. `$n` are the node's parameters after
// the connection token and the database (which only chooses the connection),
// bound by the server; the answered column names are the catalogue's.
#pragma once

#include <span>
#include <string_view>

namespace QuarnTest {

struct PostgreSqlCatalogQuery {
  std::string_view Node{};
  std::string_view Sql{};
};

class PostgreSqlCatalogQueries {
 public:
  static std::span<const PostgreSqlCatalogQuery> All();
  // The statement of the named node; empty when it has none.
  static std::string_view SqlOf(std::string_view node);

  // The table-rows node: the lookup of the relation ($1 name, $2 schema),
  // answering its server-quoted name.
  static constexpr std::string_view RelationLookup =
      "SELECT c.oid::regclass::text FROM pg_catalog.pg_class c "
      "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
      "WHERE c.relname = $1 AND n.nspname = $2 AND c.relkind IN ('r','p','v','m','f')";
};

}  // namespace QuarnTest
