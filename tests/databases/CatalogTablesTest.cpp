// The two catalogue tables as data: counts, names, edges that resolve, the
// action lists and the equalities the tables keep.
#include <algorithm>
#include <map>

#include "CatalogTestSupport.h"
#include "databases/access/AccessActionLists.h"
#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/mongodb/MongoDBActionLists.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "databases/mysql/MySqlActionLists.h"
#include "databases/oracle/OracleActionLists.h"
#include "databases/postgresql/PostgreSqlActionLists.h"
#include "databases/sqlserver/SqlServerActionLists.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/protocol/SqlServerProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;

// Finds a node row by exact name with a linear search. A name that is missing throws, and
// GoogleTest reports the throw as a failure of the running test with the name in its text, so no
// caller ever reads past the end. The result refers to an element inside the tables passed in,
// which is why the callers keep those tables in a local variable while they use the row.
const NodeRow& NodeRowOf(const CatalogTables& tables, std::string_view name) {
  auto found = std::find_if(tables.Nodes.begin(), tables.Nodes.end(), [&](const NodeRow& r) { return r.Name == name; });
  if (found == tables.Nodes.end()) throw std::runtime_error("no row " + std::string(name));
  return *found;
}

// Works like NodeRowOf but matches on the Node field, since a command row is keyed by the node it
// serves. Not every node has one (SQL Server is expected to have 69 nodes and 53 command rows), so
// call it only for nodes known to have a command row, or it throws.
const CommandRow& CommandRowOf(const CatalogTables& tables, std::string_view name) {
  auto found =
      std::find_if(tables.Commands.begin(), tables.Commands.end(), [&](const CommandRow& r) { return r.Node == name; });
  if (found == tables.Commands.end()) throw std::runtime_error("no command row " + std::string(name));
  return *found;
}

using CatalogTablesTest = CatalogFixture;

// The expected counts stand in Kinds(), so adding or removing a catalogue row means changing the
// number there too. The node count is checked twice: once on the rows and once on the set of their
// names. With 69 rows of which two share a name, the first check passes and the second sees 68 and
// fails.
TEST_F(CatalogTablesTest, EachKindHasItsCountOfNodesAndCommandRowsWithUniqueNames) {
  for (const Kind& kind : Kinds()) {
    EXPECT_EQ(kind.Tables.Nodes.size(), kind.NodeCount) << kind.Info->KindName;
    EXPECT_EQ(kind.Tables.Commands.size(), kind.CommandCount) << kind.Info->KindName;
    EXPECT_EQ(CatalogNodeNames(kind.Tables).size(), kind.NodeCount) << kind.Info->KindName;
    std::set<std::string_view> commanded;
    for (const CommandRow& row : kind.Tables.Commands) {
      // insert reports false for a node already seen. A second command row for one node would
      // otherwise go unnoticed, because CommandRowOf returns the first match.
      EXPECT_TRUE(commanded.insert(row.Node).second) << row.Node;
      EXPECT_TRUE(CatalogNodeNames(kind.Tables).count(std::string(row.Node))) << "command row of no node: " << row.Node;
    }
  }
}

// Checks the tables as a graph without building the tree: children, tabs and parameter maps must
// all point at names that exist. A misspelt name shows up here with the row that holds it.
TEST_F(CatalogTablesTest, EveryEdgeNamesANodeOfTheCatalogueOrAnApplicationNode) {
  for (const Kind& kind : Kinds()) {
    auto names = CatalogNodeNames(kind.Tables);
    // A child may leave the catalogue, as the table data screen does when it opens the
    // application's TableDataNode, so both sources of names count.
    auto resolves = [&](std::string_view name) {
      return names.count(std::string(name)) || IsApplicationNode(std::string(name));
    };
    for (const NodeRow& row : kind.Tables.Nodes) {
      for (std::string_view child : {row.Child, row.CompactChild}) {
        // An empty child means the row names nothing to open in that navigation mode, so there is
        // no edge to check.
        if (child.empty()) continue;
        EXPECT_TRUE(resolves(child)) << row.Name << " opens " << child;
      }
      // Tabs are held to a stricter rule than children: they must be nodes of the same catalogue,
      // and an application node does not pass.
      for (std::string_view tab : row.Tabs) EXPECT_TRUE(names.count(std::string(tab))) << row.Name << " tab " << tab;
      // Holds in both directions: a row flagged with SubNodes must list tabs, and a row that lists
      // tabs must carry the flag.
      EXPECT_EQ(row.SubNodes, !row.Tabs.empty()) << row.Name;
    }
    for (const CommandRow& row : kind.Tables.Commands)
      for (const auto* map : {&row.ParameterMap, &row.CommandParameterMap})
        for (const MapEntry& entry : *map) {
          // Only entries with a Named source refer to a node by name. Entries with another source,
          // and those whose column is the pass-through marker, are left out because their Node is
          // not a reference to resolve here.
          if (entry.Source != EntryNode::Named || entry.Column == BridgeProtocol::PassThroughMarker) continue;
          EXPECT_TRUE(names.count(std::string(entry.Node))) << row.Node << " maps " << entry.Column << " to "
                                                            << entry.Node;
        }
  }
}

