// Every command the client sends to a kind without a server, against the
// scripted peer of its fixtures: each node query of the kind's command table
// (with every parameter list its fixture scripts) answers a table holding
// the columns the node and the nodes below it read, each node command
// answers its script, and the row statements and studio runs of the kind's
// command type answer a changed-row count or a result table. Each request
// is recorded exactly as sent.
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "CatalogTestSupport.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "databases/access/AccessDatabaseBrowserModel.h"
#include "databases/db2/DB2DatabaseBrowserModel.h"
#include "databases/oracle/OracleDatabaseBrowserModel.h"
#include "databases/rowscripts/DialectRowStatements.h"
#include "databases/rowscripts/SqlDialect.h"
#include "model/Constants.h"
#include "model/RowMap.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/store/FormField.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/data/DataSet.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataTable.h"
#include "records/FormFieldType.h"
#include "records/QueryResultSet.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/ToolkitColumn.h"

namespace {

using namespace CatalogTest;
using Platform::Value;
using QuarnTest::ScriptedKind;
using QuarnTest::ScriptedPeer;
namespace P = QuarnLib::BridgeProtocol;

// How a kind's node commands (scripts) travel: as the browser rule's query,
// as its invoke, or (SQL Server) as an invoke to the node's own type.
enum class Scripts { None, Query, Invoke, NodeType };

struct ScriptedKindCase {
  const ScriptedKind* Peer;
  CatalogTables (*Catalogue)();
  Scripts Form;
  const BrowserKindRule* Rule = nullptr;
};

const ScriptedKindCase Kinds[] = {
    {&QuarnTest::ScriptedSqlServer::SqlServerKind, &SqlServerNodeCatalog::Tables, Scripts::NodeType},
    {&QuarnTest::ScriptedKinds::Oracle, &OracleNodeCatalog::Tables, Scripts::Query,
     &OracleDatabaseBrowserModel::Rule},
    {&QuarnTest::ScriptedKinds::DB2, &DB2NodeCatalog::Tables, Scripts::Query, &DB2DatabaseBrowserModel::Rule},
    {&QuarnTest::ScriptedKinds::Access, &AccessNodeCatalog::Tables, Scripts::Invoke,
     &AccessDatabaseBrowserModel::Rule},
    {&QuarnTest::ScriptedKinds::MongoDB, &MongoDBNodeCatalog::Tables, Scripts::None},
};


Value Fixture(const ScriptedKind& kind, const std::string& operation) {
  std::ifstream in(ScriptedPeer::FixtureFolder(kind) + "/" + operation + ".json");
  return in ? Value::parse(in) : Value();
}

// The scripted peer of one kind, registered and connected with its account.
class ConnectedPeer {
 public:
  explicit ConnectedPeer(const ScriptedKind& kind) : peer_(kind) {
    const std::string files = ScriptedPeer::FixtureFolder(kind) + "/files";
    peer_.ServeFiles(files);
    peer_.Register(operations_);
    const std::string login = "login-token";
    std::vector<Value> connect(static_cast<std::size_t>(kind.Arity), Value(std::string(P::FalseText)));
    connect[kind.HostAt] = kind.HostIsFile ? files + "/Northwind.accdb" : "127.0.0.1";
    connect[kind.UserAt] = std::string(kind.User);
    connect[kind.PasswordAt] = QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey(std::string(kind.Password), login);
    if (kind.SecretAt >= 0)
      connect[kind.SecretAt] = QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey(std::string(kind.Secret), login);
    connect[kind.TokenAt] = login;
    token_ = operations_.Invoke(std::string(kind.ConnectType), std::string(P::ConnectMethod), connect);
  }

  // A query (as the query endpoint calls it) and an invoke, with the
  // connection token put first; the request must be recorded as sent.
  std::shared_ptr<Platform::Object> Query(const std::string& type, const std::string& method,
                                          const std::vector<Value>& parameters) {
    auto answer = operations_.Call(type, method, WithToken(parameters)).Instance;
    ExpectRecorded(type, method, parameters);
    return answer;
  }
  Value Invoke(const std::string& type, const std::string& method, const std::vector<Value>& parameters) {
    Value answer = operations_.Invoke(type, method, WithToken(parameters));
    ExpectRecorded(type, method, parameters);
    return answer;
  }
  ScriptedPeer& Peer() { return peer_; }

 private:
  std::vector<Value> WithToken(std::vector<Value> parameters) const {
    parameters.insert(parameters.begin(), token_);
    return parameters;
  }
  void ExpectRecorded(const std::string& type, const std::string& method, const std::vector<Value>& parameters) {
    const auto requests = peer_.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().Type, type);
    EXPECT_EQ(requests.back().Method, method);
    EXPECT_EQ(requests.back().Parameters, parameters) << type << "." << method;
  }

