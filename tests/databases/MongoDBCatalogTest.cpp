// The MongoDB tree's own rules: one tree whatever the navigation mode and
// the screen width, the database first and the collection second in every
// query below the database list, the menus' codes, and lists that never add,
// edit or delete.
#include <sstream>

#include "CatalogTestSupport.h"
#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/mongodb/MongoDBActionLists.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "databases/mysql/MySqlActionLists.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "model/protocol/MongoDBProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace {

using namespace CatalogTest;
namespace M = MongoDBNodes;

using MongoDBCatalogTest = CatalogFixture;

// Goes straight to the MongoDB catalog rather than through NodeFactory. Callers dereference the
// result without a check, so they count on a descriptor coming back even for a name the catalog
// does not list; the case variants in the last test rely on that too.
std::shared_ptr<DatabaseNodeDescriptor> Get(std::string_view name) {
  return MongoDBNodeCatalog::GetNode(std::string(name), nullptr);
}

// Every field of a descriptor as one text.
std::string Describe(const DatabaseNodeDescriptor& node) {
  // Flattening a descriptor to text lets one EXPECT_EQ compare it whole, and a failure prints both
  // versions in full. A field left out here would escape the comparison across modes and widths.
  std::ostringstream out;
  // An absent value is written as a dash, so it reads differently from a present but empty one.
  auto text = [&](const std::optional<std::string>& value) { out << value.value_or("-") << '|'; };
  for (const auto* field : {&node.KindName, &node.Title, &node.ChildNodeName, &node.ModelType, &node.AdapterType,
                            &node.AlternateAdapterType, &node.ScreenType, &node.Name, &node.ImageName,
                            &node.DetailType, &node.CommandText1, &node.CommandText2, &node.CommandText3,
                            &node.CommandText4, &node.QueryText})
    text(*field);
  out << node.IsMenu << node.ShowsDetailButton << '|';
  // Lists and codes end each entry with a comma. An absent list leaves no text at all, the same as
  // an empty one.
  for (const auto& list : {node.ChildNames, node.ParameterNames})
    for (const auto& entry : list.value_or(std::vector<std::string>{})) out << entry << ',';
  for (int32_t code : node.Actions.value_or(std::vector<int32_t>{})) out << code << ',';
  for (const auto& [column, ancestor] : node.ParameterMap) out << column << '<' << ancestor << ',';
  return out.str();
}

TEST_F(MongoDBCatalogTest, TheTreeIsTheSameWhateverTheModeAndTheWidth) {
  // The reference is taken once, in the mode and width the fixture starts with; every combination
  // below must reproduce it.
  std::vector<std::string> reference;
  for (const NodeRow& row : MongoDBNodeCatalog::Tables().Nodes) reference.push_back(Describe(*Get(row.Name)));
  for (bool compact : {false, true})
    for (double width : {320.0, 363.0, 364.0, 429.0, 430.0, 1024.0}) {
      // The widths include the neighbours 363 and 364, and 429 and 430, so a layout that switched
      // at either edge would show as a difference. With both modes that makes twelve passes over
      // the tree.
      AppUtil::SetCompactNavigation(compact);
      SetScreenWidth(width);
      // Restarts for each combination, because the reference texts are matched by position in the
      // Nodes table and not by name.
      std::size_t index = 0;
      for (const NodeRow& row : MongoDBNodeCatalog::Tables().Nodes)
        EXPECT_EQ(Describe(*Get(row.Name)), reference[index++]) << row.Name << " " << compact << " " << width;
      // The connection node is the one looked up through NodeFactory. It must lead to the server
      // menu, whose only child is the database list, in every mode and width.
      EXPECT_EQ(NodeFactory::GetNode(std::string(KindTable::MongoDB.ConnectionNode), nullptr)->ChildNodeName,
                M::MongoDBServerMenu);
      EXPECT_EQ(Get(M::MongoDBServerMenu)->ChildNames, std::vector<std::string>{M::MongoDBDatabaseList});
    }
}

TEST_F(MongoDBCatalogTest, QueriesSendTheDatabaseThenTheCollection) {
  // Each pair names a column and the ancestor list whose row supplies it: here the name column of
  // the database list, below the collection column of the collection list.
  const auto database = std::pair<std::string, std::string>{ConnectionKeys::Name, M::MongoDBDatabaseList};
  const auto collection =
      std::pair<std::string, std::string>{MongoDBProtocol::Columns::Collection, M::MongoDBCollectionList};
  struct Case {
    std::string_view node;
    NodeParameterMap map;
  };
  // The database list has no ancestor to read from, so its map is empty. The collections and users
  // need the database alone, while the documents, indexes and table data need both.
  const Case cases[] = {
      {M::MongoDBDatabaseList, {}},
      {M::MongoDBCollectionList, {database}},
      {M::MongoDBUserList, {database}},
      {M::MongoDBCollectionRowList, {database, collection}},
      {M::MongoDBCollectionIndexList, {database, collection}},
      {NodeNames::TableDataScreenNode, {database, collection}},
  };
  for (const Case& c : cases) {
    auto node = Get(c.node);
    EXPECT_EQ(node->ParameterMap, c.map) << c.node;
    EXPECT_EQ(node->CommandText1, MongoDBProtocol::Types::Server) << c.node;
    // No list has a command of its own.
    EXPECT_FALSE(node->QueryText || node->CommandText3 || node->CommandMethod) << c.node;
  }
  // The documents open nothing and have no row form.
  auto documents = Get(M::MongoDBCollectionRowList);
  // The negated "or" passes only when both fields are absent, as with the three fields checked in
  // the loop above.
  EXPECT_FALSE(documents->ChildNodeName || documents->DetailType);
  // A database row opens its menu, titled by the row's name.
  EXPECT_EQ(Get(M::MongoDBDatabaseList)->ChildNodeName, M::MongoDBDatabaseMenu);
  EXPECT_EQ(Get(M::MongoDBDatabaseMenu)->CommandText4, ConnectionKeys::Name);
  EXPECT_EQ(Get(M::MongoDBCollectionMenu)->CommandText4, MongoDBProtocol::Columns::Collection);
  EXPECT_EQ(Get(M::MongoDBUserList)->ParameterNames, std::vector<std::string>{ConnectionKeys::UserName});
}