TEST_F(CatalogTablesTest, NoCatalogueNodeIsNamedLikeAnApplicationNode) {
  for (const Kind& kind : Kinds())
    for (const NodeRow& row : kind.Tables.Nodes) {
      // The factory builds application nodes itself, so a catalogue row under such a name would
      // never be asked for. The fixture has registered the catalogues by now, which the lookup by
      // kind below depends on.
      EXPECT_FALSE(IsApplicationNode(std::string(row.Name))) << row.Name;
      // The factory hands the name to the catalogue instead of building it.
      auto node = NodeFactory::GetNode(std::string(row.Name), ParentNamed("Opener", kind.Info->KindName));
      EXPECT_EQ(node->ModelType, std::optional<std::string>(row.Model)) << row.Name;
    }
  // These two names are easily confused: the screen node belongs to the catalogues, while the node
  // it opens is built by the factory.
  EXPECT_FALSE(IsApplicationNode(NodeNames::TableDataScreenNode));
  EXPECT_TRUE(IsApplicationNode(NodeNames::TableDataNode));
}

// The lengths are written by hand, so a code added to or dropped from a list fails until its
// number here is changed as well.
TEST_F(CatalogTablesTest, ActionListsHaveTheirLengthsAndOnlyKnownCodesOnce) {
  namespace S = CatalogActions;
  namespace Q = SqlServerActions;
  namespace P = PostgreSqlActions;
  namespace M = MySqlActions;
  namespace O = OracleActions;
  struct Case {
    const char* name;
    // Refers to the list itself instead of copying it, so a case must name a list that outlives
    // the array, as the namespace constants do.
    const ActionList& list;
    std::size_t length;
  };
  const Case cases[] = {
      {"SqlServerDatabaseList", Q::DatabaseList, 8},    {"SqlServerCompactTableList", Q::CompactTableList, 10},
      {"SqlServerTableListWide", Q::TableListWide, 13}, {"SqlServerTableListNarrow", Q::TableListNarrow, 11},
      {"SqlServerList", Q::List, 7},                    {"SqlServerContainerList", Q::ContainerList, 8},
      {"SqlServerObjectList", Q::ObjectList, 9},        {"TableDesign", Q::TableDesign, 6},
      {"SqlServerLogEntries", Q::LogEntries, 6},        {"SqlServerJobs", Q::Jobs, 10},
      {"TableRowsWide", S::TableRowsWide, 10},          {"TableRowsNarrow", S::TableRowsNarrow, 8},
      {"DefinitionList", S::DefinitionList, 7},         {"TableData", S::TableData, 4},
      {"PostgreSqlList", P::List, 7},                   {"PostgreSqlParentList", P::ParentList, 8},
      {"PostgreSqlLeafList", P::LeafList, 8},
      {"MySqlList", M::List, 7},                        {"MySqlParentList", M::ParentList, 8},
      {"MySqlTableListWide", M::TableListWide, 11},     {"MySqlTableListNarrow", M::TableListNarrow, 9},
      {"MySqlTableDesign", M::TableDesign, 7},
      {"OracleUserList", O::UserList, 7},               {"OracleObjectList", O::ObjectList, 10},
      {"OracleTableListWide", O::TableListWide, 13},    {"OracleTableListNarrow", O::TableListNarrow, 11},
      {"OracleTableDesign", O::TableDesign, 6},         {"OracleCommandList", O::CommandList, 8},
      {"OracleList", O::List, 7},                       {"OracleShortList", O::ShortList, 6},
      {"OracleTableObjectList", O::TableObjectList, 8},
      {"AccessMenu", AccessActions::Menu, 1},           {"AccessObjectList", AccessActions::ObjectList, 8},
      {"AccessColumnList", AccessActions::ColumnList, 7}, {"AccessLeafList", AccessActions::LeafList, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.size(), c.length) << c.name;
    std::set<int32_t> seen;
    for (int32_t code : c.list) {
      // Every code must be one of ActionCode::All, so a new action has to be entered there before
      // a list can use it.
      EXPECT_TRUE(std::count(ActionCode::All.begin(), ActionCode::All.end(), code)) << c.name << " " << code;
      EXPECT_TRUE(seen.insert(code).second) << c.name << " repeats " << code;
    }
  }
  // Written out in the tables: the tab hosts (one the other way round) and
  // the alternate data grid.
  EXPECT_EQ(S::TabHost, (ActionList{ActionCode::Query, ActionCode::Back}));
  // Holds the same two codes as TabHost in the opposite order. The order is all that tells the two
  // lists apart, and the tab host test below expects one or the other by kind.
  EXPECT_EQ(S::TabHostBackFirst, (ActionList{ActionCode::Back, ActionCode::Query}));
  EXPECT_EQ(S::TableDataAlternate, (ActionList{ActionCode::Mail, ActionCode::Back}));
  EXPECT_EQ(S::TableDataAlternateBackFirst, (ActionList{ActionCode::Back, ActionCode::Mail}));
  // The table data pages (the page picker needs the code).
  EXPECT_TRUE(std::count(S::TableData.begin(), S::TableData.end(), ActionCode::Pages));
}