  Platform::BridgeOperationRegistry operations_;
  ScriptedPeer peer_;
  Value token_;
};

std::vector<std::string> ColumnNames(const Platform::DataTable& table) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < table.Columns().Count(); ++i) names.push_back(table.Columns()[i].Name());
  return names;
}

// The columns of a node's rows something reads: its identifying columns,
// and the entries of the maps of the nodes below that name it.
std::map<std::string, std::set<std::string>> ReadColumns(const CatalogTables& tables) {
  std::map<std::string, std::set<std::string>> read;
  for (const CommandRow& row : tables.Commands) {
    for (auto name : row.ParameterNames) read[std::string(row.Node)].insert(std::string(name));
    for (const auto* map : {&row.ParameterMap, &row.CommandParameterMap})
      for (const MapEntry& entry : *map)
        if (entry.Source == EntryNode::Named && entry.Column != P::PassThroughMarker)
          read[std::string(entry.Node)].insert(std::string(entry.Column));
  }
  return read;
}

// The parameter lists a node's fixture scripts; one list of placeholders
// for a fixture that answers whatever is sent.
std::vector<std::vector<Value>> ScriptedParameters(const Value& file, std::size_t count) {
  std::vector<std::vector<Value>> lists;
  if (!file.contains("Parameters")) return {std::vector<Value>(count, Value("any"))};
  for (const Value& answer : file.at("Answers")) lists.emplace_back(answer.at("Parameters").begin(), answer.at("Parameters").end());
  return lists;
}

// The node's own command for one of its rows, answered as the kind's
// browser reads it.
void ExpectScript(ConnectedPeer& peer, const ScriptedKindCase& kind, const CommandRow& row,
                  const std::vector<Value>& asked, const Platform::DataTable& rows) {
  const std::string label = std::string(row.Node) + " script";
  switch (kind.Form) {
    case Scripts::None: return;
    case Scripts::NodeType: {
      if (row.CommandParameterMap.empty()) return;
      Value data = peer.Invoke(std::string(row.TypeName), std::string(P::NodeScriptMethod),
                               std::vector<Value>(row.CommandParameterMap.size(), Value("any")));
      EXPECT_TRUE(data.is_array() && !data.empty()) << label;
      return;
    }
    case Scripts::Invoke: {
      if (row.CommandText.empty()) return;
      Value data = peer.Invoke(std::string(kind.Rule->ScriptType), std::string(P::NodeScriptMethod),
                               {Value(asked), std::string(row.CommandText)});
      EXPECT_TRUE(data.is_array() && !data.empty()) << label;
      return;
    }
    case Scripts::Query: {
      if (row.CommandText.empty()) return;
      const auto names = ColumnNames(rows);
      const auto object = std::find(names.begin(), names.end(), std::string(row.ParameterNames.front()));
      ASSERT_NE(object, names.end()) << label;
      for (std::size_t r = 0; r < rows.RowCount(); ++r) {
        const Value name = Platform::ToWireValue(rows.Cell(r, static_cast<std::size_t>(object - names.begin())));
        auto script = std::dynamic_pointer_cast<Platform::DataTable>(
            peer.Query(std::string(kind.Rule->ScriptType), std::string(P::NodeScriptMethod),
                       {name, asked.back(), std::string(row.CommandText)}));
        ASSERT_TRUE(script) << label << " of " << name << ": no table";
        const auto columns = ColumnNames(*script);
        EXPECT_NE(std::find(columns.begin(), columns.end(), std::string(kind.Rule->ScriptColumn)), columns.end())
            << label;
        EXPECT_GT(script->RowCount(), 0u) << label << " of " << name;
      }
      return;
    }
  }
}

TEST(ScriptedCommandsTest, EveryNodeOfEveryKindsCommandTableIsAnsweredWithTheColumnsReadFromIt) {
  for (const ScriptedKindCase& kind : Kinds) {
    SCOPED_TRACE(kind.Peer->Folder);
    ConnectedPeer peer(*kind.Peer);
    const CatalogTables tables = kind.Catalogue();
    const auto read = ReadColumns(tables);
    for (const CommandRow& row : tables.Commands) {
      for (std::string_view method : {row.QueryMethod, row.OtherQueryMethod}) {
        if (method.empty()) continue;
        const std::string operation = std::string(row.TypeName) + "." + std::string(method);
        const Value file = Fixture(*kind.Peer, operation);
        ASSERT_TRUE(file.is_object()) << "no fixture answers " << operation << " (" << row.Node << ")";
        for (const auto& asked : ScriptedParameters(file, row.ParameterMap.size())) {
          SCOPED_TRACE(operation + " " + Value(asked).dump());
          // A designer's query takes the parameters its model method answers.
          if (row.ParameterMethod.empty()) {
            EXPECT_EQ(asked.size(), row.ParameterMap.size());
          }
          auto answer =
              std::dynamic_pointer_cast<Platform::DataTable>(peer.Query(std::string(row.TypeName), std::string(method), asked));
          ASSERT_TRUE(answer) << "not a table";
          const auto columns = ColumnNames(*answer);
          for (const std::string& column : read.count(std::string(row.Node)) ? read.at(std::string(row.Node))
                                                                             : std::set<std::string>{})
            EXPECT_NE(std::find(columns.begin(), columns.end(), column), columns.end()) << column;
          ExpectScript(peer, kind, row, asked, *answer);
        }
      }
    }
  }
}

