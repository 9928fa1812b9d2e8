/*
 * Holds nine constant rows and the lookups over them. Both Find functions scan all nine in a fixed
 * order and return a pointer to the static row, or null when nothing matches, so callers may
 * compare rows by address and must not free them. DatabaseKinds lists seven; the two rows with
 * kind 0 are reached by the lookups but are not in that list. The initializers are positional, so
 * a field added in the middle of KindInfo has to be added to each row at the same place.
 */
#include "shell/nodes/KindTable.h"

#include <string>

#include "model/Constants.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

// Kind, kind text, caption, connection node, image, build text, connection
// model and form, entry node (full, compact), query model, action set A,
// the node a table's data returns to.
const KindInfo KindTable::MySql{
    DatabaseKind::MySql, "MySQL", "MySQL", NodeNames::MySqlConnectionsNode, "mysql", "Quarn MySQL",
    "MySqlConnectionListModel", "MySqlDetailScreenController", "MySqlServerMenu", "MySqlDatabaseList",
    "MySqlQueryStudioActions", true, "MySqlServerMenu"};
// False picks the second connection action set; compact navigation skips the home node and opens
// the database list.
const KindInfo KindTable::SqlServer{
    DatabaseKind::SqlServer, "SQL Server", "SQL Server", NodeNames::SqlServerConnectionsNode, "sqlserver",
    "Quarn SQL Server", "SqlServerConnectionListModel", "SqlServerDetailScreenController",
    "SqlServerConnectionHomeNode", "DatabaseListNode", "SqlServerCommandHelper", false,
    "SqlServerConnectionHomeNode"};
const KindInfo KindTable::Oracle{
    DatabaseKind::Oracle, "Oracle", "Oracle", NodeNames::OracleConnectionsNode, "oracle", "Quarn Oracle",
    "OracleConnectionListModel", "OracleDetailScreenController", "OracleUserList", "OracleUserList",
    "OracleQueryStudioActions", false, "OracleUserList"};
const KindInfo KindTable::PostgreSql{
    DatabaseKind::PostgreSql, "PostgreSQL", "PostgreSQL", NodeNames::PostgreSqlConnectionsNode, "postgresql",
    "Quarn PostgreSQL", "PostgreSqlConnectionListModel", "PostgreSqlDetailScreenController",
    "PostgreSqlConnectionHomeNode", "PostgreSqlDatabaseListNode", "PostgreSqlCommandHelper", false,
    "PostgreSqlConnectionHomeNode"};
// A table's data returns to the schema menu here, although a connection opens the schema list.
const KindInfo KindTable::DB2{
    DatabaseKind::DB2, "DB2", "DB2", NodeNames::DB2ConnectionsNode, "db2", "Quarn DB2",
    "DB2ConnectionListModel", "DB2DetailScreenController", "DB2SchemaList", "DB2SchemaList",
    "DB2QueryStudioActions", false, "DB2SchemaMenu"};
const KindInfo KindTable::Access{
    DatabaseKind::Access, "Access", "Access", NodeNames::AccessConnectionsNode, "access", "Quarn Access",
    "AccessConnectionListModel", "AccessDetailScreenController", "AccessDatabaseMenu", "AccessTableList",
    "AccessQueryStudioActions", true, "AccessDatabaseMenu"};
const KindInfo KindTable::MongoDB{
    DatabaseKind::MongoDB, "MongoDB", "MongoDB", NodeNames::MongoDBConnectionsNode, "mongodb", "Quarn MongoDB",
    "MongoDBConnectionListModel", "MongoDBDetailScreenController", "MongoDBServerMenu", "MongoDBServerMenu",
    "MongoDBQueryStudioActions", true, ""};
// The empty model and form texts make NodeFactory leave those fields of the connection node unset.
const KindInfo KindTable::ExtraKindA{
    0, "SQLite", "SQLite", NodeNames::ExtraKindAConnectionsNode, "sqlite", "Quarn SQLite",
    "", "", "ExtraKindAHomeNode", "ExtraKindAHomeNode", "", true, "ExtraKindAHomeNode"};
const KindInfo KindTable::ExtraKindB{
    0, "Firebird", "Firebird", NodeNames::ExtraKindBConnectionsNode, "firebird", "Quarn Firebird",
    "", "", "ExtraKindBHomeNode", "ExtraKindBHomeNode", "", true, "ExtraKindBHomeNode"};

const std::array<const KindInfo*, 7>& KindTable::DatabaseKinds() {
  // Addresses of the static rows, not copies, which lets NodeFactory search this list for a row by
  // pointer.
  static const std::array<const KindInfo*, 7> kinds = {&MySql, &SqlServer, &Oracle, &PostgreSql,
                                                       &DB2,   &Access,    &MongoDB};
  return kinds;
}

namespace {
const std::array<const KindInfo*, 9>& AllKinds() {
  static const std::array<const KindInfo*, 9> kinds = {&KindTable::MySql,      &KindTable::SqlServer,
                                                       &KindTable::Oracle,     &KindTable::PostgreSql,
                                                       &KindTable::DB2,        &KindTable::Access,
                                                       &KindTable::MongoDB,    &KindTable::ExtraKindA,
                                                       &KindTable::ExtraKindB};
  return kinds;
}
}  // namespace

// The match is case-sensitive: "MySQL" finds the first row, while "mysql", its image name, finds
// nothing.
const KindInfo* KindTable::FindByKindName(std::string_view kindName) {
  for (const KindInfo* kind : AllKinds())
    if (kind->KindName == kindName) return kind;
  return nullptr;
}

const KindInfo* KindTable::FindByConnectionNode(std::string_view nodeName) {
  for (const KindInfo* kind : AllKinds())
    if (kind->ConnectionNode == nodeName) return kind;
  return nullptr;
}

// A missing text, an unknown one and the two further kinds all give 0. MongoDB's row carries its
// own kind value, yet it is singled out by address and also answered with 0, so a 0 does not prove
// that the text is unknown.
int32_t KindTable::DatabaseKindOf(const std::optional<std::string>& kindName) {
  if (!kindName) return 0;
  const KindInfo* kind = FindByKindName(*kindName);
  if (!kind || kind == &MongoDB) return 0;
  return kind->Kind;
}

}  // namespace QuarnLib