TEST_F(CatalogTablesTest, TabHostsOfferTheStudioAndBackAndListTheirTabs) {
  for (const Kind& kind : Kinds())
    for (const NodeRow& row : kind.Tables.Nodes) {
      if (!row.SubNodes) continue;
      EXPECT_TRUE(row.RowButton) << row.Name;
      EXPECT_EQ(row.Adapters, AdapterChoice::TilesOnly) << row.Name;
      // The order of the choices below matters. MongoDB counts as back-first, so its server menu
      // must be picked out before this flag is looked at, or it would be expected to carry
      // TabHostBackFirst.
      bool backFirst = row.Name == SqlServerNodes::SqlServerServerObjectHostNode || kind.Info == &KindTable::MySql ||
                       kind.Info == &KindTable::MongoDB;
      // The Access menus and the MongoDB server menu offer back alone.
      const ActionList& expected = kind.Info == &KindTable::Access                  ? AccessActions::Menu
                                   : row.Name == MongoDBNodes::MongoDBServerMenu ? MongoDBActions::ServerMenu
                                   : backFirst                                   ? CatalogActions::TabHostBackFirst
                                                                                 : CatalogActions::TabHost;
      EXPECT_EQ(row.Actions, expected) << row.Name;
      // Every host's rows are its tabs, but the SQL Server connection home
      // lists them through the browser model.
      bool browser = row.Name == SqlServerNodes::SqlServerConnectionHomeNode;
      EXPECT_EQ(row.Model == TypeNames::ChoiceActionModel, !browser) << row.Name;
    }
}

// Cells that read "the title": the node's method or command text is its title.
TEST_F(CatalogTablesTest, MethodsAndCommandTextsThatAreTheTitleEqualIt) {
  enum class Field { QueryMethod, CommandText };
  struct Case {
    // An index into the vector from Kinds(): 0 is SQL Server and 1 is PostgreSQL. Reordering that
    // vector would send these cases to the wrong tables.
    std::size_t kind;
    std::string_view node;
    Field field;
  };
  namespace Q = SqlServerNodes;
  namespace P = PostgreSqlNodes;
  const Case cases[] = {
      {0, Q::TableListNode, Field::CommandText},
      {0, Q::SqlServerTableKeyListNode, Field::CommandText},
      {0, Q::SqlServerTableConstraintListNode, Field::CommandText},
      {0, Q::SqlServerTableTriggerListNode, Field::CommandText},
      {0, Q::SqlServerTableIndexListNode, Field::CommandText},
      {0, Q::SqlServerTableStatisticsListNode, Field::CommandText},
      {0, Q::TableRowsNode, Field::QueryMethod},
      {0, Q::SqlServerViewListNode, Field::CommandText},
      {0, Q::SqlServerViewTriggerListNode, Field::CommandText},
      {0, Q::SqlServerViewIndexListNode, Field::CommandText},
      {0, Q::SqlServerViewStatisticsListNode, Field::CommandText},
      {1, P::PostgreSqlDatabaseListNode, Field::QueryMethod},
      {1, P::PostgreSqlSchemaListNode, Field::QueryMethod},
      {1, P::PostgreSqlDomainListNode, Field::QueryMethod},
      {1, P::PostgreSqlFunctionListNode, Field::QueryMethod},
      {1, P::PostgreSqlFunctionParameterListNode, Field::QueryMethod},
      {1, P::PostgreSqlSchemaObjectListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableListNode, Field::QueryMethod},
      {1, P::PostgreSqlSchemaTriggerListNode, Field::QueryMethod},
      {1, P::PostgreSqlViewListNode, Field::QueryMethod},
      {1, P::PostgreSqlViewColumnListNode, Field::QueryMethod},
      {1, P::PostgreSqlSchemaIndexListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableColumnListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableIndexListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableConstraintListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableTriggerListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableRuleListNode, Field::QueryMethod},
      {1, P::PostgreSqlTableRowsNode, Field::QueryMethod},
  };
  // Kept in a local because the table and row references taken in the loop point into it.
  auto kinds = Kinds();
  for (const Case& c : cases) {
    const CatalogTables& tables = kinds[c.kind].Tables;
    const CommandRow& row = CommandRowOf(tables, c.node);
    // Compares just the field the case names. For TableRowsNode that is QueryMethod against the
    // node's title; for TableListNode it is CommandText. Renaming such a title alone therefore
    // fails here.
    EXPECT_EQ(c.field == Field::QueryMethod ? row.QueryMethod : row.CommandText, NodeRowOf(tables, c.node).Title)
        << c.node;
  }
}

