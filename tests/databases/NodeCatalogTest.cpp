// The catalogue builder through the two catalogues: bare descriptors, fresh
// copies, the navigation mode, the screen width, and the values taken from
// the opening level.
#include "CatalogTestSupport.h"
#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "databases/sqlserver/SqlServerActionLists.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/SqlServerProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace Q = SqlServerNodes;
namespace P = PostgreSqlNodes;
namespace QCol = SqlServerProtocol::Columns;
namespace PCol = PostgreSqlProtocol::Columns;

using NodeCatalogTest = CatalogFixture;

// Builds an expected map as a sequence in the written order. The same node may stand behind
// several columns, as when a function list gives both the function and the schema, so entries are
// not merged by node.
NodeParameterMap Map(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  NodeParameterMap map;
  for (const auto& [column, node] : entries) map.emplace_back(std::string(column), std::string(node));
  return map;
}

// Names are matched exactly: another case, a trailing space or an empty string finds nothing. The
// answer is still a usable descriptor and not null, holding the catalogue's kind name and the name
// exactly as requested, with everything else unset. A caller therefore can't detect an unknown
// node by testing the pointer.
TEST_F(NodeCatalogTest, AnUnknownOrCaseDifferingNameGivesTheBareDescriptor) {
  for (const Kind& kind : Kinds())
    for (const char* name : {"NoSuchNode", "tablerowsnode", "TABLEROWSNODE", "TableRowsNode ", ""}) {
      std::string requested = name;
      auto node = kind.GetNode(requested, nullptr);
      EXPECT_EQ(node->KindName, kind.Info->KindName) << name;
      EXPECT_EQ(node->Name, requested);
      EXPECT_TRUE(node->ParameterMap.empty());
      // These fields are optional, so each counts as true as soon as it holds a value, even an
      // empty one. The single expression thus demands that none of them was set at all, which is
      // stricter than finding them empty.
      EXPECT_FALSE(node->Title || node->ChildNodeName || node->ModelType || node->AdapterType ||
                   node->AlternateAdapterType || node->ScreenType || node->ImageName || node->ChildNames ||
                   node->DetailType || node->Actions || node->CommandText1 || node->CommandText2 ||
                   node->CommandText3 || node->CommandText4 || node->QueryText || node->ParameterNames ||
                   node->ChildNodeMethod || node->OpenMethod || node->CommandMethod)
          << name;
      EXPECT_FALSE(node->IsMenu || node->ShowsDetailButton) << name;
    }
  // The command parameter map and the object prefix are checked on the SQL Server catalogue's own
  // result, apart from the loop over the kinds. The name differs from a real node's only by its
  // case.
  auto server = SqlServerNodeCatalog::GetNode("databaselistnode", nullptr);
  EXPECT_TRUE(server->CommandParameterMap.empty());
  EXPECT_FALSE(server->ObjectTextPrefix.has_value());
  EXPECT_FALSE(PostgreSqlNodeCatalog::GetNode("postgresqltablerowsnode", nullptr)->Title.has_value());
}

// A screen may change the descriptor it was given, so nothing in it may be shared with the
// catalogue's tables or with another caller. The test changes one copy in several ways, then
// checks both a copy made before the changes and one made after them.
TEST_F(NodeCatalogTest, TwoCallsGiveIndependentDescriptors) {
  auto first = SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr);
  auto second = SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr);
  // This compares the pointers. It is an assertion that ends the test, because with one shared
  // object the changes below would show up on both sides and the later checks would mean nothing.
  ASSERT_NE(first, second);
  // The changes reach into the lists, the maps and a plain text, so a copy that shared just one of
  // these containers would be caught.
  first->Actions->push_back(99);
  first->ParameterNames->clear();
  first->ParameterMap.clear();
  first->CommandParameterMap.emplace_back("x", "y");
  first->ChildNodeName = "Elsewhere";
  // The narrow list is the expected one because this test sets neither a width nor the compact
  // mode.
  EXPECT_EQ(second->Actions->size(), SqlServerActions::TableListNarrow.size());
  EXPECT_EQ(second->ParameterNames->size(), 1u);
  EXPECT_EQ(second->ParameterMap.size(), 1u);
  EXPECT_EQ(second->CommandParameterMap.size(), 4u);
  EXPECT_EQ(second->ChildNodeName, Q::SqlServerTableHomeNode);
  // A third request after the changes shows that the source list was not altered either; a
  // descriptor that referred to it would now bring the added action along.
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr)->Actions, SqlServerActions::TableListNarrow);

  // The tab names are a list of their own, checked the same way: one is removed from this copy,
  // and a fresh descriptor must still have all 7.
  auto tabs = PostgreSqlNodeCatalog::GetNode(P::PostgreSqlTableHomeNode, nullptr);
  tabs->ChildNames->pop_back();
  EXPECT_EQ(PostgreSqlNodeCatalog::GetNode(P::PostgreSqlTableHomeNode, nullptr)->ChildNames->size(), 7u);
}

