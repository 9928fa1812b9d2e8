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
// Oracle and DB2 name the owner (schema) and the table; Access the bare table.
using OracleRowStatements = RowStatementsOf<SqlDialect::Oracle, 0>;
using DB2RowStatements = RowStatementsOf<SqlDialect::DB2, 0>;
using AccessRowStatements = RowStatementsOf<SqlDialect::Access, 0>;

template <class Maker>
void RegisterMaker(Platform::TypeRegistry& registry, const char* name) {
  registry.Register<Maker>(name).WithFactory([] { return std::make_shared<Maker>(); });
}

}  // namespace

void RegisterRowStatementTypes(Platform::TypeRegistry& registry) {
  RegisterMaker<SqlServerRowStatements>(registry, "SqlServerRowStatements");
  RegisterMaker<PostgreSqlRowStatements>(registry, "PostgreSqlRowStatements");
  RegisterMaker<MySqlRowStatements>(registry, "MySqlRowStatements");
  RegisterMaker<OracleRowStatements>(registry, "OracleRowStatements");
  RegisterMaker<DB2RowStatements>(registry, "DB2RowStatements");
  RegisterMaker<AccessRowStatements>(registry, "AccessRowStatements");
  registry.Register<PostgreSqlTableDataModel>(PostgreSqlTableDataModel::TypeName, TableDataModel::TypeName)
      .WithFactory([] { return std::make_shared<PostgreSqlTableDataModel>(); });
}

}  // namespace QuarnLib