// A field of the row statements: its name and type, whether it is the key.
std::shared_ptr<QuarnLib::FormField> Field(const std::string& name, const char* type, bool key) {
  auto field = std::make_shared<QuarnLib::FormField>();
  field->Name = name;
  field->FieldType = type;
  field->IsKey = key;
  return field;
}

QuarnLib::RowMap Row(const std::vector<std::pair<std::string, Value>>& values) {
  QuarnLib::RowMap row;
  for (const auto& [name, value] : values) row.Values.Set(name, value);
  return row;
}

// The answer of a run: its message, and its tables' columns.
struct RunAnswer {
  std::optional<std::string> Message;
  std::vector<std::vector<std::string>> Tables;
};

RunAnswer RunText(ConnectedPeer& peer, const std::string& type, const std::vector<Value>& parameters) {
  auto set = std::dynamic_pointer_cast<QuarnLib::QueryResultSet>(peer.Query(type, std::string(P::RunMethod), parameters));
  RunAnswer answer;
  if (!set || !set->Tables) return answer;
  answer.Message = set->Message;
  for (const auto& table : set->Tables->Tables()) {
    EXPECT_GT(table->RowCount(), 0u) << type << " answered an empty table";
    answer.Tables.push_back(ColumnNames(*table));
  }
  return answer;
}

TEST(ScriptedCommandsTest, RowStatementsAndStudioRunsAnswerAChangedRowCountOrATable) {
  // A kind's row statements against one of its fixture tables: the table's
  // name parts, its key (a fixture row's and no row's) and another field.
  struct StatementCase {
    const ScriptedKind* Peer;
    std::string RunType;
    const QuarnLib::SqlDialect* Dialect;
    std::vector<std::string> Table;
    std::string Key;
    int64_t Kept, Missing;
    std::string Other;
    // What follows the text and the non-query flag (the tree value).
    std::vector<Value> Tail;
  };
  const StatementCase cases[] = {
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Query", &QuarnLib::SqlDialect::SqlServer,
       {"shop", "we]ird'", "Bob's]Table"}, "Id", 2, 9, "Note", {"shop"}},
      {&QuarnTest::ScriptedKinds::Oracle, "Oracle.Command", &QuarnLib::SqlDialect::Oracle, {"HR", "EMPLOYEES"},
       "EMPLOYEE_ID", 101, 7, "FIRST_NAME", {"HR"}},
      {&QuarnTest::ScriptedKinds::DB2, "DB2.Command", &QuarnLib::SqlDialect::DB2, {"SHOP", "CUSTOMERS"}, "ID", 3, 9,
       "NAME", {"SHOP"}},
      {&QuarnTest::ScriptedKinds::Access, "Access.Command", &QuarnLib::SqlDialect::Access, {"Orders"}, "OrderID",
       10250, 1, "Freight", {}},
  };
  const std::string yes(P::TrueText);
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.RunType);
    ConnectedPeer peer(*c.Peer);
    const QuarnLib::DialectRowStatements statements(*c.Dialect, 0);
    const QuarnLib::RowStatementMaker::Fields fields = {Field(c.Key, QuarnLib::FormFieldType::Number, true),
                                                        Field(c.Other, QuarnLib::FormFieldType::Text, false)};
    const auto row = Row({{c.Key, c.Missing}, {c.Other, "O'Hara"}});
    auto elsewhere = c.Table;
    elsewhere.back() = "ELSEWHERE";
    const std::pair<std::string, const char*> runs[] = {
        {statements.InsertText(c.Table, fields, row), "1"},
        {statements.UpdateText(c.Table, fields, row, Row({{c.Key, c.Kept}})), "1"},
        {statements.DeleteText(c.Table, fields, Row({{c.Key, c.Kept}})), "1"},
        // No fixture row has the key, or the table is not the fixtures'.
        {statements.UpdateText(c.Table, fields, row, Row({{c.Key, c.Missing}})), "0"},
        {statements.DeleteText(c.Table, fields, Row({{c.Key, c.Missing}})), "0"},
        {statements.InsertText(elsewhere, fields, row), "0"},
        {"DROP TABLE " + c.Dialect->QuoteName(c.Table.back()), "0"},
    };
    for (const auto& [text, changed] : runs) {
      std::vector<Value> parameters = {text, yes};
      parameters.insert(parameters.end(), c.Tail.begin(), c.Tail.end());
      const RunAnswer answer = RunText(peer, c.RunType, parameters);
      EXPECT_EQ(answer.Message, std::optional<std::string>(changed)) << text;
      EXPECT_TRUE(answer.Tables.empty()) << text;
    }
  }
}

