// The DB2 and MongoDB fixtures of the scripted peer against their
// catalogues: every list's query has a fixture answering by exactly its
// parameters, no fixture answers a query no node sends, and the rows of
// each table (collection) come with that table's own columns.
#include <fstream>

#include <nlohmann/json.hpp>

#include "CatalogTestSupport.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "databases/db2/DB2DatabaseBrowserModel.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DB2Protocol.h"
#include "model/protocol/MongoDBProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace {

using namespace CatalogTest;
using Platform::Value;

Value Fixture(const QuarnTest::ScriptedKind& kind, const std::string& operation) {
  std::ifstream in(QuarnTest::ScriptedPeer::FixtureFolder(kind) + "/" + operation + ".json");
  return in ? Value::parse(in) : Value();
}

TEST(ScriptedFixturesTest, EveryQueryOfTheTreeHasAFixtureTakingItsParameters) {
  struct Kind {
    const QuarnTest::ScriptedKind* Peer;
    CatalogTables Tables;
    // The type the kind's Script command asks (empty: the kind has none).
    std::string_view ScriptType;
    // The type of the kind's studio runs and row statements.
    std::string_view RunType;
  };
  const Kind kinds[] = {
      {&QuarnTest::ScriptedKinds::DB2, DB2NodeCatalog::Tables(), QuarnLib::DB2DatabaseBrowserModel::Rule.ScriptType,
       QuarnLib::DB2Protocol::Types::Command},
      {&QuarnTest::ScriptedKinds::MongoDB, MongoDBNodeCatalog::Tables(), {}, QuarnLib::MongoDBProtocol::Types::Command}};
  for (const auto& [kind, tables, scriptType, runType] : kinds) {
    std::set<std::string> queried, commandTexts;
    for (const CommandRow& row : tables.Commands) {
      const std::string operation = std::string(row.TypeName) + "." + std::string(row.QueryMethod);
      queried.insert(operation);
      if (!row.CommandText.empty()) commandTexts.insert(std::string(row.CommandText));
      const Value file = Fixture(*kind, operation);
      ASSERT_TRUE(file.is_object()) << "no fixture for " << operation << " (" << row.Node << ")";
      const std::size_t taken = file.contains("Parameters") ? file.at("Parameters").size() : 0;
      EXPECT_EQ(taken, row.ParameterMap.size()) << operation << " (" << row.Node << ")";
      for (const Value& answer : file.value("Answers", Value::array()))
        EXPECT_FALSE(answer.at("Rows").empty()) << operation;
    }
    // The Script command of a row of a list with a command text asks for
    // [the row's object, its owner, the command text].
    const std::string script =
        std::string(scriptType) + "." + std::string(QuarnLib::BridgeProtocol::NodeScriptMethod);
    QuarnTest::ScriptedPeer peer(*kind);
    for (const std::string& operation : peer.Queries()) {
      if (operation == std::string(runType) + "." + std::string(QuarnLib::BridgeProtocol::RunMethod)) continue;
      if (scriptType.empty() || operation != script) {
        EXPECT_TRUE(queried.count(operation)) << operation << " is asked by no node";
        continue;
      }
      EXPECT_FALSE(commandTexts.empty()) << operation << " is asked by no node";
      const Value file = Fixture(*kind, operation);
      EXPECT_EQ(file.at("Parameters").size(), 3u) << operation;
      for (const Value& answer : file.value("Answers", Value::array())) {
        const Value& parameters = answer.at("Parameters");
        ASSERT_EQ(parameters.size(), 3u) << operation;
        EXPECT_TRUE(commandTexts.count(parameters.at(2).get<std::string>())) << operation << " " << parameters;
        EXPECT_FALSE(answer.at("Rows").empty()) << operation;
      }
    }
  }
}

TEST(ScriptedFixturesTest, EachTablesRowsComeWithItsOwnColumns) {
  QuarnTest::ScriptedPeer peer(QuarnTest::ScriptedKinds::DB2);
  Platform::BridgeOperationRegistry operations;
  peer.Register(operations);
  const std::string login = "login-token";
  const Value connection = operations.Invoke(
      "DB2.Connection", "Connect",
      {"127.0.0.1", 50000, "SAMPLE", "db2inst1",
       QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey("D\u00e9b2 pass", login), login});
  auto columnsOf = [&](const std::string& table, const std::string& schema) {
    auto rows = std::dynamic_pointer_cast<Platform::DataTable>(
        operations.Call("DB2.Table", "Rows", {connection, table, schema}).Instance);
    std::vector<std::string> names;
    for (std::size_t i = 0; rows && i < rows->Columns().Count(); ++i) names.push_back(rows->Columns()[i].Name());
    return names;
  };
  EXPECT_EQ(columnsOf("ORDERS", "SHOP"), (std::vector<std::string>{"ID", "CUSTOMER_ID", "TOTAL", "PLACED"}));
  EXPECT_EQ(columnsOf("EMPLOYEES", "HR"), (std::vector<std::string>{"EMP_ID", "FULL_NAME", "MANAGER_ID"}));
}

}  // namespace
