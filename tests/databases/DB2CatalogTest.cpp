// The DB2 tree's own rules: compact and full paths, the row list's width
// threshold, the order of the query parameters, the menus' codes, and the
// equalities (and differences) its texts keep.
#include "CatalogTestSupport.h"
#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/db2/DB2ActionLists.h"
#include "databases/db2/DB2NodeNames.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/sqlserver/SqlServerActionLists.h"
#include "model/protocol/DB2Protocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace D = DB2Nodes;
namespace Col = DB2Protocol::Columns;

using DB2CatalogTest = CatalogFixture;

// Asks the DB2 catalog itself for a node. The descriptor is made anew on each call and reflects
// the settings of that moment, so a test has to set the navigation mode or the screen width before
// it calls this.
std::shared_ptr<DatabaseNodeDescriptor> Get(std::string_view name) {
  return DB2NodeCatalog::GetNode(std::string(name), nullptr);
}

// Builds a map in the order written. Each pair is a column and the tree level whose row supplies
// its value. The map is a sequence, so comparing two of them also compares the order of the
// entries.
NodeParameterMap Map(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  NodeParameterMap map;
  for (const auto& [column, node] : entries) map.emplace_back(std::string(column), std::string(node));
  return map;
}

// Walks the path downwards in both modes. Full: connection, schema list, schema menu, and from the
// table list the table menu. Compact: connection, schema list, table list, table data screen.
TEST_F(DB2CatalogTest, CompactNavigationSkipsTheMenusAndShowsTheSchemaImage) {
  for (bool compact : {false, true}) {
    // A global setting that the catalog consults when it makes a descriptor, so it comes before
    // the lookups of each pass.
    AppUtil::SetCompactNavigation(compact);
    // A connection opens the schemas whatever the mode.
    EXPECT_EQ(NodeFactory::GetNode(std::string(KindTable::DB2.ConnectionNode), nullptr)->ChildNodeName,
              D::DB2SchemaList);
    auto schemas = Get(D::DB2SchemaList);
    EXPECT_EQ(schemas->ChildNodeName, compact ? D::DB2TableList : D::DB2SchemaMenu);
    EXPECT_EQ(schemas->ImageName, compact ? CatalogImages::Schema : KindTable::DB2.ImageName);
    auto tables = Get(D::DB2TableList);
    EXPECT_EQ(tables->ChildNodeName, compact ? NodeNames::TableDataScreenNode : D::DB2TableMenu);
    // The table list has one action list whatever the mode and width.
    SetScreenWidth(1024);
    EXPECT_EQ(Get(D::DB2TableList)->Actions, DB2Actions::ObjectList);
    SetScreenWidth(320);
    EXPECT_EQ(tables->Actions, DB2Actions::ObjectList);
  }
}

TEST_F(DB2CatalogTest, TheRowListTakesTheLongerListStrictlyAbove363Points) {
  // The values 363 and 364 sit on both sides of the threshold: 363 is not above 363 and takes the
  // narrow list, 364 takes the wide one.
  const std::pair<double, const ActionList*> cases[] = {{320, &CatalogActions::TableRowsNarrow},
                                                         {363, &CatalogActions::TableRowsNarrow},
                                                         {364, &CatalogActions::TableRowsWide},
                                                         {1024, &CatalogActions::TableRowsWide}};
  for (const auto& [width, list] : cases) {
    // The list is chosen when the descriptor is made, so the width has to be set before the
    // lookup.
    SetScreenWidth(width);
    auto rows = Get(D::DB2TableRowList);
    EXPECT_EQ(rows->Actions, *list) << width;
    // The sizes are fixed as numbers because the comparison above would still hold if a shared
    // list gained or lost a code.
    EXPECT_EQ(rows->Actions->size(), width > 363 ? 10u : 8u) << width;
    EXPECT_EQ(rows->DetailType, TypeNames::TableRowDetailScreenController);
  }
}