TEST_F(CatalogTablesTest, TheOtherStatedEqualitiesHold) {
  namespace Q = SqlServerNodes;
  namespace Col = SqlServerProtocol::Columns;
  // Both sets of tables stay in locals for the whole test, since the rows looked up below are
  // references into them.
  const CatalogTables server = SqlServerNodeCatalog::Tables();
  const CatalogTables postgres = PostgreSqlNodeCatalog::Tables();
  // Titles that are column texts, and command texts that are a title.
  EXPECT_EQ(NodeRowOf(server, Q::TableDesignNode).Title, Col::TableName);
  EXPECT_EQ(NodeRowOf(server, Q::SqlServerRoleList2Node).Title, Col::Database);
  for (std::string_view list : {Q::SqlServerFunctionList2Node, Q::SqlServerFunctionList3Node})
    EXPECT_EQ(CommandRowOf(server, list).CommandText, NodeRowOf(server, Q::SqlServerFunctionHostNode).Title);
  // Exactly the nodes with an object prefix, less the table list, offer the
  // object list's commands.
  for (const NodeRow& row : server.Nodes) {
    if (row.Name == Q::TableListNode) continue;
    // Searches directly instead of through CommandRowOf, because a node without a command row is a
    // normal case here and must not throw.
    auto command = std::find_if(server.Commands.begin(), server.Commands.end(),
                                [&](const CommandRow& c) { return c.Node == row.Name; });
    // The end check has to come first, as it keeps the iterator from being dereferenced when no
    // row was found. Such a node counts as having no prefix.
    bool prefixed = command != server.Commands.end() && !command->ObjectTextPrefix.empty();
    // Works both ways: a prefixed node must offer ObjectList, and a node that offers ObjectList
    // must have a prefix.
    EXPECT_EQ(prefixed, row.Actions == SqlServerActions::ObjectList) << row.Name;
  }
  // Only the SQL Server nodes carry the node command's map and a prefix.
  for (const CommandRow& row : postgres.Commands) {
    EXPECT_TRUE(row.CommandParameterMap.empty()) << row.Node;
    EXPECT_TRUE(row.ObjectTextPrefix.empty()) << row.Node;
  }
  // The nodes every kind shares are the same but for the kind's data model.
  for (std::string_view shared : {NodeNames::TableDataScreenNode, NodeNames::TableDataAlternateNode,
                                  NodeNames::ChartListNode}) {
    // The same name is looked up in both catalogues. Model is left out of the comparisons below
    // because it differs by kind.
    const NodeRow& a = NodeRowOf(server, shared);
    const NodeRow& b = NodeRowOf(postgres, shared);
    EXPECT_EQ(a.Title, b.Title) << shared;
    EXPECT_EQ(a.Child, b.Child) << shared;
    EXPECT_EQ(a.Screen, b.Screen) << shared;
    EXPECT_EQ(a.Actions, b.Actions) << shared;
    EXPECT_EQ(a.KindFromParent, b.KindFromParent) << shared;
  }
  // Compared outside the loop because the table rows node has a different name in each kind.
  EXPECT_EQ(NodeRowOf(server, Q::TableRowsNode).WideActions,
            NodeRowOf(postgres, PostgreSqlNodes::PostgreSqlTableRowsNode).WideActions);
  // The table data screens open the application's rows of a table.
  EXPECT_EQ(NodeRowOf(server, NodeNames::TableDataScreenNode).Child, NodeNames::TableDataNode);
}

}  // namespace
