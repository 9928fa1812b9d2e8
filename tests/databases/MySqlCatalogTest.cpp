// The MySQL tree's own rules: compact and full paths, the width thresholds,
// the order of the query parameters, and the equalities its texts keep.
#include "CatalogTestSupport.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/mysql/MySqlActionLists.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace M = MySqlNodes;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = MySqlProtocol::Columns;

using MySqlCatalogTest = CatalogFixture;

// Asks the MySQL catalogue directly, with no opening level, so what a test reads depends only on
// the name, the navigation mode and the screen width. The compact navigation test goes through
// NodeFactory for its child names instead, with a parent that carries the kind name.
std::shared_ptr<DatabaseNodeDescriptor> Get(std::string_view name) {
  return MySqlNodeCatalog::GetNode(std::string(name), nullptr);
}

// Appends the entries in the order they are written and leaves out no duplicates. The order counts
// when two maps are compared, so swapping two entries in an expected map makes the test fail.
NodeParameterMap Map(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  NodeParameterMap map;
  for (const auto& [column, node] : entries) map.emplace_back(std::string(column), std::string(node));
  return map;
}

// With full navigation the path runs from connection to server menu, to database list, to database
// menu, to table list, to table menu. Compact navigation drops the three menus, so a connection
// opens the database list, a database the table list and a table the data screen.
TEST_F(MySqlCatalogTest, CompactNavigationSkipsTheMenusAndKeepsTheDatabaseImage) {
  struct Case {
    std::string_view node;
    std::string_view full;
    std::string_view compact;
  };
  const Case cases[] = {
      {KindTable::MySql.ConnectionNode, M::MySqlServerMenu, M::MySqlDatabaseList},
      {M::MySqlDatabaseList, M::MySqlDatabaseMenu, M::MySqlTableList},
      {M::MySqlTableList, M::MySqlTableMenu, NodeNames::TableDataScreenNode},
  };
  for (bool compact : {false, true}) {
    // The mode has to be set before the nodes are requested, because the child name and the image
    // are read from descriptors built under it.
    AppUtil::SetCompactNavigation(compact);
    for (const Case& c : cases)
      EXPECT_EQ(NodeFactory::GetNode(std::string(c.node), ParentNamed("X", KindTable::MySql.KindName))->ChildNodeName,
                compact ? c.compact : c.full)
          << c.node << (compact ? " compact" : "");
    // A database row shows the database image: the list's own when compact,
    // else the menu it opens.
    EXPECT_EQ(Get(M::MySqlDatabaseList)->ImageName,
              compact ? MySqlCatalogTexts::Images::Database : MySqlCatalogTexts::Images::DatabaseList);
    EXPECT_EQ(Get(M::MySqlDatabaseMenu)->ImageName, MySqlCatalogTexts::Images::Database);
  }
}

// At 363 points the table list has 9 actions and the rows have 8; at 364 they have 11 and 10.
// Compact navigation fixes the table list at 8 whatever the width, while the rows go on following
// the width: 8 at 320 and 10 at 1024.
TEST_F(MySqlCatalogTest, TheTableListAndRowsTakeTheLongerListStrictlyAbove363Points) {
  struct Case {
    double width;
    bool compact;
    std::size_t tables;
    std::size_t rows;
  };
  const Case cases[] = {{320, false, 9, 8}, {363, false, 9, 8}, {364, false, 11, 10},
                        {1024, false, 11, 10}, {1024, true, 8, 10}, {320, true, 8, 8}};
  for (const Case& c : cases) {
    // Each case sets both the mode and the width, since a setting stays in force until it is
    // changed: the case at 1024 in full navigation is followed by the same width in compact.
    AppUtil::SetCompactNavigation(c.compact);
    SetScreenWidth(c.width);
    EXPECT_EQ(Get(M::MySqlTableList)->Actions->size(), c.tables) << c.width << " " << c.compact;
    EXPECT_EQ(Get(M::MySqlTableRowList)->Actions->size(), c.rows) << c.width << " " << c.compact;
  }
}

TEST_F(MySqlCatalogTest, QueryParametersComeInTheOrderOfTheStatements) {
  // A pair reads as a parameter column and the list node its value is taken from. These two recur
  // in the cases below, so their place in each map is what differs.
  const auto database = std::pair{OwnCol::Database, std::string_view(M::MySqlDatabaseList)};
  const auto table = std::pair{Col::TableName, std::string_view(M::MySqlTableList)};
  struct Case {
    std::string_view node;
    NodeParameterMap map;
  };
  // The parameters run from the innermost level outwards, with the database last. The columns of
  // an index opened from the index list take both the index and the table from that one list;
  // those of an index opened under a table take the table from the table list. An empty map means
  // that the node takes no parameters this way.
  const Case cases[] = {
      {M::MySqlServerMenu, {}},
      {M::MySqlUserList, {}},
      {M::MySqlDatabaseList, {}},
      {M::MySqlDatabaseMenu, {}},
      {M::MySqlTableDesign, {}},
      {M::MySqlTableList, Map({database})},
      {M::MySqlTableColumnList, Map({table, database})},
      {M::MySqlConstraintColumnList,
       Map({{Col::Constraint, M::MySqlTableConstraintList}, table, database})},
      {M::MySqlIndexColumnList,
       Map({{Col::Index, M::MySqlIndexList}, {Col::TableName, M::MySqlIndexList}, database})},
      {M::MySqlTableIndexColumnList, Map({{Col::Index, M::MySqlTableIndexList}, table, database})},
      {M::MySqlViewColumnList, Map({{Col::TableName, M::MySqlViewList}, database})},
      {M::MySqlFunctionParameterList, Map({{OwnCol::Routine, M::MySqlFunctionList}, database})},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.node)->ParameterMap, c.map) << c.node;
}

TEST_F(MySqlCatalogTest, TheStatedEqualitiesHold) {
  // The view-column list is named by the columns title, and names no
  // application node.
  EXPECT_EQ(M::MySqlViewColumnList, CatalogTitles::Columns);
  EXPECT_FALSE(IsApplicationNode(std::string(M::MySqlViewColumnList)));
  // Lists query the method of their title.
  for (std::string_view node : {std::string_view(M::MySqlDatabaseList), std::string_view(M::MySqlTableList),
                                std::string_view(M::MySqlViewList), std::string_view(M::MySqlProcedureList),
                                std::string_view(M::MySqlTriggerList), std::string_view(M::MySqlTableRowList),
                                std::string_view(M::MySqlTableConstraintList)}) {
    auto built = Get(node);
    // Title and method are compared with each other and not with a literal, so a text may be
    // reworded as long as both change together.
    EXPECT_EQ(built->CommandText2, built->Title) << node;
  }
  // The server menu is titled by the saved connection's name.
  EXPECT_EQ(Get(M::MySqlServerMenu)->CommandText4, BridgeProtocol::NameColumn);
  // Trigger rows open nothing; the design comes only from the view switch.
  EXPECT_FALSE(Get(M::MySqlTriggerList)->ChildNodeName.has_value());
  EXPECT_FALSE(Get(M::MySqlTableTriggerList)->ChildNodeName.has_value());
  // The design node has an empty parameter map in the test above; its third command text names the
  // method that supplies the parameters.
  EXPECT_EQ(Get(M::MySqlTableDesign)->CommandText3, DictionaryProtocol::Methods::DesignParameters);
  // The alternate data grid lists back first.
  EXPECT_EQ(Get(NodeNames::TableDataAlternateNode)->Actions,
            (ActionList{ActionCode::Back, ActionCode::Mail}));
}

}  // namespace
