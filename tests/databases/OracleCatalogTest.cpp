// The Oracle tree's own rules: compact and full paths, the width thresholds,
// the related-object lists and the parent they are opened from, the order of
// the query parameters, and the texts it shares with the MySQL tree.
#include "CatalogTestSupport.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/oracle/OracleActionLists.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleNodeNames.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace O = OracleNodes;
namespace M = MySqlNodes;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = OracleProtocol::Columns;
namespace Titles = OracleCatalogTexts::Titles;

using OracleCatalogTest = CatalogFixture;

// The parent may be left out, as most nodes here are tested without one. The related lists and the
// table data nodes are also built with a parent, because what they contain depends on it.
std::shared_ptr<DatabaseNodeDescriptor> Get(std::string_view name, const Parent& parent = nullptr) {
  return OracleNodeCatalog::GetNode(std::string(name), parent);
}

// Turns the written pairs into a map in the same order. Both halves are copied into strings, so
// the result does not depend on the views passed in.
NodeParameterMap Map(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  NodeParameterMap map;
  for (const auto& [column, node] : entries) map.emplace_back(std::string(column), std::string(node));
  return map;
}

// Oracle has no menu between a connection and its users, so the connection opens the user list in
// both modes. The modes part below that: a user opens the user menu or the table list, and a table
// opens the table menu or the data screen.
TEST_F(OracleCatalogTest, CompactNavigationSkipsTheMenusAndShowsTheUserImage) {
  struct Case {
    std::string_view node;
    std::string_view full;
    std::string_view compact;
  };
  const Case cases[] = {
      {KindTable::Oracle.ConnectionNode, O::OracleUserList, O::OracleUserList},
      {O::OracleUserList, O::OracleUserMenu, O::OracleTableList},
      {O::OracleTableList, O::OracleTableMenu, NodeNames::TableDataScreenNode},
  };
  // The first pass covers full navigation, where the user list must have no image at all, not an
  // empty text; the second covers compact navigation, where it carries the user image itself.
  for (bool compact : {false, true}) {
    AppUtil::SetCompactNavigation(compact);
    for (const Case& c : cases)
      EXPECT_EQ(NodeFactory::GetNode(std::string(c.node), ParentNamed("X", KindTable::Oracle.KindName))->ChildNodeName,
                compact ? c.compact : c.full)
          << c.node << (compact ? " compact" : "");
    // A user row shows the user image only when it opens the table list;
    // otherwise the menu's image stands for it.
    EXPECT_EQ(Get(O::OracleUserList)->ImageName,
              compact ? std::optional<std::string>(OracleCatalogTexts::Images::User) : std::nullopt);
    EXPECT_EQ(Get(O::OracleUserMenu)->ImageName, OracleCatalogTexts::Images::User);
  }
}

// The rows grow above 363 points and the table list above 429. At 364 the rows go from 8 to 10
// actions while the table list stays at 11; at 430 the table list reaches 13. In compact
// navigation the table list has 10 at 320 and at 1024, but the rows still follow the width.
TEST_F(OracleCatalogTest, TheTableListTakesItsLongestListAbove429PointsAndTheRowsAbove363) {
  struct Case {
    double width;
    bool compact;
    std::size_t tables;
    std::size_t rows;
  };
  const Case cases[] = {{320, false, 11, 8}, {363, false, 11, 8}, {364, false, 11, 10}, {429, false, 11, 10},
                        {430, false, 13, 10}, {1024, true, 10, 10}, {320, true, 10, 8}};
  for (const Case& c : cases) {
    AppUtil::SetCompactNavigation(c.compact);
    SetScreenWidth(c.width);
    EXPECT_EQ(Get(O::OracleTableList)->Actions->size(), c.tables) << c.width << " " << c.compact;
    EXPECT_EQ(Get(O::OracleTableRowList)->Actions->size(), c.rows) << c.width << " " << c.compact;
  }
  // The sizes above do not tell which list was returned, so the two ends are also compared entry
  // by entry with the named lists.
  AppUtil::SetCompactNavigation(false);
  SetScreenWidth(430);
  EXPECT_EQ(Get(O::OracleTableList)->Actions, OracleActions::TableListWide);
  // Only the mode changes here and the width stays at 430, so the different list can come from
  // nothing but the mode.
  AppUtil::SetCompactNavigation(true);
  EXPECT_EQ(Get(O::OracleTableList)->Actions, OracleActions::ObjectList);
}