// Full navigation puts a home node between a list and what it leads to; compact navigation goes
// past it. A SQL Server database opens its home node in one mode and the table list in the other,
// and a table opens its home node or the data screen.
TEST_F(NodeCatalogTest, CompactNavigationSkipsTheTabHosts) {
  struct Case {
    std::size_t kind;
    const char* node;
    const char* full;
    const char* compact;
  };
  // The first number is the position in the result of Kinds(), where 0 is SQL Server and 1 is
  // PostgreSQL, so these rows depend on that order. The last row gives the same child twice: a
  // PostgreSQL database opens the schema list in both modes, as no home node lies between them.
  const Case cases[] = {
      {0, Q::DatabaseListNode, Q::SqlServerDatabaseHomeNode, Q::TableListNode},
      {0, Q::TableListNode, Q::SqlServerTableHomeNode, NodeNames::TableDataScreenNode},
      {1, P::PostgreSqlSchemaListNode, P::PostgreSqlSchemaHomeNode, P::PostgreSqlTableListNode},
      {1, P::PostgreSqlTableListNode, P::PostgreSqlTableHomeNode, NodeNames::TableDataScreenNode},
      {1, P::PostgreSqlDatabaseListNode, P::PostgreSqlSchemaListNode, P::PostgreSqlSchemaListNode},
  };
  auto kinds = Kinds();
  for (bool compact : {false, true}) {
    AppUtil::SetCompactNavigation(compact);
    for (const Case& c : cases)
      EXPECT_EQ(kinds[c.kind].GetNode(c.node, nullptr)->ChildNodeName, compact ? c.compact : c.full) << c.node;
    // A connection opens the kind's database list directly.
    EXPECT_EQ(NodeFactory::GetNode(std::string(KindTable::SqlServer.ConnectionNode), nullptr)->ChildNodeName,
              compact ? Q::DatabaseListNode : Q::SqlServerConnectionHomeNode);
    EXPECT_EQ(NodeFactory::GetNode(std::string(KindTable::PostgreSql.ConnectionNode), nullptr)->ChildNodeName,
              compact ? P::PostgreSqlDatabaseListNode : P::PostgreSqlConnectionHomeNode);
    // The image and the actions change with the mode as well as the child, so a descriptor kept
    // from before a switch of mode would be out of date in all three.
    auto databases = SqlServerNodeCatalog::GetNode(Q::DatabaseListNode, nullptr);
    EXPECT_EQ(databases->ImageName, compact ? CatalogImages::Schemas : CatalogImages::Databases);
    EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr)->Actions,
              compact ? SqlServerActions::CompactTableList : SqlServerActions::TableListNarrow);
  }
}