TEST(ScriptedCommandsTest, StudioQueriesAndTheObjectQueriesAnswerTheirTables) {
  const std::string no(P::FalseText);
  struct QueryCase {
    const ScriptedKind* Peer;
    std::string RunType;
    std::string Text;
    std::vector<Value> Tail;
    std::string FirstColumn;
  } cases[] = {
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Query", "SELECT 1", {"shop"}, "Id"},
      // The databases list's Describe and Options, an index's object text.
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Query", "EXEC sp_helpdb", {"shop"}, "name"},
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Query",
       "SELECT name, collation_name FROM sys.databases WHERE name = DB_NAME()", {"archive"}, "name"},
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Query", "EXEC sp_helpindex N'[dbo].[Orders]'",
       {"shop"}, "index_name"},
      {&QuarnTest::ScriptedKinds::Oracle, "Oracle.Command", "SELECT * FROM HR.DEPARTMENTS", {"HR"}, "DEPARTMENT_ID"},
      {&QuarnTest::ScriptedKinds::DB2, "DB2.Command", "SELECT * FROM SHOP.CUSTOMERS", {"SHOP"}, "ID"},
      {&QuarnTest::ScriptedKinds::Access, "Access.Command", "SELECT * FROM Customers", {}, "CustomerID"},
      {&QuarnTest::ScriptedKinds::MongoDB, "MongoDB.Command", "db.customers.find({})", {"shop"}, "_id"},
  };
  for (const QueryCase& c : cases) {
    ConnectedPeer peer(*c.Peer);
    std::vector<Value> parameters = {c.Text, no};
    parameters.insert(parameters.end(), c.Tail.begin(), c.Tail.end());
    const RunAnswer answer = RunText(peer, c.RunType, parameters);
    EXPECT_EQ(answer.Message, std::nullopt) << c.Text;
    ASSERT_EQ(answer.Tables.size(), 1u) << c.Text;
    EXPECT_EQ(answer.Tables[0].front(), c.FirstColumn) << c.Text;
    // The same text as a non-query changes no fixture row.
    parameters[1] = std::string(P::TrueText);
    EXPECT_EQ(RunText(peer, c.RunType, parameters).Message, std::optional<std::string>("0")) << c.Text;
  }
}

// Dates travel as dates, as a server's date columns do: a day alone is
// marked so, a date-time keeps its time.
TEST(ScriptedCommandsTest, DateColumnsAnswerDates) {
  struct DateCase {
    const ScriptedKind* Peer;
    std::string Type, Method;
    std::vector<Value> Parameters;
    std::string Column;
    bool DateOnly;
  } cases[] = {
      {&QuarnTest::ScriptedKinds::DB2, "DB2.Table", "Rows", {"CUSTOMERS", "SHOP"}, "BORN", true},
      {&QuarnTest::ScriptedKinds::DB2, "DB2.Table", "Rows", {"ORDERS", "SHOP"}, "PLACED", false},
      {&QuarnTest::ScriptedKinds::Oracle, "Oracle.Table", "Rows", {"ORDERS", "SALES"}, "ORDER_DATE", false},
      {&QuarnTest::ScriptedKinds::Access, "Access.Table", "Rows", {"Orders"}, "OrderDate", true},
      {&QuarnTest::ScriptedSqlServer::SqlServerKind, "SqlServer.Logs", "GetLogEntries", {"0"}, "LogDate", false},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.Type + "." + c.Method + " " + c.Column);
    ConnectedPeer peer(*c.Peer);
    auto table = std::dynamic_pointer_cast<Platform::DataTable>(peer.Query(c.Type, c.Method, c.Parameters));
    ASSERT_TRUE(table);
    const auto names = ColumnNames(*table);
    const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), c.Column) - names.begin());
    ASSERT_LT(at, names.size());
    EXPECT_EQ(table->Columns()[at].Type(), Platform::DataType::DateTime());
    auto column = dynamic_cast<const QuarnLib::Toolkit::ToolkitColumn*>(&table->Columns()[at]);
    ASSERT_TRUE(column);
    EXPECT_EQ(column->DateOnly, c.DateOnly);
    EXPECT_TRUE(std::holds_alternative<Platform::DateTime>(table->Cell(0, at)));
  }
}

}  // namespace
