/*
 * Holds the dictionary statements in one constant array, keyed by bridge type and method, with the
 * number of values each takes. The backend walks All() and registers a handler for each entry, so
 * a new entry becomes a new operation without further code; TableColumns picks one entry out for
 * the design query. Values bind by position, so the order of the `?` in a statement is a contract
 * with its callers. The macros join string literals at compile time and are undefined again after
 * the array.
 */
#include "bridge/mysql/MySqlNodeQueries.h"

#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"

namespace QuarnTest {

namespace {

namespace T = QuarnLib::CatalogTitles;
namespace Type = QuarnLib::MySqlProtocol::Types;
namespace Method = QuarnLib::DictionaryProtocol::Methods;

// An exact comparison of a dictionary name with a bound value:
// information_schema compares case-insensitively otherwise.
#define QUARN_NAME_IS(column) "CAST(" column " AS BINARY) = CAST(? AS BINARY)"

// The kind must be a string literal, as it is joined in between the single quotes: "PROCEDURE"
// gives ROUTINE_TYPE = 'PROCEDURE'. The one `?` is the database. RETURN_TYPE is NULL for
// procedures.
#define QUARN_ROUTINES(kind)                                                                               \
  "SELECT ROUTINE_NAME, DTD_IDENTIFIER AS RETURN_TYPE, SECURITY_TYPE, CREATED, LAST_ALTERED, ROUTINE_COMMENT " \
  "FROM information_schema.ROUTINES WHERE " QUARN_NAME_IS("ROUTINE_SCHEMA") " AND ROUTINE_TYPE = '" kind    \
  "' ORDER BY 1"

// Binds the routine's name, then its database. The type condition is needed because a procedure
// and a function may share a name in one database. Position 0 is a function's return value, so
// only positions above 0 are parameters.
#define QUARN_PARAMETERS(kind)                                                                              \
  "SELECT PARAMETER_NAME, PARAMETER_MODE, DTD_IDENTIFIER, ORDINAL_POSITION FROM information_schema.PARAMETERS " \
  "WHERE " QUARN_NAME_IS("SPECIFIC_NAME") " AND " QUARN_NAME_IS("SPECIFIC_SCHEMA") " AND ROUTINE_TYPE = '" kind \
  "' AND ORDINAL_POSITION > 0 ORDER BY ORDINAL_POSITION"

// Binds the table, then the database. The length is given for the four listed types only: a
// varchar(40) answers 40, while an int or a text column answers NULL. Each column of a composite
// primary key answers YES. EXTRA is searched for a part because it can hold other words too.
#define QUARN_TABLE_COLUMNS                                                                                      \
  "SELECT COLUMN_NAME, DATA_TYPE, CASE WHEN DATA_TYPE IN ('char','varchar','binary','varbinary') "               \
  "THEN CHARACTER_MAXIMUM_LENGTH END AS COLUMN_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, IS_NULLABLE, "          \
  "IF(COLUMN_KEY = 'PRI', 'YES', 'NO') AS IS_PRIMARY_KEY, "                                                       \
  "IF(EXTRA LIKE '%auto_increment%', 'auto_increment', '') AS IS_IDENTITY, COLUMN_DEFAULT, COLUMN_TYPE, "         \
  "ORDINAL_POSITION FROM information_schema.COLUMNS WHERE " QUARN_NAME_IS("TABLE_NAME") " AND "                  \
  QUARN_NAME_IS("TABLE_SCHEMA") " ORDER BY ORDINAL_POSITION"

// Binds the index, the table, then the database. The table is needed because index names are
// unique only within a table; every primary key's index is called PRIMARY. SUB_PART is NULL where
// the whole column is indexed.
#define QUARN_INDEX_COLUMNS                                                                                    \
  "SELECT COLUMN_NAME, SEQ_IN_INDEX, COLLATION, SUB_PART FROM information_schema.STATISTICS WHERE "              \
  QUARN_NAME_IS("INDEX_NAME") " AND " QUARN_NAME_IS("TABLE_NAME") " AND " QUARN_NAME_IS("TABLE_SCHEMA")          \
  " ORDER BY SEQ_IN_INDEX"

// The last number of an entry must equal its count of `?`, or the call fails when the session
// compares them. The array size must follow the entries: a size too large would leave blank
// entries that still get registered. STATISTICS has one row per index column, hence the grouping:
// an index on two columns becomes one row with COLUMN_COUNT 2.
const std::array<MySqlNodeQuery, 18> Queries = {{
    {Type::User, Method::Users, "SELECT User AS USER_NAME, Host AS HOST_NAME FROM mysql.user ORDER BY 1, 2", 0},
    {Type::Server, T::Databases,
     "SELECT SCHEMA_NAME, DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
     "WHERE SCHEMA_NAME NOT IN ('information_schema','performance_schema') ORDER BY 1",
     0},
    {Type::Table, T::Tables,
     "SELECT TABLE_NAME, ENGINE, TABLE_ROWS, CREATE_TIME, TABLE_COMMENT FROM information_schema.TABLES WHERE "
     QUARN_NAME_IS("TABLE_SCHEMA") " AND TABLE_TYPE IN ('BASE TABLE','SYSTEM VERSIONED') ORDER BY 1",
     1},
    {Type::View, T::Views,
     "SELECT TABLE_NAME, IS_UPDATABLE, SECURITY_TYPE, DEFINER FROM information_schema.VIEWS WHERE "
     QUARN_NAME_IS("TABLE_SCHEMA") " ORDER BY 1",
     1},
    {Type::Procedure, T::Procedures, QUARN_ROUTINES("PROCEDURE"), 1},
    {Type::Function, T::Functions, QUARN_ROUTINES("FUNCTION"), 1},
    {Type::Server, T::Indexes,
     "SELECT INDEX_NAME, TABLE_NAME, MIN(NON_UNIQUE) AS NON_UNIQUE, INDEX_TYPE, COUNT(*) AS COLUMN_COUNT "
     "FROM information_schema.STATISTICS WHERE " QUARN_NAME_IS("TABLE_SCHEMA")
     " GROUP BY TABLE_NAME, INDEX_NAME, INDEX_TYPE ORDER BY TABLE_NAME, INDEX_NAME",
     1},
    {Type::Server, T::Triggers,
     "SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION FROM information_schema.TRIGGERS "
     "WHERE " QUARN_NAME_IS("TRIGGER_SCHEMA") " ORDER BY 2, 1",
     1},
    {Type::Table, T::Columns, QUARN_TABLE_COLUMNS, 2},
    {Type::Table, T::Indexes,
     "SELECT INDEX_NAME, MIN(NON_UNIQUE) AS NON_UNIQUE, INDEX_TYPE, GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) "
     "AS INDEX_COLUMNS FROM information_schema.STATISTICS WHERE " QUARN_NAME_IS("TABLE_NAME") " AND "
     QUARN_NAME_IS("TABLE_SCHEMA") " GROUP BY INDEX_NAME, INDEX_TYPE ORDER BY 1",
     2},
    {Type::Table, T::Constraints,
     "SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE FROM information_schema.TABLE_CONSTRAINTS WHERE "
     QUARN_NAME_IS("TABLE_NAME") " AND " QUARN_NAME_IS("TABLE_SCHEMA") " ORDER BY 1",
     2},
    {Type::Table, T::Triggers,
     "SELECT TRIGGER_NAME, ACTION_TIMING, EVENT_MANIPULATION, ACTION_ORDER FROM information_schema.TRIGGERS WHERE "
     QUARN_NAME_IS("EVENT_OBJECT_TABLE") " AND " QUARN_NAME_IS("EVENT_OBJECT_SCHEMA") " ORDER BY 2, 3, 4",
     2},
    {Type::Server, Method::IndexColumns, QUARN_INDEX_COLUMNS, 3},
    {Type::Table, Method::IndexColumns, QUARN_INDEX_COLUMNS, 3},
    {Type::Table, Method::ConstraintColumns,
     "SELECT COLUMN_NAME, ORDINAL_POSITION, REFERENCED_TABLE_SCHEMA, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME "
     "FROM information_schema.KEY_COLUMN_USAGE WHERE " QUARN_NAME_IS("CONSTRAINT_NAME") " AND "
     QUARN_NAME_IS("TABLE_NAME") " AND " QUARN_NAME_IS("TABLE_SCHEMA") " ORDER BY ORDINAL_POSITION",
     3},
    {Type::View, T::Columns,
     "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, ORDINAL_POSITION FROM information_schema.COLUMNS WHERE "
     QUARN_NAME_IS("TABLE_NAME") " AND " QUARN_NAME_IS("TABLE_SCHEMA") " ORDER BY ORDINAL_POSITION",
     2},
    {Type::Procedure, T::Parameters, QUARN_PARAMETERS("PROCEDURE"), 2},
    {Type::Function, T::Parameters, QUARN_PARAMETERS("FUNCTION"), 2},
}};

#undef QUARN_NAME_IS
#undef QUARN_ROUTINES
#undef QUARN_PARAMETERS
#undef QUARN_TABLE_COLUMNS
#undef QUARN_INDEX_COLUMNS

}  // namespace

// The span points into the constant array, so it stays valid for the whole run and owns nothing.
std::span<const MySqlNodeQuery> MySqlNodeQueries::All() { return Queries; }

// Both type and method are compared, since views have a Columns entry of their own with a
// different select list.
std::string_view MySqlNodeQueries::TableColumns() {
  for (const auto& query : Queries)
    if (query.TypeName == Type::Table && query.Method == T::Columns) return query.Sql;
  // Reached only if the array has no such entry; the caller then gets an empty statement, not an
  // exception.
  return {};
}

}  // namespace QuarnTest