// There are two separate thresholds, 363 for the rows and 429 for the SQL Server table list, and a
// width equal to a threshold still gets the shorter list. Between them only the rows are long: at
// 429 points there are 10 row actions but still 11 for the table list.
TEST_F(NodeCatalogTest, WiderScreensGetTheLongerListsStrictlyAboveTheThreshold) {
  struct Case {
    double width;
    std::size_t rows;        // the table rows of both kinds
    std::size_t tableList;   // the SQL Server table list, full navigation
  };
  // The widths of 363.5 and 429.5 show that fractions count. If the width were cut to a whole
  // number first, 363.5 would become 363 and give 8 row actions instead of 10.
  const Case cases[] = {{320, 8, 11}, {363, 8, 11}, {363.5, 10, 11}, {429, 10, 11}, {429.5, 10, 13}, {1024, 10, 13}};
  for (const Case& c : cases) {
    SetScreenWidth(c.width);
    EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableRowsNode, nullptr)->Actions->size(), c.rows) << c.width;
    EXPECT_EQ(PostgreSqlNodeCatalog::GetNode(P::PostgreSqlTableRowsNode, nullptr)->Actions->size(), c.rows) << c.width;
    EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr)->Actions->size(), c.tableList) << c.width;
  }
  // Compact navigation has one table list whatever the width.
  AppUtil::SetCompactNavigation(true);
  // The width is still 1024 from the last case, where full navigation gave 13 actions, so the mode
  // is decided before the width.
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr)->Actions, SqlServerActions::CompactTableList);
  // The rows pages its rows exactly on the lists that hold the page code.
  auto rows = SqlServerNodeCatalog::GetNode(Q::TableRowsNode, nullptr);
  EXPECT_EQ(rows->AdapterType, TypeNames::ColumnAdapter);
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr)->AdapterType, TypeNames::UnpagedColumnAdapter);
}

// The table data names are shared between the trees, so a name alone does not tell which kind of
// database is meant. The kind comes from the level that opened the node, and the catalogue's own
// kind is used only when there is no such level.
TEST_F(NodeCatalogTest, TheTableDataNodesTakeTheOpeningLevelsKind) {
  for (const Kind& kind : Kinds())
    for (const char* name : {NodeNames::TableDataScreenNode, NodeNames::TableDataAlternateNode}) {
      // The Access tree and MongoDB have no alternate grid.
      if (!CatalogNodeNames(kind.Tables).count(name)) continue;
      auto node = kind.GetNode(name, ParentNamed("SomeTable", kind.Info->KindName));
      EXPECT_EQ(node->KindName, kind.Info->KindName) << name;
      EXPECT_EQ(node->ChildNodeName, NodeNames::TableDataNode) << name;
      // The node copies whatever kind the opening level has.
      EXPECT_EQ(kind.GetNode(name, ParentNamed("Other", "Elsewhere"))->KindName, "Elsewhere") << name;
      // Without a parent it keeps its catalogue's kind.
      EXPECT_EQ(kind.GetNode(name, nullptr)->KindName, kind.Info->KindName) << name;
    }
  // NodeFactory gets the same name twice, so only the parent's kind can lead it to the right
  // catalogue. The model type proves the choice: it differs by kind, where the screen type could
  // be common to both.
  const std::string screen = NodeNames::TableDataScreenNode;
  auto server = NodeFactory::GetNode(screen, ParentNamed("T", KindTable::SqlServer.KindName));
  auto postgres = NodeFactory::GetNode(screen, ParentNamed("T", KindTable::PostgreSql.KindName));
  EXPECT_EQ(server->KindName, KindTable::SqlServer.KindName);
  EXPECT_EQ(server->ModelType, "SqlServerTableDataModel");
  EXPECT_EQ(postgres->KindName, KindTable::PostgreSql.KindName);
  EXPECT_EQ(postgres->ModelType, "PostgreSqlTableDataModel");
  EXPECT_EQ(postgres->ScreenType, TypeNames::TableDataScreen);
}

// The node can be reached from two function lists, so its map is completed from the parent's name.
// Opened from the second list, function and schema both point to the second list; opened from the
// third, both point to the third. The database entry is fixed.
TEST_F(NodeCatalogTest, TheFunctionParameterListNamesWhicheverListOpenedIt) {
  for (const char* opener : {Q::SqlServerFunctionList2Node, Q::SqlServerFunctionList3Node}) {
    auto node = SqlServerNodeCatalog::GetNode(Q::SqlServerFunctionParameterListNode,
                                              ParentNamed(opener, KindTable::SqlServer.KindName));
    EXPECT_EQ(node->ParameterMap,
              Map({{QCol::Function, opener}, {QCol::Schema, opener}, {QCol::Database, Q::DatabaseListNode}}));
    EXPECT_TRUE(node->CommandParameterMap.empty());
  }
  // The first list's parameters have a node of their own.
  auto first = SqlServerNodeCatalog::GetNode(Q::SqlServerFunctionParameterList1Node, nullptr);
  // Without a parent there is no opener to copy, yet the map names the first list, so here the
  // entry is fixed in the catalogue.
  EXPECT_EQ(first->ParameterMap.front().second, Q::SqlServerFunctionList1Node);
}

