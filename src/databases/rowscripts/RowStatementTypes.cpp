#include "databases/rowscripts/RowStatementTypes.h"

#include "databases/postgresql/PostgreSqlTableDataModel.h"
#include "databases/rowscripts/DialectRowStatements.h"
#include "platform/TypeRegistry.h"

namespace QuarnLib {

namespace {

// One C++ type per registered name: the registry knows a type by its first name.
template <const SqlDialect& Dialect, size_t FirstPart>
class RowStatementsOf : public DialectRowStatements {
 public:
  RowStatementsOf() : DialectRowStatements(Dialect, FirstPart) {}
};

// SQL Server names database, schema and table; PostgreSQL cannot name
// another database, so its statements start at the schema.
using SqlServerRowStatements = RowStatementsOf<SqlDialect::SqlServer, 0>;
using PostgreSqlRowStatements = RowStatementsOf<SqlDialect::PostgreSql, 1>;
// MySQL names the database and the table.
using MySqlRowStatements = RowStatementsOf<SqlDialect::MySql, 0>;

}  // namespace

void RegisterRowStatementTypes(Platform::TypeRegistry& registry) {
  registry.Register<SqlServerRowStatements>("SqlServerRowStatements").WithFactory([] {
    return std::make_shared<SqlServerRowStatements>();
  });
  registry.Register<PostgreSqlRowStatements>("PostgreSqlRowStatements").WithFactory([] {
    return std::make_shared<PostgreSqlRowStatements>();
  });
  registry.Register<MySqlRowStatements>("MySqlRowStatements").WithFactory([] {
    return std::make_shared<MySqlRowStatements>();
  });
  registry.Register<PostgreSqlTableDataModel>(PostgreSqlTableDataModel::TypeName, TableDataModel::TypeName)
      .WithFactory([] { return std::make_shared<PostgreSqlTableDataModel>(); });
}

}  // namespace QuarnLib