TEST_F(MongoDBCatalogTest, MenusOfferBackAndListsNeverAddEditOrDelete) {
  // The server menu has no query action, unlike the two menus below it, which offer Back first and
  // Query second.
  EXPECT_EQ(Get(M::MongoDBServerMenu)->Actions, ActionList{ActionCode::Back});
  for (std::string_view menu : {M::MongoDBDatabaseMenu, M::MongoDBCollectionMenu})
    EXPECT_EQ(Get(menu)->Actions, (ActionList{ActionCode::Back, ActionCode::Query})) << menu;
  struct Case {
    std::string_view node;
    // The exact number of codes, so that a code added to a list fails here even if it is none of
    // those named in the loop.
    std::size_t length;
    bool pages;
  };
  const Case cases[] = {{M::MongoDBDatabaseList, 6, false},       {M::MongoDBCollectionRowList, 8, true},
                        {M::MongoDBCollectionList, 7, false},     {M::MongoDBUserList, 7, false},
                        {M::MongoDBCollectionIndexList, 7, false}, {NodeNames::TableDataScreenNode, 4, true}};
  for (const Case& c : cases) {
    auto node = Get(c.node);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(node->Actions) << c.node;
    EXPECT_EQ(node->Actions->size(), c.length) << c.node;
    auto has = [&](int32_t code) { return std::count(node->Actions->begin(), node->Actions->end(), code) > 0; };
    EXPECT_EQ(has(ActionCode::Pages), c.pages) << c.node;
    for (int32_t code : {ActionCode::Add, ActionCode::Edit, ActionCode::Delete}) EXPECT_FALSE(has(code)) << c.node;
  }
  // The plain lists are MySQL's, the table data every kind's.
  EXPECT_EQ(&MySqlActions::List, &CatalogActions::PlainList);
  // The line above compares addresses, proving a single shared list; this one compares contents,
  // since a descriptor holds its actions in an optional of its own.
  EXPECT_EQ(Get(M::MongoDBUserList)->Actions, MySqlActions::List);
  // The documents page through the paged grid; the others show all rows.
  EXPECT_EQ(Get(M::MongoDBCollectionRowList)->AdapterType, TypeNames::ColumnAdapter);
  EXPECT_EQ(Get(M::MongoDBCollectionList)->AdapterType, TypeNames::UnpagedTileAdapter);
}

TEST_F(MongoDBCatalogTest, TextsKeepTheirEqualitiesAndTheKindReportsNoDatabaseKind) {
  // Lists query the method of their title; the table data the documents.
  for (const CommandRow& row : MongoDBNodeCatalog::Tables().Commands) {
    auto node = Get(row.Node);
    // For example, the user list must send its own title as the method, while the table data node
    // must send whatever the document list sends, because both show the same documents.
    EXPECT_EQ(node->CommandText2, row.Node == std::string_view(NodeNames::TableDataScreenNode)
                                      ? Get(M::MongoDBCollectionRowList)->CommandText2
                                      : node->Title)
        << row.Node;
  }
  // The database images are MySQL's; the menus' title is not the other kinds'.
  EXPECT_EQ(Get(M::MongoDBDatabaseList)->ImageName, MySqlCatalogTexts::Images::DatabaseList);
  EXPECT_EQ(Get(M::MongoDBCollectionList)->ImageName, MySqlCatalogTexts::Images::Database);
  EXPECT_NE(Get(M::MongoDBServerMenu)->Title, CatalogTitles::TabHost);
  // Zero is the answer for a kind that has no database kind, so code that switches on that number
  // must not expect one for MongoDB.
  EXPECT_EQ(KindTable::DatabaseKindOf(Get(M::MongoDBDatabaseList)->KindName), 0);
  // Case variants are bare.
  for (const char* name : {"mongodbservermenu", "MONGODBSERVERMENU", "MongoDbServerMenu", "MongoDBServerMenu "}) {
    // The names differ in case or by a trailing space, so the lookup has to match exactly. A miss
    // still yields a descriptor of the MongoDB type, only with its fields unset.
    auto node = Get(name);
    EXPECT_FALSE(node->Title || node->ModelType || node->ChildNames || node->Actions) << name;
    EXPECT_NE(std::dynamic_pointer_cast<MongoDBNodeDescriptor>(node), nullptr) << name;
  }
}

}  // namespace