// An entry list is its own child, so its parent may be another entry list. The log entry must go
// on naming the log list above both; if it followed the parent's name, as the function parameters
// do, it would point to the entry list after one step.
TEST_F(NodeCatalogTest, LogEntriesOpenThemselvesAndKeepNamingTheLogList) {
  auto entries = SqlServerNodeCatalog::GetNode(Q::SqlServerLogEntryListNode, nullptr);
  EXPECT_EQ(entries->ChildNodeName, Q::SqlServerLogEntryListNode);
  // The descriptor just built becomes the parent of the next one, which repeats the step taken
  // when an entry is opened from an entry.
  auto again = SqlServerNodeCatalog::GetNode(*entries->ChildNodeName, ParentOf(entries));
  EXPECT_EQ(again->ParameterMap, Map({{QCol::Log, Q::SqlServerLogListNode}}));
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::SqlServerAgentLogEntryListNode, nullptr)->ChildNodeName,
            Q::SqlServerLogEntryListNode);
}

TEST_F(NodeCatalogTest, TheSqlServerMapsFollowTheirRows) {
  auto databases = SqlServerNodeCatalog::GetNode(Q::DatabaseListNode, nullptr);
  EXPECT_TRUE(databases->ParameterMap.empty());
  EXPECT_TRUE(databases->CommandParameterMap.empty());
  auto tables = SqlServerNodeCatalog::GetNode(Q::TableListNode, nullptr);
  // The table and the schema are named by the table list itself, and the database by the list
  // above it. The entry of asterisks stands first, and since the comparison is by position it has
  // to stay there.
  EXPECT_EQ(tables->CommandParameterMap,
            Map({{"*", "*"},
                 {QCol::TableName, Q::TableListNode},
                 {QCol::Schema, Q::TableListNode},
                 {QCol::Database, Q::DatabaseListNode}}));
  auto rows = SqlServerNodeCatalog::GetNode(Q::TableRowsNode, nullptr);
  // The names must be unset here, which is not the same as an empty list. The row node relies on
  // its three map entries and has no command map.
  EXPECT_FALSE(rows->ParameterNames.has_value());
  EXPECT_TRUE(rows->CommandParameterMap.empty());
  EXPECT_EQ(rows->ParameterMap.size(), 3u);
  EXPECT_EQ(rows->DetailType, TypeNames::TableRowDetailScreenController);
  // The designer asks its model for the parameters; the jobs confirm their commands.
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::TableDesignNode, nullptr)->CommandText3, "CommandParameters");
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::SqlServerJobListNode, nullptr)->CommandMethod, "ConfirmDatabaseCommand");
  // Outside any database no map names the database.
  const char* outside[] = {Q::SqlServerLoginListNode,        Q::SqlServerServerRoleListNode,
                           Q::SqlServerServerSecurityList3Node, Q::SqlServerServerSecurityList4Node,
                           Q::SqlServerServerSecurityList5Node, Q::SqlServerServerObjectListNode,
                           Q::SqlServerLogListNode,          Q::SqlServerLogEntryListNode,
                           Q::SqlServerJobListNode,          Q::SqlServerAgentList2Node,
                           Q::SqlServerAgentList3Node,       Q::SqlServerAgentList4Node,
                           Q::SqlServerAgentLogListNode,     Q::SqlServerAgentLogEntryListNode};
  for (const char* name : outside) {
    auto node = SqlServerNodeCatalog::GetNode(name, nullptr);
    // Both maps are searched, since either could name the database. An empty map passes, because
    // the inner loop then has nothing to compare.
    for (const auto* map : {&node->ParameterMap, &node->CommandParameterMap})
      for (const auto& [column, ancestor] : *map) EXPECT_NE(column, QCol::Database) << name;
    // A misspelt or removed node would give a bare descriptor, whose empty maps pass the loop
    // above unnoticed. Requiring a command text makes sure that the node really is in the
    // catalogue.
    EXPECT_TRUE(node->CommandText1.has_value()) << name;
  }
}

