// Every type and method a node names exists before anyone taps it: the test
// builds every node the node factory and the catalogues can produce and
// looks each named type and method up in the registry the application
// registers at start-up. Names that later work registers are listed once,
// below; each later change removes what it registers.
#include <deque>
#include <map>

#include "CatalogTestSupport.h"
#include "platform/TypeRegistry.h"
#include "shell/app/ShellTypes.h"
#include "shell/forms/ColorPickRequest.h"
#include "shell/forms/NamedColorPickRequest.h"
#include "tools/settings/SettingsNodes.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/RowDetailScreenController.h"
#include "databases/DatabaseTypes.h"
#include "tools/ToolTypes.h"

namespace {

using namespace CatalogTest;

// Named by nodes or by the shell, registered by work still to come: none
// now, every named type is registered. A name put here must leave again
// once it is registered (the test says so).
const std::set<std::string> Pending = {};

// The application nodes that code opens by name rather than through a row.
const char* const OpenedByName[] = {
    NodeNames::FilterNode,           NodeNames::SortNode,          NodeNames::NamedColorsNode,
    NodeNames::ColorPickNode,        NodeNames::TableDataNode,     NodeNames::FileBrowserNode,
    NodeNames::FolderBrowseNode,     NodeNames::QueryNode,         NodeNames::SelectNode,
    NodeNames::TableMenuNode,        NodeNames::RemoteFileBrowserNode, NodeNames::QueryStudioNode,
    NodeNames::ObjectResultNode,     NodeNames::TableDataScreenNode, NodeNames::TableDataAlternateNode,
    NodeNames::ChartListNode,        SettingsNodes::SettingsNode,  SettingsNodes::WebViewNode,
};

// A node as built, with the node of the level that opened it.
struct Built {
  std::shared_ptr<NodeDescriptor> Node;
  std::shared_ptr<NodeDescriptor> Opener;
};

// What the registry lacks for these nodes, each with the first node that
// names it: every type they name (model, adapters, screen, detail) that is
// neither registered nor pending, and every method they name that the model
// running it lacks (a pending model brings its methods along). `named`
// collects every type named.
std::map<std::string, std::string> Unwired(const std::vector<Built>& nodes, const Platform::TypeRegistry& registry,
                                           const std::set<std::string>& pending, std::set<std::string>& named) {
  std::map<std::string, std::string> missing;
  auto type = [&](const std::optional<std::string>& name, const std::string& where) {
    if (!name) return;
    named.insert(*name);
    if (!registry.Has(*name) && !pending.count(*name)) missing.emplace(*name, where);
  };
  auto method = [&](const std::optional<std::string>& model, const std::optional<std::string>& name,
                    const std::string& where) {
    if (!name) return;
    if (!model)
      missing.emplace(*name + " (no model runs it)", where);
    else if (registry.Has(*model)) {
      // A handler may take the object that fired it (a toolbar command).
      const auto& entry = registry.Get(*model);
      if (!entry.FindMethod(*name) && !entry.FindSenderMethod(*name)) missing.emplace(*model + "." + *name, where);
    }
  };
  for (const Built& built : nodes) {
    const NodeDescriptor& node = *built.Node;
    std::string where = node.Name.value_or("?");
    for (const auto* field :
         {&node.ModelType, &node.AdapterType, &node.AlternateAdapterType, &node.ScreenType, &node.DetailType})
      type(*field, where);
    if (auto database = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(built.Node)) {
      method(node.ModelType, database->ChildNodeMethod, where);
      method(node.ModelType, database->CommandMethod, where);
      method(node.ModelType, database->CommandText3, where);
      // The opening level's model runs the open method.
      method(built.Opener ? built.Opener->ModelType : std::nullopt, database->OpenMethod, where);
    }
  }
  return missing;
}

class WiringTest : public CatalogFixture {
 protected:
  void SetUp() override {
    CatalogFixture::SetUp();
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    RegisterToolTypes(registry);
    RegisterDatabaseTypes(registry);
  }
  void TearDown() override {
    Platform::TypeRegistry::App().Clear();
    CatalogFixture::TearDown();
  }

