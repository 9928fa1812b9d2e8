// The navigation-node factory: the application's nodes, bare descriptors,
// the kind catalogues by the parent's kind, the app kinds and the in-process
// start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Bundle.h"
#include "platform/Loop.h"
#include "shell/nodes/ActionLists.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"

using namespace QuarnLib;

namespace {

// Checks which descriptor NodeFactory::GetNode builds from a node name, an optional parent and the
// state of the application. Much of that state is shared by the whole process: the catalogues, the
// AppUtil switches, the bundle's info text, the login token and the bridge operations. SetUp and
// TearDown therefore put it back around each test. Build chooses the app kind, and ParentOfKind
// supplies a parent whose kind selects a catalogue. A test has to set the state first and ask for
// the node afterwards.
class NodeFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Loop::ResetForTest();
    application_ = std::make_shared<QuarnLibApplication>();
    // The factory takes the in-process switch from these settings, so tests turn it on and off
    // through application_.
    application_->Settings = std::make_shared<AppSettings>();
    NodeCatalogs::Clear();
    AppUtil::SetCompactNavigation(false);
    AppUtil::SetOffersExtraKinds(false);
    RequestExecutor::ResetForTest();
    auto& operations = Platform::BridgeOperationRegistry::Default();
    // The registry outlives a single test, so the operations are added just when the login is not
    // there yet. The check looks at the login alone: a test that replaces it must restore it
    // itself.
    if (!operations.Has(std::string(BridgeProtocol::BridgeSessionType), std::string(BridgeProtocol::LoginMethod)))
      RegisterBridgeOperations(operations);
  }
  void TearDown() override {
    NodeCatalogs::Clear();
    AppUtil::SetCompactNavigation(false);
    AppUtil::SetOffersExtraKinds(false);
    // Drops the app kind a test set with Build. Left in place, it would change the root's child in
    // later tests that expect the all-kinds build.
    Platform::Bundle::Main().Reset();
    RequestExecutor::ResetForTest();
  }
  static void Build(std::string_view text) { Platform::Bundle::Main().SetInfoText("AppKindText", std::string(text)); }
  static std::shared_ptr<ChildParameter> ParentOfKind(const std::string& kind) {
    auto parent = std::make_shared<ChildParameter>();
    parent->Node = std::make_shared<NodeDescriptor>();
    // The kind name is the one field filled in, which is enough to choose a catalogue. Tests that
    // need a query to copy replace the node.
    parent->Node->KindName = kind;
    return parent;
  }
  std::shared_ptr<QuarnLibApplication> application_;
};

TEST_F(NodeFactoryTest, TheRootIsTheBridgeListAndItsChildFollowsTheAppKind) {
  auto root = NodeFactory::GetNode(NodeNames::RootNode, nullptr);
  EXPECT_EQ(root->Name, NodeNames::RootNode);
  EXPECT_EQ(root->ModelType, TypeNames::BridgeListModel);
  EXPECT_EQ(root->DetailType, TypeNames::BridgeDetailScreenController);
  EXPECT_EQ(root->Actions, ActionLists::RootActions);
  EXPECT_TRUE(root->ShowsDetailButton);
  EXPECT_EQ(root->AdapterType, TypeNames::UnpagedTileAdapter);
  EXPECT_EQ(root->AlternateAdapterType, TypeNames::UnpagedColumnAdapter);
  EXPECT_EQ(root->ChildNodeName, NodeNames::KindChooserNode);  // the all-kinds build

  struct Case {
    std::string_view build;
    const char* child;
  };
  // A build for one kind skips the chooser and leads from the root straight to that kind's
  // connections. Two rows stand out: the alternate SQL Server text leads to the same node as the
  // main one, and the lite edition keeps the chooser.
  const Case cases[] = {
      {KindTable::MySql.AppKindText, NodeNames::MySqlConnectionsNode},
      {KindTable::SqlServer.AppKindText, NodeNames::SqlServerConnectionsNode},
      {AppUtil::SqlServerAlternateKindText, NodeNames::SqlServerConnectionsNode},
      {KindTable::Oracle.AppKindText, NodeNames::OracleConnectionsNode},
      {KindTable::PostgreSql.AppKindText, NodeNames::PostgreSqlConnectionsNode},
      {KindTable::DB2.AppKindText, NodeNames::DB2ConnectionsNode},
      {KindTable::Access.AppKindText, NodeNames::AccessConnectionsNode},
      {KindTable::MongoDB.AppKindText, NodeNames::MongoDBConnectionsNode},
      {KindTable::ExtraKindA.AppKindText, NodeNames::ExtraKindAConnectionsNode},
      {KindTable::ExtraKindB.AppKindText, NodeNames::ExtraKindBConnectionsNode},
      {AppUtil::LiteEditionText, NodeNames::KindChooserNode},
  };
  for (const auto& c : cases) {
    Build(c.build);
    // The root is requested anew after each Build, so the app kind must be read at every request
    // and not remembered from the first.
    EXPECT_EQ(NodeFactory::GetNode(NodeNames::RootNode, nullptr)->ChildNodeName, c.child) << c.build;
  }
}

