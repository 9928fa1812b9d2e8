// The node factory hands the database trees to their catalogues by the
// opening level's kind: a walk from each kind's connection node down every
// row child and tab builds every node without a failure.
#include <deque>
#include <map>

#include "CatalogTestSupport.h"
#include "databases/catalog/PostgreSqlNodeDescriptor.h"
#include "databases/catalog/SqlServerNodeDescriptor.h"
#include "databases/access/AccessNodeNames.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/oracle/OracleNodeNames.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;

using CatalogWalkTest = CatalogFixture;

struct Walked {
  std::shared_ptr<NodeDescriptor> Node;
  std::string OpenedFrom;
};

// Every node reachable from the kind's connection node, by name, with the
// level that opened it first.
std::map<std::string, Walked> Walk(const KindInfo& kind) {
  std::map<std::string, Walked> walked;
  std::deque<std::pair<std::string, Parent>> pending = {{std::string(kind.ConnectionNode), nullptr}};
  while (!pending.empty()) {
    auto [name, parent] = pending.front();
    pending.pop_front();
    if (walked.count(name)) continue;
    auto node = NodeFactory::GetNode(name, parent);
    walked[name] = {node, parent && parent->Node ? parent->Node->Name.value_or("") : ""};
    auto next = ParentOf(node, parent);
    if (node->ChildNodeName) pending.emplace_back(*node->ChildNodeName, next);
    if (node->ChildNames)
      for (const auto& tab : *node->ChildNames) pending.emplace_back(tab, next);
  }
  return walked;
}

TEST_F(CatalogWalkTest, EveryNodeBelowAConnectionComesFromItsKindsCatalogue) {
  for (const Kind& kind : Kinds()) {
    std::set<std::string> reached;
    for (bool compact : {false, true}) {
      AppUtil::SetCompactNavigation(compact);
      for (const auto& [name, walked] : Walk(*kind.Info)) {
        reached.insert(name);
        const auto& node = walked.Node;
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->Name, name);
        EXPECT_EQ(node->KindName, kind.Info->KindName) << name;
        EXPECT_TRUE(node->Title.has_value()) << name << " opened from " << walked.OpenedFrom;
        EXPECT_TRUE(node->ModelType.has_value()) << name;
        if (name == kind.Info->ConnectionNode || IsApplicationNode(name)) continue;
        auto database = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(node);
        ASSERT_NE(database, nullptr) << name;
        bool server = std::dynamic_pointer_cast<SqlServerNodeDescriptor>(node) != nullptr;
        bool postgres = std::dynamic_pointer_cast<PostgreSqlNodeDescriptor>(node) != nullptr;
        bool mysql = std::dynamic_pointer_cast<MySqlNodeDescriptor>(node) != nullptr;
        bool oracle = std::dynamic_pointer_cast<OracleNodeDescriptor>(node) != nullptr;
        bool access = std::dynamic_pointer_cast<AccessNodeDescriptor>(node) != nullptr;
        bool db2 = std::dynamic_pointer_cast<DB2NodeDescriptor>(node) != nullptr;
        bool mongo = std::dynamic_pointer_cast<MongoDBNodeDescriptor>(node) != nullptr;
        EXPECT_EQ(server, kind.Info == &KindTable::SqlServer) << name;
        EXPECT_EQ(postgres, kind.Info == &KindTable::PostgreSql) << name;
        EXPECT_EQ(mysql, kind.Info == &KindTable::MySql) << name;
        EXPECT_EQ(oracle, kind.Info == &KindTable::Oracle) << name;
        EXPECT_EQ(access, kind.Info == &KindTable::Access) << name;
        EXPECT_EQ(db2, kind.Info == &KindTable::DB2) << name;
        EXPECT_EQ(mongo, kind.Info == &KindTable::MongoDB) << name;
      }
    }
    // Every node of the tree is reached, but those that other operations
    // open: the table designer, the alternate data grid, the chart list and
    // the related-object lists. MongoDB has no table list: its table data
    // opens only by name.
    const bool mongo = kind.Info == &KindTable::MongoDB;
    std::set<std::string> elsewhere = {SqlServerNodes::TableDesignNode,     MySqlNodes::MySqlTableDesign,
                                       OracleNodes::OracleTableDesign,      OracleNodes::OracleRelatedListA,
                                       OracleNodes::OracleRelatedListB,     AccessNodes::AccessObjectColumnListA,
                                       NodeNames::TableDataAlternateNode,   NodeNames::ChartListNode};
    if (mongo) elsewhere.insert(NodeNames::TableDataScreenNode);
    for (const std::string& name : CatalogNodeNames(kind.Tables))
      EXPECT_EQ(reached.count(name) == 1, elsewhere.count(name) == 0) << kind.Info->KindName << " " << name;
    // The compact table list opens the table's data, which opens its rows.
    EXPECT_EQ(reached.count(NodeNames::TableDataNode) == 1, !mongo) << kind.Info->KindName;
  }
}

TEST_F(CatalogWalkTest, TheFactoryAsksTheCatalogueOfTheOpeningLevelsKindOnly) {
  // A SQL Server name opened from a PostgreSQL level is no PostgreSQL node.
  auto crossed = NodeFactory::GetNode(SqlServerNodes::TableListNode, ParentNamed("X", KindTable::PostgreSql.KindName));
  EXPECT_NE(std::dynamic_pointer_cast<PostgreSqlNodeDescriptor>(crossed), nullptr);
  EXPECT_FALSE(crossed->Title.has_value());
  // Kinds without a catalogue yet, kinds outside the seven, kind texts in
  // another case, and no opening level: no catalogue is asked.
  using namespace std::string_view_literals;
  for (std::string_view kind : {KindTable::ExtraKindA.KindName, "sql server"sv, "Sybase"sv}) {
    auto node = NodeFactory::GetNode(SqlServerNodes::TableListNode, ParentNamed("X", kind));
    EXPECT_EQ(std::dynamic_pointer_cast<DatabaseNodeDescriptor>(node), nullptr) << kind;
    EXPECT_EQ(node->Name, SqlServerNodes::TableListNode);
  }
  auto orphan = NodeFactory::GetNode(SqlServerNodes::TableListNode, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<DatabaseNodeDescriptor>(orphan), nullptr);
  // The catalogue's answer is passed on unchanged.
  auto parent = ParentNamed("X", KindTable::SqlServer.KindName);
  auto direct = SqlServerNodeCatalog::GetNode(SqlServerNodes::TableListNode, parent);
  auto factory =
      std::dynamic_pointer_cast<SqlServerNodeDescriptor>(NodeFactory::GetNode(SqlServerNodes::TableListNode, parent));
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->Actions, direct->Actions);
  EXPECT_EQ(factory->CommandParameterMap, direct->CommandParameterMap);
  EXPECT_EQ(factory->AdapterType, direct->AdapterType);
}

}  // namespace