TEST_F(DB2CatalogTest, QueryParametersComeInTheOrderTheBridgeReadsThem) {
  // The pair that ends most of the maps below: the schema column, read from the row selected on
  // the schema list.
  const auto schema = std::pair{Col::Schema, std::string_view(D::DB2SchemaList)};
  const auto table = std::pair{Col::Table, std::string_view(D::DB2TableList)};
  struct Case {
    std::string_view node;
    NodeParameterMap map;
  };
  // The innermost object comes first and the schema last. The columns of a constraint, for
  // example, need the constraint, then its table, then the schema, in that order.
  const Case cases[] = {
      {D::DB2SchemaList, {}},
      {D::DB2SchemaMenu, {}},
      // The tablespaces are the database's: no parameter at all.
      {D::DB2LeafListC, {}},
      {D::DB2TableList, Map({schema})},
      {D::DB2TableRowList, Map({table, schema})},
      // A table's data pages through the same rows.
      {NodeNames::TableDataScreenNode, Map({table, schema})},
      {D::DB2TableConstraintColumnList, Map({{Col::Constraint, D::DB2TableConstraintList}, table, schema})},
      // An index or a view row names its object and its schema.
      {D::DB2TableIndexColumnList,
       Map({{Col::Index, D::DB2TableIndexList}, {Col::IndexSchema, D::DB2TableIndexList}})},
      {D::DB2IndexColumnList, Map({{Col::Index, D::DB2IndexList}, {Col::IndexSchema, D::DB2IndexList}})},
      {D::DB2ViewColumnList, Map({{Col::View, D::DB2ViewList}, {Col::ViewSchema, D::DB2ViewList}})},
      {D::DB2ViewTriggerList, Map({{Col::View, D::DB2ViewList}, {Col::ViewSchema, D::DB2ViewList}})},
      {D::DB2ProcedureParameterList, Map({{Col::Routine, D::DB2ProcedureList}, schema})},
      {D::DB2RoutineParameterListA, Map({{Col::SpecificName, D::DB2RoutineListA}, schema})},
      {D::DB2LeafListD, Map({schema})},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.node)->ParameterMap, c.map) << c.node;
  // Every other map that has entries ends with the schema.
  const std::set<std::string_view> schemaless = {D::DB2TableIndexColumnList, D::DB2IndexColumnList,
                                                 D::DB2ViewColumnList, D::DB2ViewTriggerList};
  // Goes through the catalog's own command rows, so a list added there is held to the rule without
  // being named in this test.
  for (const CommandRow& row : DB2NodeCatalog::Tables().Commands) {
    auto map = Get(row.Node)->ParameterMap;
    // An empty map has no last entry to read; the schema list is such a case.
    if (map.empty()) continue;
    // Checks both directions: the four nodes in the set must not end with the schema pair. The
    // index column list ends with IndexSchema taken from the index list, so both sides are false
    // and the check holds.
    EXPECT_EQ(map.back() == Map({schema}).front(), !schemaless.count(row.Node)) << row.Node;
  }
}

TEST_F(DB2CatalogTest, MenusOfferTheStudioThenBackAndTheAlternateGridMailThenBack) {
  for (std::string_view menu :
       {D::DB2SchemaMenu, D::DB2TableMenu, D::DB2ViewMenu, D::DB2RoutineMenu, D::DB2SecurityMenu}) {
    auto node = Get(menu);
    EXPECT_TRUE(node->IsMenu) << menu;
    // Compares the whole list, so an extra code or the reverse order fails too.
    EXPECT_EQ(node->Actions, (ActionList{ActionCode::Query, ActionCode::Back})) << menu;
  }
  // The name is one shared by the shell, but the lookup goes through the DB2 catalog, so this is
  // the list DB2 gives it.
  EXPECT_EQ(Get(NodeNames::TableDataAlternateNode)->Actions, (ActionList{ActionCode::Mail, ActionCode::Back}));
  // The routine and security menus list their lists in order.
  EXPECT_EQ(Get(D::DB2RoutineMenu)->ChildNames,
            (std::vector<std::string>{D::DB2ProcedureList, D::DB2FunctionList, D::DB2PackageList, D::DB2RoutineListA,
                                      D::DB2RoutineListB}));
  EXPECT_EQ(Get(D::DB2SecurityMenu)->ChildNames, (std::vector<std::string>{D::DB2UserList, D::DB2LeafListD}));
}

TEST_F(DB2CatalogTest, ActionListsAreSqlServersWhereTheyAreShared) {
  // The plain and the command lists are the very lists of SQL Server.
  EXPECT_EQ(&SqlServerActions::List, &CatalogActions::PlainList);
  // Compares addresses, not contents: both names stand for one object, so a change to the list
  // reaches both kinds.
  EXPECT_EQ(&SqlServerActions::ContainerList, &CatalogActions::CommandList);
  struct Case {
    std::string_view node;
    const ActionList* list;
  };
  const Case cases[] = {
      {D::DB2SchemaList, &CatalogActions::PlainList},      {D::DB2UserList, &CatalogActions::PlainList},
      {D::DB2LeafListC, &CatalogActions::PlainList},       {D::DB2TableList, &DB2Actions::ObjectList},
      {D::DB2ViewList, &DB2Actions::ObjectList},           {D::DB2TableConstraintList, &CatalogActions::CommandList},
      {D::DB2ProcedureList, &CatalogActions::CommandList}, {D::DB2FunctionList, &CatalogActions::CommandList},
      {NodeNames::ChartListNode, &CatalogActions::DefinitionList},
      {D::DB2TableSharedModelList, &CatalogActions::DefinitionList},
      {NodeNames::TableDataScreenNode, &CatalogActions::TableData},
  };
  // Compares contents here, unlike the address checks above, so an equal copy would pass.
  for (const Case& c : cases) EXPECT_EQ(Get(c.node)->Actions, *c.list) << c.node;
  EXPECT_EQ(DB2Actions::ObjectList.size(), 8u);
  // Keeps the table and view cases above meaningful: if the two lists were equal, those cases
  // could not tell which one a node uses.
  EXPECT_NE(DB2Actions::ObjectList, CatalogActions::CommandList);
}