// The order is part of what is tested, because the maps are compared entry by entry. Most of them
// start at the innermost level and end with the user.
TEST_F(OracleCatalogTest, QueryParametersComeInTheOrderOfTheDictionaryQueries) {
  const auto user = std::pair{OwnCol::User, std::string_view(O::OracleUserList)};
  const auto table = std::pair{Col::TableName, std::string_view(O::OracleTableList)};
  struct Case {
    std::string_view node;
    NodeParameterMap map;
  };
  // The constraint columns are the exception: the table comes before the constraint, and no user
  // is passed. A package member's parameters need three levels, the member, its package under the
  // routine column, and the user. A view's triggers take the view under its own column and not
  // under the table name.
  const Case cases[] = {
      {O::OracleUserList, {}},
      {O::OracleUserMenu, {}},
      {O::OracleTableDesign, {}},
      {O::OracleTableList, Map({user})},
      {O::OracleLeafListC, Map({user})},
      {O::OracleIndexColumnList, Map({{Col::Index, O::OracleIndexList}, user})},
      {O::OracleMemberParameterList,
       Map({{OwnCol::Member, O::OraclePackageMemberList}, {OwnCol::Routine, O::OraclePackageList}, user})},
      {O::OracleFunctionParameterList, Map({{OwnCol::Routine, O::OracleFunctionList}, user})},
      {O::OracleTableRowList, Map({table, user})},
      {O::OracleConstraintColumnList, Map({table, {Col::Constraint, O::OracleTableConstraintList}})},
      {O::OracleTableIndexColumnList, Map({{Col::Index, O::OracleTableIndexList}, user})},
      {O::OracleViewTriggerList, Map({{OwnCol::View, O::OracleViewList}, user})},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.node)->ParameterMap, c.map) << c.node;
  // The design's parameters come from its model's method instead.
  EXPECT_EQ(Get(O::OracleTableDesign)->CommandText3, DictionaryProtocol::Methods::DesignParameters);
}

