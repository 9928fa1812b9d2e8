// The Access tree's own rules: compact and full paths, the width threshold
// of the rows, the order of the query and row-command parameters, and the
// texts it shares with titles and other trees.
#include "CatalogTestSupport.h"
#include "databases/access/AccessActionLists.h"
#include "databases/access/AccessCatalogTexts.h"
#include "databases/access/AccessNodeNames.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/oracle/OracleNodeNames.h"
#include "model/protocol/AccessProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "shell/nodes/NodeNames.h"
#include "shell/theme/TextTable.h"

namespace {

using namespace CatalogTest;
namespace N = AccessNodes;
namespace Col = AccessProtocol::Columns;
namespace TitleCol = AccessCatalogTexts::Columns;

using AccessCatalogTest = CatalogFixture;

std::shared_ptr<DatabaseNodeDescriptor> Get(std::string_view name, const Parent& parent = nullptr) {
  return AccessNodeCatalog::GetNode(std::string(name), parent);
}

NodeParameterMap Map(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  NodeParameterMap map;
  for (const auto& [column, node] : entries) map.emplace_back(std::string(column), std::string(node));
  return map;
}

std::vector<std::string> Names(std::initializer_list<std::string_view> names) { return {names.begin(), names.end()}; }

TEST_F(AccessCatalogTest, CompactNavigationOpensTheTablesAndTheirData) {
  struct Case {
    std::string_view node;
    std::string_view full;
    std::string_view compact;
  };
  const Case cases[] = {
      {KindTable::Access.ConnectionNode, N::AccessDatabaseMenu, N::AccessTableList},
      {N::AccessTableList, N::AccessTableMenu, NodeNames::TableDataScreenNode},
  };
  for (bool compact : {false, true}) {
    AppUtil::SetCompactNavigation(compact);
    for (const Case& c : cases)
      EXPECT_EQ(NodeFactory::GetNode(std::string(c.node), ParentNamed("X", KindTable::Access.KindName))->ChildNodeName,
                compact ? c.compact : c.full)
          << c.node << (compact ? " compact" : "");
    EXPECT_EQ(Get(N::AccessTableList)->Actions, AccessActions::ObjectList) << compact;
  }
}

TEST_F(AccessCatalogTest, TheRowsTakeTheLongerListStrictlyAbove363Points) {
  for (auto [width, length] : {std::pair{320.0, 8u}, {363.0, 8u}, {364.0, 10u}, {1024.0, 10u}}) {
    SetScreenWidth(width);
    EXPECT_EQ(Get(N::AccessTableRowList)->Actions->size(), length) << width;
  }
}

TEST_F(AccessCatalogTest, QueriesAndRowCommandsPassTheirValuesInOrder) {
  const auto table = std::pair{TitleCol::Table, std::string_view(N::AccessTableList)};
  struct Case {
    std::string_view node;
    NodeParameterMap map;
    std::vector<std::string> parameterNames;
  };
  const Case cases[] = {
      {N::AccessDatabaseMenu, {}, {}},
      {N::AccessTableList, {}, Names({TitleCol::Table})},
      {N::AccessTableColumnList, Map({table}), Names({Col::Column})},
      {N::AccessTableRowList, Map({table}), {}},
      {N::AccessTableIndexList, Map({table}), Names({Col::Index, TitleCol::Table})},
      {N::AccessIndexColumnList, Map({table, {Col::Index, N::AccessTableIndexList}}), Names({Col::IndexColumn})},
      {N::AccessObjectListA, {}, Names({TitleCol::Query})},
      {N::AccessObjectColumnListA, Map({{TitleCol::Query, N::AccessObjectListA}}), Names({Col::QueryColumn})},
      {N::AccessObjectListB, {}, Names({Col::LinkedTable})},
      {N::AccessObjectColumnListB, Map({{Col::LinkedTable, N::AccessObjectListB}}),
       Names({TitleCol::Table, BridgeProtocol::NameColumn})},
      {N::AccessLeafListD, {}, Names({Col::Macro})},
  };
  for (const Case& c : cases) {
    auto node = Get(c.node);
    EXPECT_EQ(node->ParameterMap, c.map) << c.node;
    EXPECT_EQ(node->ParameterNames.value_or(std::vector<std::string>{}), c.parameterNames) << c.node;
  }
  // Asked for by name under a saved query, the column list is titled and
  // queried by that row's column.
  auto columns = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(
      NodeFactory::GetNode(N::AccessObjectColumnListA, ParentOf(Get(N::AccessObjectListA))));
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(columns->CommandText4, TitleCol::Query);
  EXPECT_EQ(columns->ParameterMap, Map({{TitleCol::Query, N::AccessObjectListA}}));
  EXPECT_FALSE(Get(N::AccessObjectListA)->ChildNodeName.has_value());
}

TEST_F(AccessCatalogTest, TheStatedTextEqualitiesHold) {
  // The table column is the design title, the saved query column the
  // table-data title; the menus are titled like the menu of database kinds.
  EXPECT_EQ(TitleCol::Table, CatalogTitles::Design);
  EXPECT_EQ(TitleCol::Query, CatalogTitles::TableData);
  EXPECT_EQ(Get(NodeNames::TableDataScreenNode)->Title, std::string(TitleCol::Query));
  for (std::string_view menu : {N::AccessDatabaseMenu, N::AccessTableMenu}) {
    EXPECT_EQ(Get(menu)->Title, TextTable::KindChooserTitle()) << menu;
    EXPECT_EQ(Get(menu)->Actions, (ActionList{ActionCode::Back})) << menu;
  }
  // The column and leaf lists share the PostgreSQL lists; the saved queries'
  // command text is the Oracle script's column; the index list's command the
  // Oracle index list's.
  EXPECT_EQ(Get(N::AccessTableColumnList)->Actions, PostgreSqlActions::List);
  EXPECT_EQ(Get(N::AccessLeafListC)->Actions, PostgreSqlActions::LeafList);
  EXPECT_EQ(Get(N::AccessObjectListA)->QueryText, OracleProtocol::Columns::Script);
  EXPECT_EQ(Get(N::AccessTableIndexList)->QueryText,
            OracleNodeCatalog::GetNode(OracleNodes::OracleIndexList, nullptr)->QueryText);
  EXPECT_EQ(Get(N::AccessIndexColumnList)->CommandText2, DictionaryProtocol::Methods::IndexColumns);
  // Own lists query the method of their title.
  for (std::string_view node : {N::AccessTableList, N::AccessTableRowList, N::AccessTableIndexList,
                                N::AccessObjectListA, N::AccessObjectListB, N::AccessLeafListA, N::AccessLeafListB,
                                N::AccessLeafListC, N::AccessLeafListD}) {
    auto built = Get(node);
    EXPECT_EQ(built->CommandText2, built->Title) << node;
  }
  // No alternate data grid; the table data keeps the opening level's kind.
  EXPECT_FALSE(Get(NodeNames::TableDataAlternateNode)->ModelType.has_value());
  EXPECT_EQ(Get(NodeNames::TableDataScreenNode, ParentNamed("X", "Elsewhere"))->KindName, "Elsewhere");
  for (const char* name : {"accesstablelist", "ACCESSDATABASEMENU"}) EXPECT_FALSE(Get(name)->Title) << name;
}

}  // namespace