TEST_F(NodeFactoryTest, TheKindChooserListsTheKindsInOrderWithTheExtraKindsWhenOffered) {
  auto chooser = NodeFactory::GetNode(NodeNames::KindChooserNode, nullptr);
  EXPECT_TRUE(chooser->IsMenu);
  EXPECT_EQ(chooser->ModelType, TypeNames::ChoiceActionModel);
  EXPECT_EQ(chooser->AdapterType, TypeNames::UnpagedTileAdapter);
  EXPECT_FALSE(chooser->AlternateAdapterType.has_value());
  EXPECT_EQ(chooser->Actions, ActionLists::KindChooserActions);
  // The vectors are compared element by element, so the order of the kinds counts as well as their
  // presence.
  std::vector<std::string> seven = {NodeNames::MySqlConnectionsNode,   NodeNames::SqlServerConnectionsNode,
                                    NodeNames::OracleConnectionsNode,  NodeNames::PostgreSqlConnectionsNode,
                                    NodeNames::DB2ConnectionsNode,     NodeNames::AccessConnectionsNode,
                                    NodeNames::MongoDBConnectionsNode};
  EXPECT_EQ(chooser->ChildNames, seven);
  // Both switches are set before the chooser is requested again. The extra kinds lengthen the
  // child list, and compact navigation changes the set of actions.
  AppUtil::SetOffersExtraKinds(true);
  AppUtil::SetCompactNavigation(true);
  chooser = NodeFactory::GetNode(NodeNames::KindChooserNode, nullptr);
  // The extra kinds follow the first seven, with B ahead of A, so the list now holds nine names.
  seven.push_back(NodeNames::ExtraKindBConnectionsNode);
  seven.push_back(NodeNames::ExtraKindAConnectionsNode);
  EXPECT_EQ(chooser->ChildNames, seven);
  EXPECT_EQ(chooser->Actions, ActionLists::KindChooserCompactActions);
}

TEST_F(NodeFactoryTest, ConnectionNodesCarryTheirKindAndOpenTheKindsEntryNode) {
  // The expected values come from the kind table itself, so a kind added to DatabaseKinds is
  // checked here without a new case.
  for (const KindInfo* kind : KindTable::DatabaseKinds()) {
    auto node = NodeFactory::GetNode(std::string(kind->ConnectionNode), nullptr);
    EXPECT_EQ(node->KindName, kind->KindName);
    EXPECT_EQ(node->Title, kind->Caption);
    EXPECT_EQ(node->ImageName, kind->ImageName);
    EXPECT_EQ(node->ModelType, kind->ConnectionModelType);
    EXPECT_EQ(node->DetailType, kind->ConnectionDetailType);
    EXPECT_EQ(node->ChildNodeName, kind->EntryNode);
    // The flag in the kind table picks one of two action sets. The in-process bridge is not turned
    // on in this test, so no extra codes are appended.
    EXPECT_EQ(node->Actions, kind->UsesConnectionSetA ? ActionLists::ConnectionActionsA : ActionLists::ConnectionActionsB);
  }
  // Set only after the loop, because under compact navigation a connection node need not open the
  // entry node the loop compares with.
  AppUtil::SetCompactNavigation(true);
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::MySqlConnectionsNode, nullptr)->ChildNodeName, "MySqlDatabaseList");
  auto extra = NodeFactory::GetNode(NodeNames::ExtraKindAConnectionsNode, nullptr);
  // The extra kind still gets a node, but without a model or detail type, so code that uses such a
  // node must cope with both being unset.
  EXPECT_FALSE(extra->ModelType.has_value());
  EXPECT_FALSE(extra->DetailType.has_value());
}