TEST_F(DB2CatalogTest, TextsKeepTheirEqualitiesAndColumnNamesAreDB2sOwn) {
  // Lists query the method of their title, but these.
  const std::set<std::string_view> ownMethod = {
      D::DB2LeafListC,           D::DB2RoutineListA,          D::DB2RoutineListB,
      D::DB2TableIndexColumnList, D::DB2IndexColumnList,       D::DB2TableConstraintColumnList,
      D::DB2ProcedureParameterList, D::DB2FunctionParameterList, NodeNames::TableDataScreenNode};
  for (const CommandRow& row : DB2NodeCatalog::Tables().Commands) {
    auto node = Get(row.Node);
    // Works both ways: a node outside the set must have its title as the second command text, and
    // a node inside it must not. A new list with a method of its own therefore has to be added to
    // the set.
    EXPECT_EQ(node->CommandText2 == node->Title, !ownMethod.count(row.Node)) << row.Node;
  }
  // The schema list shows the kind's image when it opens the menu; users
  // show the user image of the other kinds.
  AppUtil::SetCompactNavigation(false);
  EXPECT_EQ(Get(D::DB2SchemaList)->ImageName, KindTable::DB2.ImageName);
  EXPECT_EQ(Get(D::DB2UserList)->ImageName, MySqlCatalogTexts::Images::User);
  // Together with the line above this also holds the MySQL user image and the shared users image
  // to the same text.
  EXPECT_EQ(Get(D::DB2UserList)->ImageName, CatalogImages::Users);
  // Command texts are the other kinds' texts of the same word.
  EXPECT_EQ(Get(D::DB2TableList)->QueryText, DictionaryProtocol::Commands::Table);
  EXPECT_EQ(Get(D::DB2TableConstraintList)->QueryText, DictionaryProtocol::Commands::Constraint);
  EXPECT_EQ(Get(D::DB2ProcedureList)->QueryText, DictionaryProtocol::Commands::Procedure);
  // No DB2 column name is the Oracle or MySQL text of a word.
  const std::set<std::string_view> others = {
      DictionaryProtocol::Columns::TableName, DictionaryProtocol::Columns::ColumnName,
      DictionaryProtocol::Columns::Constraint, DictionaryProtocol::Columns::Trigger,
      DictionaryProtocol::Columns::Index,      MySqlProtocol::Columns::User,
      MySqlProtocol::Columns::Database,        MySqlProtocol::Columns::Routine,
      MySqlProtocol::Columns::Parameter};
  // Covers both places where a row names columns: its own parameter names and the columns of its
  // map. The lookup is by exact text, so a name that differs in case alone counts as different.
  for (const CommandRow& row : DB2NodeCatalog::Tables().Commands) {
    for (std::string_view column : row.ParameterNames) EXPECT_FALSE(others.count(column)) << row.Node << column;
    for (const MapEntry& entry : row.ParameterMap) EXPECT_FALSE(others.count(entry.Column)) << row.Node;
  }
}

// Node names match exactly, with no folding of case and no trimming; the fourth name differs from
// the real one by a trailing space alone.
TEST_F(DB2CatalogTest, CaseVariantsAreBareAndEqualCallsGiveDistinctDescriptors) {
  for (const char* name : {"db2schemalist", "DB2SCHEMALIST", "DB2Schemalist", "DB2SchemaList ", "DB2tablelist"}) {
    // An unknown name still yields a descriptor, not null, so callers have to look at its fields
    // to tell that nothing was found.
    auto node = Get(name);
    EXPECT_FALSE(node->Title || node->ModelType || node->Actions || node->CommandText1) << name;
    EXPECT_TRUE(node->ParameterMap.empty()) << name;
    // Even the bare descriptor is of the DB2 class, so code that casts to it keeps working for
    // unknown names.
    EXPECT_NE(std::dynamic_pointer_cast<DB2NodeDescriptor>(node), nullptr) << name;
  }
  // This node suits the check because its map has three entries, which makes a shared map visible
  // once one copy is cleared.
  auto first = Get(D::DB2TableConstraintColumnList);
  auto second = Get(D::DB2TableConstraintColumnList);
  ASSERT_NE(first, second);
  EXPECT_EQ(first->ParameterMap, second->ParameterMap);
  // Changes the first descriptor in two places; the second must show neither, which proves that a
  // caller may adjust its descriptor without altering later lookups.
  first->ChildNodeName = "Elsewhere";
  first->ParameterMap.clear();
  EXPECT_FALSE(second->ChildNodeName.has_value());
  // Still the constraint, the table and the schema.
  EXPECT_EQ(second->ParameterMap.size(), 3u);
}

}  // namespace