TEST_F(NodeCatalogTest, ObjectAndTriggerPrefixesMakeDifferentStatements) {
  auto object = SqlServerNodeCatalog::GetNode(Q::SqlServerTableConstraintListNode, nullptr);
  auto trigger = SqlServerNodeCatalog::GetNode(Q::SqlServerTableTriggerListNode, nullptr);
  // Both prefixes are dereferenced next, so the test has to stop here if either is unset.
  ASSERT_TRUE(object->ObjectTextPrefix && trigger->ObjectTextPrefix);
  // The same object name follows both prefixes, so the two texts can differ only through the
  // prefixes. Were they equal, the text of a trigger and that of a constraint could not be told
  // apart for one name.
  EXPECT_NE(*object->ObjectTextPrefix + "[dbo].[t]", *trigger->ObjectTextPrefix + "[dbo].[t]");
  EXPECT_EQ(SqlServerNodeCatalog::GetNode(Q::SqlServerViewTriggerListNode, nullptr)->ObjectTextPrefix,
            trigger->ObjectTextPrefix);
}

// Whole maps are compared, so an extra, missing or moved entry fails. Here the database comes
// first, unlike in the SQL Server maps above, where it comes last.
TEST_F(NodeCatalogTest, ThePostgreSqlMapsHoldExactlyTheirEntries) {
  struct Case {
    const char* node;
    NodeParameterMap map;
  };
  // An index opened from the schema takes its table from the index row, under a column of its own;
  // an index opened from a table takes it from the table list. The columns of a view use the table
  // name column too, but fill it from the view list.
  const Case cases[] = {
      {P::PostgreSqlDatabaseListNode, {}},
      {P::PostgreSqlUserListNode, {}},
      {P::PostgreSqlSchemaIndexColumnListNode,
       Map({{PCol::Database, P::PostgreSqlDatabaseListNode},
            {PCol::Index, P::PostgreSqlSchemaIndexListNode},
            {PCol::IndexTable, P::PostgreSqlSchemaIndexListNode}})},
      {P::PostgreSqlTableIndexColumnListNode,
       Map({{PCol::Database, P::PostgreSqlDatabaseListNode},
            {PCol::Index, P::PostgreSqlTableIndexListNode},
            {PCol::TableName, P::PostgreSqlTableListNode}})},
      {P::PostgreSqlConstraintColumnListNode,
       Map({{PCol::Database, P::PostgreSqlDatabaseListNode},
            {PCol::Constraint, P::PostgreSqlTableConstraintListNode},
            {PCol::TableName, P::PostgreSqlTableListNode}})},
      {P::PostgreSqlViewColumnListNode,
       Map({{PCol::Database, P::PostgreSqlDatabaseListNode},
            {PCol::TableName, P::PostgreSqlViewListNode},
            {PCol::Schema, P::PostgreSqlSchemaListNode}})},
  };
  for (const Case& c : cases) EXPECT_EQ(PostgreSqlNodeCatalog::GetNode(c.node, nullptr)->ParameterMap, c.map) << c.node;
  auto rows = PostgreSqlNodeCatalog::GetNode(P::PostgreSqlTableRowsNode, nullptr);
  EXPECT_FALSE(rows->ParameterNames || rows->QueryText);
  EXPECT_FALSE(PostgreSqlNodeCatalog::GetNode(P::PostgreSqlUserListNode, nullptr)->ShowsDetailButton);
  EXPECT_EQ(PostgreSqlNodeCatalog::GetNode(P::PostgreSqlConnectionHomeNode, nullptr)->CommandText4, "Name");
}

}  // namespace