TEST_F(NodeFactoryTest, UnknownNamesAreBareWithoutAParentAndGoToTheParentKindsCatalogue) {
  auto bare = NodeFactory::GetNode("SomeNode", nullptr);
  EXPECT_EQ(bare->Name, "SomeNode");
  // An unknown name gives a descriptor with its name and none of these five fields, so the name
  // alone does not tell the caller that the node is unknown.
  EXPECT_FALSE(bare->ModelType || bare->AdapterType || bare->Actions || bare->Title || bare->KindName);

  std::vector<std::string> asked;
  for (const KindInfo* kind : KindTable::DatabaseKinds())
    NodeCatalogs::RegisterCatalog(kind->KindName, [&asked, kind](const std::string& name,
                                                                 const std::shared_ptr<ChildParameter>&) {
      asked.push_back(std::string(kind->KindName) + ":" + name);
      auto node = std::make_shared<DatabaseNodeDescriptor>();
      node->Name = name;
      node->KindName = std::string(kind->KindName);
      return node;
    });
  auto mongo = NodeFactory::GetNode("DatabasesNode", ParentOfKind("MongoDB"));
  // The database type proves that the catalogue's own node came back, since the factory's bare
  // descriptor would fail this cast.
  EXPECT_NE(std::dynamic_pointer_cast<DatabaseNodeDescriptor>(mongo), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"MongoDB:DatabasesNode"}));
  // The same node name under another parent goes to another catalogue: the parent's kind decides,
  // not the name.
  NodeFactory::GetNode("DatabasesNode", ParentOfKind("PostgreSQL"));
  EXPECT_EQ(asked.back(), "PostgreSQL:DatabasesNode");
  // The further kinds and unknown kinds have no catalogue.
  for (const char* kind : {"SQLite", "Firebird", "Sybase"}) {
    auto node = NodeFactory::GetNode("DatabasesNode", ParentOfKind(kind));
    EXPECT_EQ(std::dynamic_pointer_cast<DatabaseNodeDescriptor>(node), nullptr) << kind;
  }
  // Still the two entries from MongoDB and PostgreSQL, so the three kinds without a catalogue did
  // not fall back to somebody else's.
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(NodeFactoryTest, NodesThatCopyTheParentsKindAndTheTableRowsQuery) {
  auto parent = ParentOfKind("SQL Server");
  auto source = std::make_shared<DatabaseNodeDescriptor>();
  source->KindName = "SQL Server";
  source->CommandText1 = "Quarn.SqlServer.Tables";
  source->CommandText2 = "Rows";
  source->ParameterMap = {{"TABLE_NAME", "TableListNode"}};
  // Replaces the plain node from ParentOfKind, because the table rows node copies its command
  // texts and parameter map from the parent's node.
  parent->Node = source;
  auto rows = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(NodeFactory::GetNode(NodeNames::TableDataNode, parent));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Name, NodeNames::TableDataNode);
  EXPECT_EQ(rows->KindName, "SQL Server");
  EXPECT_EQ(rows->CommandText2, "Rows");
  EXPECT_EQ(rows->ParameterMap, source->ParameterMap);
  EXPECT_EQ(rows->AdapterType, TypeNames::ColumnAdapter);  // paged: its actions hold 7
  EXPECT_FALSE(rows->AlternateAdapterType.has_value());

  for (const char* name : {NodeNames::FileBrowserNode, NodeNames::FolderBrowseNode, NodeNames::QueryNode,
                           NodeNames::SelectNode}) {
    EXPECT_EQ(NodeFactory::GetNode(name, parent)->KindName, "SQL Server") << name;
    // Without a parent there is no kind to copy. The node is still built, with the kind left unset
    // rather than defaulted.
    EXPECT_FALSE(NodeFactory::GetNode(name, nullptr)->KindName.has_value()) << name;
  }
  // The query node takes more than the kind name from its parent: the kind also decides which
  // studio model it opens.
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::QueryNode, parent)->ModelType, KindTable::SqlServer.StudioModelType);
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::QueryNode, parent)->ChildNodeName, NodeNames::ObjectResultNode);
  // The two colour nodes are compared with each other and not with a fixed name, so the picture
  // may change as long as both share it.
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::ColorPickNode, nullptr)->ImageName,
            NodeFactory::GetNode(NodeNames::NamedColorsNode, nullptr)->ImageName);
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::TableMenuNode, nullptr)->ChildNames,
            (std::vector<std::string>{NodeNames::TableMenuEntry1, NodeNames::TableMenuEntry2,
                                      NodeNames::TableMenuEntry3}));
}