  // Builds `name` under `parent`, then its row child and tabs, once per
  // name and opening level.
  void Visit(const std::string& name, const Parent& parent) {
    std::deque<std::pair<std::string, Parent>> pending = {{name, parent}};
    while (!pending.empty()) {
      auto [next, above] = pending.front();
      pending.pop_front();
      auto opener = above ? above->Node : nullptr;
      std::string from = opener ? opener->Name.value_or("?") + " " + opener->KindName.value_or("") : "-";
      std::string key = next + " from " + from;
      if (!seen_.insert(key).second) continue;
      auto node = NodeFactory::GetNode(next, above);
      nodes_.push_back({node, opener});
      auto child = ParentOf(node, above);
      if (node->ChildNodeName) pending.emplace_back(*node->ChildNodeName, child);
      if (node->ChildNames)
        for (const auto& tab : *node->ChildNames) pending.emplace_back(tab, child);
    }
  }

  // Every node: the tree from the root in both navigation modes, the nodes
  // opened by name from every kind (and from none), and every catalogue row.
  void VisitEverything() {
    for (bool compact : {false, true}) {
      AppUtil::SetCompactNavigation(compact);
      Visit(NodeNames::RootNode, nullptr);
      std::vector<Parent> openers = {nullptr};
      for (const KindInfo* kind : KindTable::DatabaseKinds()) openers.push_back(ParentNamed("Opener", kind->KindName));
      for (const Parent& opener : openers)
        for (const char* name : OpenedByName) Visit(name, opener);
      for (const Kind& kind : Kinds())
        for (const NodeRow& row : kind.Tables.Nodes)
          Visit(std::string(row.Name), ParentNamed("Opener", kind.Info->KindName));
    }
  }

  std::set<std::string> seen_;
  std::vector<Built> nodes_;
};

TEST_F(WiringTest, EveryNamedTypeAndMethodIsRegisteredOrPending) {
  VisitEverything();
  ASSERT_GT(nodes_.size(), 150u);
  // Types the shell creates by name outside any node: the pickers of the
  // form rows and the row form's export helper.
  auto shell = std::make_shared<NodeDescriptor>();
  shell->Name = "the shell";
  shell->ModelType = ColorPickRequest::PickerTypeName;
  shell->ScreenType = NamedColorPickRequest::ScreenTypeName;
  shell->DetailType = RowDetailScreenController::ExportHelperTypeName;
  nodes_.push_back({shell, nullptr});

  auto& registry = Platform::TypeRegistry::App();
  std::set<std::string> named;
  for (const auto& [what, where] : Unwired(nodes_, registry, Pending, named))
    ADD_FAILURE() << "not registered: " << what << " (named by " << where << ")";
  // The list only shrinks: a registered or no longer named type leaves it.
  for (const std::string& name : Pending) {
    EXPECT_FALSE(registry.Has(name)) << name << " is registered now: remove it from the pending list";
    EXPECT_TRUE(named.count(name)) << name << " is named by nothing: remove it from the pending list";
  }
}

TEST_F(WiringTest, MissingTypesAndMethodsAreReported) {
  // A stand-in model under its own name: it has the list-model handlers but
  // none of the methods the nodes below name.
  auto& registry = Platform::TypeRegistry::App();
  registry.Register<BaseListModel>("WiringTestModel", BaseListModel::TypeName);
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->Name = "WiringTestNode";
  node->ModelType = "WiringTestModel";
  node->DetailType = "WiringTestForm";
  node->CommandMethod = "Refresh";  // a handler every list model has
  node->ChildNodeMethod = "PickChild";
  auto opened = std::make_shared<DatabaseNodeDescriptor>();
  opened->Name = "WiringTestChild";
  opened->OpenMethod = "OpenInPlace";
  std::vector<Built> nodes = {{node, nullptr}, {opened, node}};
  std::set<std::string> named;
  using Missing = std::map<std::string, std::string>;
  EXPECT_EQ(Unwired(nodes, registry, {}, named), (Missing{{"WiringTestForm", "WiringTestNode"},
                                                          {"WiringTestModel.PickChild", "WiringTestNode"},
                                                          {"WiringTestModel.OpenInPlace", "WiringTestChild"}}));
  EXPECT_EQ(Unwired(nodes, registry, {"WiringTestForm"}, named).size(), 2u);
  // The open method needs the opening level's model.
  EXPECT_EQ(Unwired({{opened, nullptr}}, registry, {}, named),
            (Missing{{"OpenInPlace (no model runs it)", "WiringTestChild"}}));
}

}  // namespace