// Two nodes share the pair of queries for dependents and dependencies, and the opening row decides
// which of them gets which. From a view or a table the first node asks for dependents; from any
// other parent tried here, or none, it asks for dependencies. The second always takes the other
// query.
TEST_F(OracleCatalogTest, RelatedListsFollowTheRowTheyAreOpenedFrom) {
  const auto user = std::pair{OwnCol::User, std::string_view(O::OracleUserList)};
  // The parent is a real descriptor from the Oracle catalogue, so it brings along whatever the
  // related lists read from it, and not merely a name.
  auto from = [](std::string_view list) { return ParentOf(Get(list)); };
  // This node has the name and the kind name of the view list but is built as a plain
  // NodeDescriptor. It must be treated like no parent, so matching names are not enough to be
  // taken for a view row.
  auto plain = std::make_shared<NodeDescriptor>();
  plain->Name = O::OracleViewList;
  plain->KindName = std::string(KindTable::Oracle.KindName);
  struct Case {
    const char* name;
    Parent parent;
    std::string_view methodA;
    NodeParameterMap map;
  };
  // The opening row adds one entry ahead of the user, under the column of its own kind: view,
  // table name, routine or member. A package member adds only itself, without its package. The
  // last four parents add nothing, which leaves the user as the sole parameter.
  const Case cases[] = {
      {"a view row", from(O::OracleViewList), Titles::Dependents, Map({{OwnCol::View, O::OracleViewList}, user})},
      {"a table row", from(O::OracleTableList), Titles::Dependents,
       Map({{Col::TableName, O::OracleTableList}, user})},
      {"a procedure row", from(O::OracleProcedureList), Titles::Dependencies,
       Map({{OwnCol::Routine, O::OracleProcedureList}, user})},
      {"a package member row", from(O::OraclePackageMemberList), Titles::Dependencies,
       Map({{OwnCol::Member, O::OraclePackageMemberList}, user})},
      // Not an Oracle node with a parameter name: no entry for it.
      {"an Oracle menu", from(O::OracleUserMenu), Titles::Dependencies, Map({user})},
      {"a MySQL view row", ParentOf(MySqlNodeCatalog::GetNode(M::MySqlViewList, nullptr)), Titles::Dependencies,
       Map({user})},
      {"a plain node named as the view list", ParentOf(plain), Titles::Dependencies, Map({user})},
      {"no parent", nullptr, Titles::Dependencies, Map({user})},
  };
  for (const Case& c : cases) {
    // Both nodes are built from the same parent, so they can be checked against each other as well
    // as against the case.
    auto a = Get(O::OracleRelatedListA, c.parent);
    auto b = Get(O::OracleRelatedListB, c.parent);
    EXPECT_EQ(a->CommandText2, c.methodA) << c.name;
    // The expected query is derived from the first node's: where that one has dependents, this one
    // must have dependencies, and the reverse. Two nodes showing the same list would fail here.
    EXPECT_EQ(b->CommandText2, c.methodA == Titles::Dependents ? Titles::Dependencies : Titles::Dependents) << c.name;
    EXPECT_EQ(a->ParameterMap, c.map) << c.name;
    EXPECT_EQ(b->ParameterMap, c.map) << c.name;
    EXPECT_EQ(a->CommandText1, OracleProtocol::Types::Schema) << c.name;
  }
}

// Three rules common to the catalogues, checked on the Oracle one: the kind comes from the parent
// with the catalogue's own as fallback, names are matched with their case, and each request gives
// a new descriptor.
TEST_F(OracleCatalogTest, TableDataNodesTakeTheOpeningKindAndCaseVariantsAreBare) {
  for (std::string_view node : {NodeNames::TableDataScreenNode, NodeNames::TableDataAlternateNode}) {
    EXPECT_EQ(Get(node, ParentNamed("X", "Elsewhere"))->KindName, "Elsewhere") << node;
    EXPECT_EQ(Get(node)->KindName, KindTable::Oracle.KindName) << node;
  }
  // The last name differs from the real one by a single letter's case, so even a near match has to
  // come back bare.
  for (const char* name : {"oracleuserlist", "ORACLETABLELIST", "OracleTablelist"}) {
    auto node = Get(name);
    EXPECT_FALSE(node->Title || node->ModelType || node->Actions || node->CommandText2) << name;
    EXPECT_TRUE(node->ParameterMap.empty()) << name;
  }
  // Equal but distinct: one screen's change stays its own.
  auto first = Get(O::OracleViewList), second = Get(O::OracleViewList);
  // The pointers must differ while the contents match; the test ends here if they are one object,
  // since the change below would then reach both.
  ASSERT_NE(first, second);
  EXPECT_EQ(first->ParameterMap, second->ParameterMap);
  first->ChildNodeName = O::OracleRelatedListA;
  EXPECT_EQ(second->ChildNodeName, O::OracleViewMenu);
}

