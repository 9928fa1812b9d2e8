// Back on a table's data returns to the kind's root, through the real shell
// on a phone and on a pad: a stack of list screens shows a chain of a kind's
// nodes below its saved connections (the nodes of a stand-in catalogue that
// send no query), and the toolbar's Back on the table's data lands on the
// kind's home or main menu when it is on the chain, else on the kind's entry
// node of the navigation mode, else on the application's root; a kind
// without a root goes back one screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "support/FormsDriverTest.h"
#include "tools/tabledata/TableDataModel.h"

using namespace QuarnLib;

namespace {

constexpr const char* DataNode = "KindRootTestDataNode";

// Every name is a plain list of the kind; the table's data (`data`) is a
// paged table offering Back.
std::shared_ptr<NodeDescriptor> ListOf(const KindInfo& kind, const std::string& name, const std::string& data) {
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->Name = name;
  node->Title = name;
  node->KindName = std::string(kind.KindName);
  node->ModelType = name == data ? TableDataModel::TypeName : BaseListModel::TypeName;
  node->Actions = std::vector<int32_t>{12};
  NodeFactory::ApplyAdapters(*node, AdapterChoice::ColumnsOnly);
  return node;
}

struct Case {
  const KindInfo* Kind;
  bool Compact;
  // The levels between the saved connections and the table's data.
  std::vector<std::string> Chain;
  // The node shown after Back.
  std::string Shown;
};

class KindRootTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    LaunchApp(Device());
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    AppUtil::SetCompactNavigation(false);
    NodeCatalogs::Clear();
  }

  // Pushes the saved connections, the chain and the table's data; then taps
  // Back on the data. The node then on top.
  std::string BackFromData(const Case& c, const std::string& data = DataNode) {
    AppUtil::SetCompactNavigation(c.Compact);
    const KindInfo& kind = *c.Kind;
    NodeCatalogs::RegisterCatalog(kind.KindName, [&kind, data](const std::string& name, const auto&) {
      return ListOf(kind, name, data);
    });
    std::vector<std::string> levels = {std::string(kind.ConnectionNode)};
    levels.insert(levels.end(), c.Chain.begin(), c.Chain.end());
    levels.push_back(data);
    for (const auto& level : levels) {
      auto screen = TopScreen();
      screen->Push(BaseScreenController::Create(level, screen->GetChildParameter()));
      RunUntilIdle();
    }
    EXPECT_EQ(TopScreen()->Node->Name, data);
    EXPECT_TRUE(Tap("t12").Ok);
    RunUntilIdle();
    return TopScreen()->Node->Name.value_or("");
  }
};

TEST_P(KindRootTest, BackOnATablesDataLandsOnTheKindsRootInBothNavigationModes) {
  const std::vector<Case> cases = {
      // Full navigation: the home or main menu is on the chain.
      {&KindTable::SqlServer, false,
       {"SqlServerConnectionHomeNode", "DatabaseListNode", "SqlServerDatabaseHomeNode", "TableListNode"},
       "SqlServerConnectionHomeNode"},
      {&KindTable::PostgreSql, false,
       {"PostgreSqlConnectionHomeNode", "PostgreSqlDatabaseListNode", "PostgreSqlSchemaListNode",
        "PostgreSqlTableListNode"},
       "PostgreSqlConnectionHomeNode"},
      {&KindTable::MySql, false, {"MySqlServerMenu", "MySqlDatabaseList", "MySqlDatabaseMenu", "MySqlTableList"},
       "MySqlServerMenu"},
      {&KindTable::Oracle, false, {"OracleUserList", "OracleUserMenu", "OracleTableList"}, "OracleUserList"},
      {&KindTable::DB2, false, {"DB2SchemaList", "DB2SchemaMenu", "DB2TableList"}, "DB2SchemaMenu"},
      {&KindTable::Access, false, {"AccessDatabaseMenu", "AccessTableList"}, "AccessDatabaseMenu"},
      // Compact navigation skips them: the entry node stands in.
      {&KindTable::SqlServer, true, {"DatabaseListNode", "TableListNode"}, "DatabaseListNode"},
      {&KindTable::PostgreSql, true,
       {"PostgreSqlDatabaseListNode", "PostgreSqlSchemaListNode", "PostgreSqlTableListNode"},
       "PostgreSqlDatabaseListNode"},
      {&KindTable::MySql, true, {"MySqlDatabaseList", "MySqlTableList"}, "MySqlDatabaseList"},
      {&KindTable::Oracle, true, {"OracleUserList", "OracleTableList"}, "OracleUserList"},
      {&KindTable::DB2, true, {"DB2SchemaList", "DB2TableList"}, "DB2SchemaList"},
      {&KindTable::Access, true, {"AccessTableList"}, "AccessTableList"},
      // Neither on the chain: the application's root.
      {&KindTable::SqlServer, false, {"DatabaseListNode", "TableListNode"}, NodeNames::RootNode},
      // MongoDB has no root: one screen back.
      {&KindTable::MongoDB, false, {"MongoDBServerMenu", "MongoDBDatabaseList", "MongoDBCollectionList"},
       "MongoDBCollectionList"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Kind->KindName) + (c.Compact ? " compact" : " full"));
    EXPECT_EQ(BackFromData(c), c.Shown);
    // Back to the root screen for the next case.
    TopScreen()->NavigateBack(NodeNames::RootNode);
    RunUntilIdle();
    NodeCatalogs::Clear();
  }
}

TEST_P(KindRootTest, BackOnTheKindsRootItselfLandsOnTheApplicationsRoot) {
  // A table's data whose own node is the root (the level above shows it too).
  const Case onRoot = {&KindTable::DB2, false, {"DB2SchemaList", "DB2SchemaMenu"}, NodeNames::RootNode};
  EXPECT_EQ(BackFromData(onRoot, "DB2SchemaMenu"), onRoot.Shown);
}

INSTANTIATE_TEST_SUITE_P(Devices, KindRootTest, ::testing::Values("phone", "pad"));

}  // namespace