TEST_F(NodeFactoryTest, InProcessTheRootLogsInAndAFourKindBuildAnswersItsConnections) {
  application_->Settings->InProcessBridge = true;
  // The token is emptied first, so finding one after the request proves that the login ran.
  RequestExecutor::LoginToken.reset();
  auto root = NodeFactory::GetNode(NodeNames::RootNode, nullptr);
  EXPECT_EQ(root->Name, NodeNames::RootNode);  // the all-kinds build keeps the root
  ASSERT_TRUE(RequestExecutor::LoginToken.has_value());
  std::string first = *RequestExecutor::LoginToken;
  EXPECT_FALSE(first.empty());
  NodeFactory::GetNode(NodeNames::RootNode, nullptr);
  EXPECT_NE(*RequestExecutor::LoginToken, first);  // every root request logs in again

  Build(KindTable::MySql.AppKindText);
  auto mysql = NodeFactory::GetNode(NodeNames::RootNode, nullptr);
  // Here the root request is answered with the MySQL connections node itself, not with a root that
  // leads to it.
  EXPECT_EQ(mysql->Name, NodeNames::MySqlConnectionsNode);
  // A copy, so that appending 25 and 28 leaves the shared action list as it was for other nodes.
  // The extra codes must come last, in this order.
  std::vector<int32_t> actions = ActionLists::ConnectionActionsA;
  actions.insert(actions.end(), {25, 28});
  EXPECT_EQ(mysql->Actions, actions);

  Build(KindTable::SqlServer.AppKindText);
  // Emptied again to separate two effects: the SQL Server build keeps the ordinary root, yet the
  // request still has to log in.
  RequestExecutor::LoginToken.reset();
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::RootNode, nullptr)->Name, NodeNames::RootNode);
  EXPECT_TRUE(RequestExecutor::LoginToken.has_value());  // the login still ran
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::SqlServerConnectionsNode, nullptr)->Actions,
            ActionLists::ConnectionActionsB);  // no extra codes for SQL Server

  application_->Settings->InProcessBridge = false;
  EXPECT_EQ(NodeFactory::GetNode(NodeNames::PostgreSqlConnectionsNode, nullptr)->Actions,
            ActionLists::ConnectionActionsB);
}

TEST_F(NodeFactoryTest, AnInProcessLoginWithoutATokenLeavesTheTokenAndStillBuildsTheRoot) {
  application_->Settings->InProcessBridge = true;
  auto& operations = Platform::BridgeOperationRegistry::Default();
  std::string type(BridgeProtocol::BridgeSessionType), method(BridgeProtocol::LoginMethod);
  // The real login is taken out before the stub goes in under the same type and method, so the
  // root request reaches the stub.
  operations.Unregister(type, method);
  // The stub answers normally but with an empty array, so there is no token to take from it. This
  // is a login without a result, not one that throws.
  operations.Register(type, method, 2, [](const std::vector<Platform::Value>&) { return Platform::Value::array(); });
  // A known old value shows that the token is neither cleared nor overwritten when the login
  // brings none.
  RequestExecutor::LoginToken = "earlier";
  auto root = NodeFactory::GetNode(NodeNames::RootNode, nullptr);
  EXPECT_EQ(root->Name, NodeNames::RootNode);
  EXPECT_EQ(RequestExecutor::LoginToken, "earlier");
  Platform::Loop::Main().RunUntilIdle();
  // The stub has to go before the test ends. SetUp registers the operations only when no login is
  // present, so a stub left behind would pass for the real one in every later test.
  operations.Unregister(type, method);
  operations.Clear();
  RegisterBridgeOperations(operations);
}

}  // namespace