// Compares the built descriptors of both trees and repeats none of the texts, so a title, method
// or image changed in one tree alone fails, while a change made to both passes.
TEST_F(OracleCatalogTest, TextsSharedWithTheMySqlTreeAreTheSame) {
  // Oracle node, MySQL node: titles, query methods, command texts and images.
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {O::OracleUserList, M::MySqlUserList},
      {O::OracleTableList, M::MySqlTableList},
      {O::OracleTableDesign, M::MySqlTableDesign},
      {O::OracleViewList, M::MySqlViewList},
      {O::OracleProcedureList, M::MySqlProcedureList},
      {O::OracleProcedureParameterList, M::MySqlProcedureParameterList},
      {O::OracleFunctionList, M::MySqlFunctionList},
      {O::OracleTriggerList, M::MySqlTriggerList},
      {O::OracleTableRowList, M::MySqlTableRowList},
      {O::OracleTableColumnList, M::MySqlTableColumnList},
      {O::OracleTableConstraintList, M::MySqlTableConstraintList},
      {O::OracleConstraintColumnList, M::MySqlConstraintColumnList},
      {O::OracleTableIndexList, M::MySqlTableIndexList},
      {O::OracleTableIndexColumnList, M::MySqlTableIndexColumnList},
      {O::OracleTableTriggerList, M::MySqlTableTriggerList},
      {O::OracleViewColumnList, M::MySqlViewColumnList},
      {O::OracleTableSharedModelList, M::MySqlTableSharedModelList},
  };
  // Both nodes are built without a parent and under the same mode and width, so neither setting
  // can cause a difference between them.
  for (const auto& [oracle, mysql] : pairs) {
    auto o = Get(oracle);
    auto m = MySqlNodeCatalog::GetNode(std::string(mysql), nullptr);
    EXPECT_EQ(o->Title, m->Title) << oracle;
    EXPECT_EQ(o->CommandText2, m->CommandText2) << oracle;
    // The user image is each kind's own.
    if (oracle != O::OracleUserList) {
      EXPECT_EQ(o->ImageName, m->ImageName) << oracle;
    }
  }
  // The query texts are compared for these six nodes only; the pairs above don't cover that field.
  for (std::string_view node : {O::OracleTableList, O::OracleViewList, O::OracleProcedureList,
                                O::OracleFunctionList, O::OracleTriggerList, O::OracleTableTriggerList}) {
    // The last branch has no condition and stands for the table triggers. A node added to the loop
    // without a branch of its own would be compared with the MySQL table trigger list.
    std::string_view mysql = node == O::OracleTableList       ? M::MySqlTableList
                             : node == O::OracleViewList      ? M::MySqlViewList
                             : node == O::OracleProcedureList ? M::MySqlProcedureList
                             : node == O::OracleFunctionList  ? M::MySqlFunctionList
                             : node == O::OracleTriggerList   ? M::MySqlTriggerList
                                                              : M::MySqlTableTriggerList;
    EXPECT_EQ(Get(node)->QueryText, MySqlNodeCatalog::GetNode(std::string(mysql), nullptr)->QueryText) << node;
  }
  // The menus share the MySQL menus' title; the user list is titled by the
  // connection's name.
  for (std::string_view menu : {O::OracleUserMenu, O::OracleTableMenu, O::OracleViewMenu})
    EXPECT_EQ(Get(menu)->Title, MySqlNodeCatalog::GetNode(M::MySqlTableMenu, nullptr)->Title) << menu;
  // This is the same field and column that the MySQL server menu uses. There the menu is titled by
  // the connection, while here it is the user list, which the connection opens directly.
  EXPECT_EQ(Get(O::OracleUserList)->CommandText4, BridgeProtocol::NameColumn);
  // Own lists query the method of their title.
  for (std::string_view node : {O::OracleTableList, O::OracleViewList, O::OracleIndexList, O::OraclePackageList,
                                O::OracleProcedureList, O::OracleFunctionList, O::OracleTriggerList,
                                O::OracleLeafListA, O::OracleLeafListB, O::OracleLeafListC, O::OracleTableRowList,
                                O::OracleTableConstraintList, O::OracleTableIndexList, O::OracleTableTriggerList,
                                O::OracleViewTriggerList, O::OracleProcedureParameterList}) {
    auto built = Get(node);
    // Both values come from one descriptor, so this ties the query method to the title and not to
    // a fixed text: renaming one without the other fails.
    EXPECT_EQ(built->CommandText2, built->Title) << node;
  }
}

}  // namespace
