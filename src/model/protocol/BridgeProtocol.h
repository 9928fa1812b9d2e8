// The fixed texts of the bridge protocol, shared by the app, the in-process
// dispatcher and the test bridge: endpoint templates, operation names, the
// true/false texts and the dispatcher's literals. Both ends must use these
// same texts, so nothing else spells them.
#pragma once

#include <chrono>
#include <string_view>

#include "model/Constants.h"

namespace QuarnLib::BridgeProtocol {

// Endpoints. Placeholders: 0 = scheme, 1 = host, 2 = port.
inline constexpr std::string_view InvokePath = "/bridge/invoke";
inline constexpr std::string_view QueryPath = "/bridge/query";
inline constexpr std::string_view InvokeEndpointTemplate = "{0}://{1}:{2}/bridge/invoke";
inline constexpr std::string_view QueryEndpointTemplate = "{0}://{1}:{2}/bridge/query";
inline constexpr std::string_view PlainScheme = "http";
inline constexpr std::string_view SecureScheme = "https";
inline constexpr std::string_view MediaType = "application/json; charset=utf-8";

// Flags travel as one of the two texts of model/Constants.h.
using QuarnLib::TrueText;
using QuarnLib::FalseText;

// The database a PostgreSQL connect names when the profile names none.
inline constexpr std::string_view DefaultPostgreSqlDatabase = "postgres";
// The bridge types whose connect operation opens a connection of a kind.
inline constexpr std::string_view SqlServerConnectionType = "SqlServer.Connection";
inline constexpr std::string_view PostgreSqlConnectionType = "PostgreSql.Connection";
inline constexpr std::string_view MySqlConnectionType = "MySql.Connection";
inline constexpr std::string_view OracleConnectionType = "Oracle.Connection";
inline constexpr std::string_view DB2ConnectionType = "DB2.Connection";
inline constexpr std::string_view MongoDBConnectionType = "MongoDB.Connection";
inline constexpr std::string_view AccessConnectionType = "Access.Connection";
// The database a new MySQL connection names; the user a new Access
// connection names; the database files the Access picker lists.
inline constexpr std::string_view DefaultMySqlDatabase = "mysql";
inline constexpr std::string_view DefaultAccessUser = "Admin";
inline constexpr std::string_view AccessFileFilter = "*.mdb;*.accdb";

// The bridge login (over HTTP, and the in-process start with the build's
// in-process login text as user name and password).
inline constexpr std::string_view BridgeSessionType = "Quarn.Bridge.Session";
inline constexpr std::string_view LoginMethod = "Login";
// The connect operation every database kind's bridge type offers.
inline constexpr std::string_view ConnectMethod = "Connect";
// The verbs every database kind's bridge types share: run a query text, and
// run a node's own command (a script of the selected object).
inline constexpr std::string_view RunMethod = "Run";
inline constexpr std::string_view NodeScriptMethod = "NodeScript";

// A node parameter whose name is this marker travels as the marker itself:
// the bridge fills in the value it stands for.
inline constexpr std::string_view PassThroughMarker = "*";
// The column that names a row where the bridge's answer and a saved
// connection's property share one text.
inline constexpr std::string_view NameColumn = "Name";

// The dispatcher's own operations.
inline constexpr std::string_view DispatcherType = "Quarn.Bridge.BridgeDispatcher";
inline constexpr std::string_view AlwaysTrueMethod = "AlwaysTrue";
inline constexpr std::string_view FixedTextForMethod = "FixedTextFor";
inline constexpr std::string_view FixedTextMethod = "FixedText";
inline constexpr std::string_view CompareVersionMethod = "CompareVersion";
inline constexpr std::string_view FixedTextForAnswer = "Quarn bridge";
inline constexpr std::string_view FixedTextAnswer = "Quarn in-process bridge";
// The dispatcher component's own version (four parts).
inline constexpr std::string_view DispatcherVersion = "1.0.0.0";

// Dispatcher failure texts. Placeholders: 0 = type name, 1 = method name,
// or 0 = the version the caller sent.
inline constexpr std::string_view TypeNotFoundFormat = "Type {0} not found";
inline constexpr std::string_view OperationNotFoundFormat = "Operation {1} not found on type {0}";
inline constexpr std::string_view VersionDiffersFormat = "The bridge differs from version {0}";
inline constexpr std::string_view NoValueText = "The operation returned no value";
inline constexpr std::string_view NotATableResultText = "The operation returned no table result";
inline constexpr std::string_view NoParametersText = "The request carries no parameter list";

// The command sent with a newly generated identifier: the identifier goes
// to an operation that takes one argument and does not read it.
inline constexpr std::string_view GeneratedIdType = DispatcherType;
inline constexpr std::string_view GeneratedIdMethod = FixedTextForMethod;

// Query results stay in the shared cache this long after their last use.
inline constexpr std::chrono::minutes QueryResultLifetime{3};

// The shared cache's default region.
inline constexpr std::string_view DefaultCacheRegion = "default";

}  // namespace QuarnLib::BridgeProtocol
