/*
 * Keeps a fixed table of node names and catalog SELECTs and looks statements up in it. Text that
 * several statements share sits in macros, because adjacent string literals join into one at
 * compile time; a statement adds whatever filter, columns or order its fragments still lack. SqlOf
 * finds one statement and All exposes the whole table, both as views into the same constant data,
 * so callers need no lock and free nothing. Nothing here runs SQL.
 */
#include "bridge/postgresql/PostgreSqlCatalogQueries.h"

#include <array>

#include "databases/postgresql/PostgreSqlNodeNames.h"

namespace QuarnTest {

namespace {

namespace N = QuarnLib::PostgreSqlNodes;

// The column lists shared by a schema's lists and a table's lists.
#define QUARN_TRIGGERS                                                                                       \
  "SELECT t.tgname, c.relname AS event_object_table, c.relname, t.tgenabled <> 'D' AS enabled "              \
  "FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid "                           \
  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE NOT t.tgisinternal "
// Stops before WHERE, unlike the trigger fragment, so a statement must add the whole clause: the
// schema's list filters on n.nspname alone, the table's list on t.relname too. PostgreSQL keeps an
// index in its table's schema, so n serves for both.
#define QUARN_INDEXES                                                                                        \
  "SELECT i.relname AS indexname, t.relname AS tablename, x.indisunique, x.indisprimary, am.amname AS method, " \
  "pg_catalog.pg_get_indexdef(x.indexrelid) AS definition "                                                  \
  "FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "                           \
  "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid JOIN pg_catalog.pg_namespace n ON n.oid = i.relnamespace " \
  "JOIN pg_catalog.pg_am am ON am.oid = i.relam "
// Ends inside the WHERE clause with $1 taken by the schema, so a statement goes on with AND and
// the relkinds it wants. estimated_rows is the planner's figure: cheap to read, but not an exact
// count.
#define QUARN_RELATIONS                                                                                      \
  "SELECT c.relname, pg_catalog.pg_get_userbyid(c.relowner) AS owner, c.reltuples::bigint AS estimated_rows " \
  "FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 "
// Ends without a comma so that the table's column list can add further columns before the FROM
// part, while the view's list joins that part directly. The FROM fragment therefore starts with a
// space; without it the view's text would read "positionFROM".
#define QUARN_COLUMNS                                                                                        \
  "SELECT a.attname, pg_catalog.format_type(a.atttypid, a.atttypmod) AS data_type, "                         \
  "NOT a.attnotnull AS nullable, a.attnum AS position"
// The two LEFT JOINs added by the table's column list refer to the aliases a and c set here, so
// renaming either one breaks that statement.
#define QUARN_COLUMNS_FROM                                                                                   \
  " FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "                        \
  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
// attnum above 0 leaves out system columns such as ctid. A dropped column keeps its pg_attribute
// row and its number: after dropping the second of three columns, position reads 1 and 3.
#define QUARN_COLUMNS_WHERE "WHERE c.relname = $1 AND n.nspname = $2 AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"
// indkey holds 0 where an index column is an expression. No attribute has that number, so the LEFT
// JOIN leaves attname null and COALESCE takes the expression's text; an inner join would lose the
// row. For an index on (lower(name), id) with id as column 1, indkey is "0 1" and the rows are
// lower(name) at 1 and id at 2. The schema is not bound but answered, and it leads the order so
// that same-named indexes in two schemas stay grouped.
#define QUARN_INDEX_COLUMNS                                                                                  \
  "SELECT COALESCE(a.attname, pg_catalog.pg_get_indexdef(x.indexrelid, k.ord::int, true)) AS attname, "      \
  "k.ord AS position, n.nspname "                                                                            \
  "FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "                           \
  "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace " \
  "CROSS JOIN LATERAL unnest(x.indkey::int2[]) WITH ORDINALITY k(attnum, ord) "                              \
  "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "                       \
  "WHERE i.relname = $1 AND t.relname = $2 ORDER BY n.nspname, k.ord"

// The size must follow the entries: one too many does not compile, one too few leaves a row with
// an empty Node. ORDER BY numbers are positions in the select list, so moving a column changes the
// sorting. For parameters, proallargtypes is null when all arguments are inputs, hence the
// fallback to proargtypes; f(a integer, OUT text) gives a, IN, 1 and $2, OUT, 2. For table
// columns, a table without a primary key has a null conkey, which COALESCE turns into false.
const std::array<PostgreSqlCatalogQuery, 21> Queries = {{
    {.Node = N::PostgreSqlUserListNode,
     .Sql = "SELECT rolname AS usename, rolsuper, rolcreatedb, rolcreaterole, rolcanlogin, rolconnlimit, "
            "rolvaliduntil FROM pg_catalog.pg_roles ORDER BY 1"},
    {.Node = N::PostgreSqlDatabaseListNode,
     .Sql = "SELECT d.datname, pg_catalog.pg_get_userbyid(d.datdba) AS owner, "
            "pg_catalog.pg_encoding_to_char(d.encoding) AS encoding FROM pg_catalog.pg_database d "
            "WHERE NOT d.datistemplate AND d.datallowconn AND has_database_privilege(d.datname, 'CONNECT') "
            "ORDER BY 1"},
    {.Node = N::PostgreSqlSchemaListNode,
     .Sql = "SELECT nspname, pg_catalog.pg_get_userbyid(nspowner) AS owner FROM pg_catalog.pg_namespace "
            "WHERE nspname !~ '^pg_' AND nspname <> 'information_schema' ORDER BY 1"},
    {.Node = N::PostgreSqlDomainListNode,
     .Sql = "SELECT t.typname, pg_catalog.format_type(t.typbasetype, t.typtypmod) AS base_type, "
            "t.typnotnull AS not_null, t.typdefault AS default_value FROM pg_catalog.pg_type t "
            "JOIN pg_catalog.pg_namespace n ON n.oid = t.typnamespace WHERE t.typtype = 'd' AND n.nspname = $1 "
            "ORDER BY 1"},
    {.Node = N::PostgreSqlDomainConstraintListNode,
     .Sql = "SELECT c.conname, pg_catalog.pg_get_constraintdef(c.oid, true) AS definition "
            "FROM pg_catalog.pg_constraint c JOIN pg_catalog.pg_type t ON t.oid = c.contypid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = t.typnamespace WHERE t.typname = $1 AND n.nspname = $2 "
            "ORDER BY 1"},
    {.Node = N::PostgreSqlFunctionListNode,
     .Sql = "SELECT p.proname, p.oid::text AS specific_name, "
            "pg_catalog.pg_get_function_identity_arguments(p.oid) AS arguments, "
            "pg_catalog.pg_get_function_result(p.oid) AS result_type FROM pg_catalog.pg_proc p "
            "JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
            "WHERE n.nspname = $1 AND p.prokind IN ('f','p') ORDER BY 1, 3"},
    // The argument list comes from the function's oid (kept as text in
    // specific_name), so overloads stay apart; unnamed arguments are $n.
    {.Node = N::PostgreSqlFunctionParameterListNode,
     .Sql = "SELECT COALESCE(NULLIF(p.proargnames[k.ord], ''), '$' || k.ord) AS parameter_name, "
            "pg_catalog.format_type(k.t, NULL) AS data_type, "
            "CASE COALESCE(p.proargmodes[k.ord]::text, 'i') WHEN 'i' THEN 'IN' WHEN 'o' THEN 'OUT' "
            "WHEN 'b' THEN 'INOUT' WHEN 'v' THEN 'VARIADIC' WHEN 't' THEN 'TABLE' END AS parameter_mode, "
            "k.ord AS position FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
            "CROSS JOIN LATERAL unnest(COALESCE(p.proallargtypes, p.proargtypes::oid[])) WITH ORDINALITY k(t, ord) "
            "WHERE p.oid::text = $1 AND n.nspname = $2 ORDER BY k.ord"},
    {.Node = N::PostgreSqlSchemaObjectListNode,
     .Sql = "SELECT c.relname AS objname, CASE c.relkind WHEN 'S' THEN 'sequence' WHEN 'm' THEN 'materialized view' "
            "WHEN 'f' THEN 'foreign table' WHEN 'c' THEN 'composite type' END AS object_kind "
            "FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE n.nspname = $1 AND c.relkind IN ('S','m','f','c') ORDER BY 2, 1"},
    {.Node = N::PostgreSqlTableListNode, .Sql = QUARN_RELATIONS "AND c.relkind IN ('r','p') ORDER BY 1"},
    {.Node = N::PostgreSqlSchemaTriggerListNode, .Sql = QUARN_TRIGGERS "AND n.nspname = $1 ORDER BY 2, 1"},
    {.Node = N::PostgreSqlViewListNode, .Sql = QUARN_RELATIONS "AND c.relkind = 'v' ORDER BY 1"},
    {.Node = N::PostgreSqlViewColumnListNode, .Sql = QUARN_COLUMNS QUARN_COLUMNS_FROM QUARN_COLUMNS_WHERE},
    {.Node = N::PostgreSqlSchemaIndexListNode, .Sql = QUARN_INDEXES "WHERE n.nspname = $1 ORDER BY 2, 1"},
    {.Node = N::PostgreSqlSchemaIndexColumnListNode, .Sql = QUARN_INDEX_COLUMNS},
    {.Node = N::PostgreSqlTableColumnListNode,
     .Sql = QUARN_COLUMNS ", pg_catalog.pg_get_expr(d.adbin, d.adrelid) AS default_value, "
            "COALESCE(a.attnum = ANY(p.conkey), false) AS is_primary_key" QUARN_COLUMNS_FROM
            "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "LEFT JOIN pg_catalog.pg_constraint p ON p.conrelid = c.oid AND p.contype = 'p' " QUARN_COLUMNS_WHERE},
    {.Node = N::PostgreSqlTableIndexListNode,
     .Sql = QUARN_INDEXES "WHERE t.relname = $1 AND n.nspname = $2 ORDER BY 1"},
    {.Node = N::PostgreSqlTableIndexColumnListNode, .Sql = QUARN_INDEX_COLUMNS},
    {.Node = N::PostgreSqlTableConstraintListNode,
     .Sql = "SELECT c.conname, t.relname, c.contype::text AS kind, "
            "pg_catalog.pg_get_constraintdef(c.oid, true) AS definition FROM pg_catalog.pg_constraint c "
            "JOIN pg_catalog.pg_class t ON t.oid = c.conrelid JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace "
            "WHERE t.relname = $1 AND n.nspname = $2 ORDER BY 1"},
    {.Node = N::PostgreSqlConstraintColumnListNode,
     .Sql = "SELECT a.attname, k.ord AS position FROM pg_catalog.pg_constraint c "
            "JOIN pg_catalog.pg_class t ON t.oid = c.conrelid "
            "CROSS JOIN LATERAL unnest(c.conkey) WITH ORDINALITY k(attnum, ord) "
            "JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "
            "WHERE c.conname = $1 AND t.relname = $2 ORDER BY k.ord"},
    {.Node = N::PostgreSqlTableTriggerListNode, .Sql = QUARN_TRIGGERS "AND c.relname = $1 AND n.nspname = $2 ORDER BY 1"},
    {.Node = N::PostgreSqlTableRuleListNode,
     .Sql = "SELECT rulename, tablename AS relname, definition FROM pg_catalog.pg_rules "
            "WHERE tablename = $1 AND schemaname = $2 ORDER BY 1"},
}};

#undef QUARN_TRIGGERS
#undef QUARN_INDEXES
#undef QUARN_RELATIONS
#undef QUARN_COLUMNS
#undef QUARN_COLUMNS_FROM
#undef QUARN_COLUMNS_WHERE
#undef QUARN_INDEX_COLUMNS

}  // namespace

std::span<const PostgreSqlCatalogQuery> PostgreSqlCatalogQueries::All() { return Queries; }

// Compares the exact name, case included. The view found covers a whole string literal, so its
// data() is zero-terminated and lives as long as the program.
std::string_view PostgreSqlCatalogQueries::SqlOf(std::string_view node) {
  for (const auto& query : Queries)
    if (query.Node == node) return query.Sql;
  // This view's data() is null, so test for empty before handing it to a C function.
  return {};
}

}  // namespace QuarnTest
