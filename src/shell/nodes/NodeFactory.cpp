/*
 * Turns a node name into a filled descriptor. GetNode first tries the application's own nodes,
 * then the remote file browser, then a builder registered for that name, and last the catalogue
 * registered for the parent's kind. Builders and catalogues live in two process-wide maps, which
 * have to be filled before a node that depends on them is requested. The parent supplies the kind
 * text, and for table data also the query. Adapters are derived from the action list, so the
 * actions are set first each time.
 */
#include "shell/nodes/NodeFactory.h"

#include <algorithm>
#include <map>

#include "model/store/AppSettings.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "model/validation/MessageTexts.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/ActionLists.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/BuildSingleNode.h"
#include "shell/app/InProcessStart.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ShellImages.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

namespace {

// Keyed by kind text. The map is created on first use, so a registration during static
// initialization finds it ready; the transparent comparator lets a string_view be looked up
// without building a string.
std::map<std::string, NodeCatalogs::Catalog, std::less<>>& Catalogs() {
  static std::map<std::string, NodeCatalogs::Catalog, std::less<>> catalogs;
  return catalogs;
}

// Keyed by node name, unlike the catalogues, so these builders apply whatever the parent's kind
// is.
std::map<std::string, NodeCatalogs::Catalog, std::less<>>& Builders() {
  static std::map<std::string, NodeCatalogs::Catalog, std::less<>> builders;
  return builders;
}

// Without a current application or its settings the answer is false, so early calls take the
// normal path.
bool InProcessBridge() {
  auto application = QuarnLibApplication::Current();
  return application && application->Settings && application->Settings->InProcessBridge;
}

using Node = NodeDescriptor;
using Parent = std::shared_ptr<ChildParameter>;

// The actions have to be assigned before ApplyAdapters, which reads them from the node to choose
// between paged and unpaged adapters. The list is copied, so later changes to the node leave the
// shared constant alone.
void Fill(Node& node, std::string title, std::optional<std::string> image, const std::vector<int32_t>& actions,
          AdapterChoice adapters, bool detail) {
  node.Title = std::move(title);
  node.ImageName = std::move(image);
  node.Actions = actions;
  node.ShowsDetailButton = detail;
  NodeFactory::ApplyAdapters(node, adapters);
}

// The first flag that answers true decides, so the order of the array matters if several do. When
// none is set, the root leads to the kind chooser.
std::string RootChildName() {
  struct Choice {
    bool (*Flag)();
    const KindInfo* Kind;
  };
  const Choice choices[] = {
      {&AppUtil::IsMySqlKind, &KindTable::MySql},       {&AppUtil::IsSqlServerKind, &KindTable::SqlServer},
      {&AppUtil::IsOracleKind, &KindTable::Oracle},     {&AppUtil::IsPostgreSqlKind, &KindTable::PostgreSql},
      {&AppUtil::IsDb2Kind, &KindTable::DB2},           {&AppUtil::IsAccessKind, &KindTable::Access},
      {&AppUtil::IsMongoDbKind, &KindTable::MongoDB},   {&AppUtil::IsExtraKindB, &KindTable::ExtraKindB},
      {&AppUtil::IsExtraKindA, &KindTable::ExtraKindA},
  };
  for (const auto& choice : choices)
    if (choice.Flag()) return std::string(choice.Kind->ConnectionNode);
  return NodeNames::KindChooserNode;
}

// Empty type texts are skipped, leaving the field unset instead of holding an empty name. The
// child depends on the navigation mode: for MySQL it is MySqlServerMenu in full and
// MySqlDatabaseList in compact navigation.
void BuildConnections(Node& node, const KindInfo& kind) {
  node.KindName = std::string(kind.KindName);
  if (!kind.ConnectionModelType.empty()) node.ModelType = std::string(kind.ConnectionModelType);
  if (!kind.ConnectionDetailType.empty()) node.DetailType = std::string(kind.ConnectionDetailType);
  node.ChildNodeName = std::string(AppUtil::CompactNavigation() ? kind.CompactEntryNode : kind.EntryNode);
  Fill(node, std::string(kind.Caption), std::string(kind.ImageName),
       kind.UsesConnectionSetA ? ActionLists::ConnectionActionsA : ActionLists::ConnectionActionsB,
       AdapterChoice::TilesThenColumns, true);
}

// The names are connection nodes, so each entry leads back into the connection branch of
// BuildApplicationNode. The extra kinds come last, B before A.
std::vector<std::string> KindChooserEntries() {
  std::vector<std::string> names;
  for (const KindInfo* kind : KindTable::DatabaseKinds()) names.emplace_back(kind->ConnectionNode);
  if (AppUtil::OffersExtraKinds()) {
    names.emplace_back(KindTable::ExtraKindB.ConnectionNode);
    names.emplace_back(KindTable::ExtraKindA.ConnectionNode);
  }
  return names;
}

// The kind's query model for the nodes that copy the parent's kind.
std::optional<std::string> StudioModel(const std::optional<std::string>& kindName) {
  // A missing kind, an unknown one and a row without a studio model all end as no model.
  const KindInfo* kind = kindName ? KindTable::FindByKindName(*kindName) : nullptr;
  if (!kind || kind->StudioModelType.empty()) return std::nullopt;
  return std::string(kind->StudioModelType);
}

// The rows of a table page through the same query as the node that opened
// them: the descriptor copies the parent node's command texts and map.
std::shared_ptr<Node> BuildTableDataNode(const Parent& parent) {
  // The commands exist only on the database descriptor, hence the derived type. Without a parent,
  // or when its node is a plain descriptor, the cast gives null and the node goes out with no
  // query.
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  if (parent)
    if (auto source = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(parent->Node)) {
      node->CommandText1 = source->CommandText1;
      node->CommandText2 = source->CommandText2;
      node->CommandText3 = source->CommandText3;
      node->ParameterNames = source->ParameterNames;
      node->ParameterMap = source->ParameterMap;
    }
  return node;
}

// Fills an application node; false when `name` is none of them.
bool BuildApplicationNode(std::shared_ptr<Node>& node, const std::string& name, const Parent& parent) {
  using namespace NodeNames;
  namespace T = TypeNames;
  // The branches are tried in order and the first match fills the node. The connection test in the
  // middle covers all nine kinds by a table lookup, so a new row there needs no new branch here.
  if (name == RootNode) {
    node->ModelType = T::BridgeListModel;
    node->DetailType = T::BridgeDetailScreenController;
    node->ChildNodeName = RootChildName();
    Fill(*node, TextTable::RootTitle(), ShellImages::BridgeImage, ActionLists::RootActions,
         AdapterChoice::TilesThenColumns, true);
  } else if (name == KindChooserNode) {
    node->ModelType = T::ChoiceActionModel;
    node->IsMenu = true;
    node->ChildNames = KindChooserEntries();
    Fill(*node, TextTable::KindChooserTitle(), ShellImages::KindChooserImage,
         AppUtil::CompactNavigation() ? ActionLists::KindChooserCompactActions : ActionLists::KindChooserActions,
         AdapterChoice::TilesOnly, true);
  } else if (const KindInfo* kind = KindTable::FindByConnectionNode(name)) {
    BuildConnections(*node, *kind);
  } else if (name == FilterNode || name == SortNode) {
    bool filter = name == FilterNode;
    node->ModelType = filter ? T::FilterListModel : T::SortListModel;
    node->DetailType = filter ? T::FilterDetailScreenController : T::SortDetailScreenController;
    Fill(*node, filter ? TextTable::FilterTitle() : TextTable::SortTitle(),
         filter ? ShellImages::FilterImage : ShellImages::SortImage, ActionLists::ConditionActions,
         AdapterChoice::TilesThenColumns, false);
  } else if (name == NamedColorsNode) {
    node->ModelType = T::ColorOptionListModel;
    node->DetailType = T::ColorDetailScreenController;
    Fill(*node, TextTable::NamedColorsTitle(), ShellImages::ColorsImage, ActionLists::NamedColorActions,
         AdapterChoice::TilesThenColumns, true);
  } else if (name == ColorPickNode) {
    node->ModelType = T::ColorPickListModel;
    node->DetailType = T::ColorDetailScreenController;
    Fill(*node, MessageTexts::ColorPickTitle().value_or(""), ShellImages::ColorsImage, ActionLists::ColorPickActions,
         AdapterChoice::TilesOnly, true);
  } else if (name == TableDataNode) {
    // The node is about to be replaced by a database descriptor, so its name is saved first and
    // put back afterwards. The parameter is a reference, which is how the caller receives the new
    // object.
    std::string nodeName = node->Name.value_or(name);
    node = BuildTableDataNode(parent);
    node->Name = nodeName;
    node->KindName = NodeFactory::ParentKind(parent);
    node->ModelType = T::TableDataModel;
    node->DetailType = T::TableRowDetailScreenController;
    Fill(*node, TextTable::TableDataTitle(), ShellImages::TableImage, ActionLists::TableDataActions,
         AdapterChoice::ColumnsOnly, false);
  } else if (name == FileBrowserNode || name == FolderBrowseNode) {
    node->KindName = NodeFactory::ParentKind(parent);
    node->ModelType = name == FileBrowserNode ? T::FileListModel : T::FolderBrowseModel;
    node->ScreenType = T::FileBrowserScreenController;
    Fill(*node, TextTable::FileBrowserTitle(), ShellImages::FolderImage, ActionLists::FileBrowserActions,
         AdapterChoice::TilesThenColumns, true);
  } else if (name == QueryNode) {
    node->KindName = NodeFactory::ParentKind(parent);
    // The kind has to be set on the line above first, because the model is looked up from it.
    node->ModelType = StudioModel(node->KindName);
    node->ScreenType = T::QueryScreenController;
    node->ChildNodeName = ObjectResultNode;
    Fill(*node, TextTable::QueryTitle(), ShellImages::QueryImage, ActionLists::QueryActions, AdapterChoice::None,
         false);
  } else if (name == SelectNode) {
    node->KindName = NodeFactory::ParentKind(parent);
    node->ModelType = T::SelectListModel;
    node->ScreenType = T::SelectScreenController;
    Fill(*node, TextTable::SelectTitle(), ShellImages::ListImage, ActionLists::BackOnlyActions,
         AdapterChoice::TilesOnly, true);
  } else if (name == TableMenuNode) {
    node->ModelType = T::ChoiceActionModel;
    node->IsMenu = true;
    // These three names are matched by the next branch, which gives each one its title.
    node->ChildNames = std::vector<std::string>{TableMenuEntry1, TableMenuEntry2, TableMenuEntry3};
    Fill(*node, MessageTexts::TableMenuTitle().value_or(""), ShellImages::TableImage, ActionLists::BackOnlyActions,
         AdapterChoice::TilesOnly, true);
  } else if (name == TableMenuEntry1 || name == TableMenuEntry2 || name == TableMenuEntry3) {
    auto title = name == TableMenuEntry1   ? MessageTexts::TableMenuEntry1Title()
                 : name == TableMenuEntry2 ? MessageTexts::TableMenuEntry2Title()
                                           : MessageTexts::TableMenuEntry3Title();
    Fill(*node, title.value_or(""), ShellImages::ListImage, ActionLists::TableMenuEntryActions, AdapterChoice::None,
         false);
  } else if (name == QueryStudioNode) {
    node->KindName = NodeFactory::ParentKind(parent);
    node->ModelType = StudioModel(node->KindName);
    node->ScreenType = T::QueryStudioScreenController;
    node->ChildNodeName = ObjectResultNode;
    Fill(*node, TextTable::QueryStudioTitle(), ShellImages::QueryImage, ActionLists::QueryStudioActions,
         AdapterChoice::None, false);
  } else if (name == ObjectResultNode) {
    node->KindName = NodeFactory::ParentKind(parent);
    node->ModelType = T::QueryResultModel;
    node->DetailType = T::ChartDetailScreenController;
    Fill(*node, TextTable::ObjectResultTitle(), ShellImages::TableImage, ActionLists::ObjectResultActions,
         AdapterChoice::ColumnsThenTiles, false);
  } else {
    // The node still holds nothing but its name, and GetNode goes on to the other sources.
    return false;
  }
  return true;
}

}  // namespace

void NodeCatalogs::RegisterCatalog(std::string_view kindName, Catalog catalog) {
  // Registering a kind again replaces its former catalogue.
  Catalogs()[std::string(kindName)] = std::move(catalog);
}

// The pointer refers to the map's own entry. It survives further registrations, because a map does
// not move its elements, but not a call to Clear.
const NodeCatalogs::Catalog* NodeCatalogs::FindCatalog(std::string_view kindName) {
  auto found = Catalogs().find(kindName);
  return found == Catalogs().end() ? nullptr : &found->second;
}

void NodeCatalogs::RegisterNodeBuilder(std::string_view nodeName, Catalog builder) {
  Builders()[std::string(nodeName)] = std::move(builder);
}

const NodeCatalogs::Catalog* NodeCatalogs::FindNodeBuilder(std::string_view nodeName) {
  auto found = Builders().find(nodeName);
  return found == Builders().end() ? nullptr : &found->second;
}

// Pointers handed out earlier by the two Find functions are invalid after this.
void NodeCatalogs::Clear() {
  Catalogs().clear();
  Builders().clear();
}

// Null covers three cases: no parent, a parent without a node, and a node without a kind.
std::optional<std::string> NodeFactory::ParentKind(const std::shared_ptr<ChildParameter>& parent) {
  if (!parent || !parent->Node) return std::nullopt;
  return parent->Node->KindName;
}

// A node without an action list counts as unpaged.
bool NodeFactory::Pages(const NodeDescriptor& node) {
  return node.Actions &&
         std::find(node.Actions->begin(), node.Actions->end(), ActionCode::Pages) != node.Actions->end();
}

// Both fields are cleared first, so a node passed in a second time keeps nothing of its former
// choice. With the Pages code among the actions, TilesThenColumns gives TileAdapter and
// ColumnAdapter; without it, the two unpaged ones.
void NodeFactory::ApplyAdapters(NodeDescriptor& node, AdapterChoice choice) {
  bool paged = Pages(node);
  std::string tiles = paged ? TypeNames::TileAdapter : TypeNames::UnpagedTileAdapter;
  std::string columns = paged ? TypeNames::ColumnAdapter : TypeNames::UnpagedColumnAdapter;
  node.AdapterType.reset();
  node.AlternateAdapterType.reset();
  switch (choice) {
    case AdapterChoice::None: break;
    case AdapterChoice::TilesOnly: node.AdapterType = tiles; break;
    case AdapterChoice::ColumnsOnly: node.AdapterType = columns; break;
    case AdapterChoice::TilesThenColumns:
      node.AdapterType = tiles;
      node.AlternateAdapterType = columns;
      break;
    case AdapterChoice::ColumnsThenTiles:
      node.AdapterType = columns;
      node.AlternateAdapterType = tiles;
      break;
  }
}

std::shared_ptr<NodeDescriptor> NodeFactory::GetNode(const std::string& requested,
                                                     const std::shared_ptr<ChildParameter>& parent) {
  std::string name = requested;
  // Read once, before the login, so the redirect here and the extra commands at the end follow the
  // same answer.
  bool inProcess = InProcessBridge();
  // 1. In-process start: the login, then the build's own kind for four kinds.
  if (name == NodeNames::RootNode && inProcess) {
    // The login runs for each request of the root node in this mode, before the kind is examined.
    // Builds of other kinds keep the root name and get the ordinary root node.
    InProcessStart::Login();
    if (AppUtil::IsMySqlKind())
      name = NodeNames::MySqlConnectionsNode;
    else if (AppUtil::IsPostgreSqlKind())
      name = NodeNames::PostgreSqlConnectionsNode;
    else if (AppUtil::IsOracleKind())
      name = NodeNames::OracleConnectionsNode;
    else if (AppUtil::IsMongoDbKind())
      name = NodeNames::MongoDBConnectionsNode;
  }
  // 2-5. The application's nodes, a node another area builds, or the
  // catalogue of the parent's kind.
  auto node = std::make_shared<NodeDescriptor>();
  // Stays in use when no source below knows the name, so an unknown name yields a descriptor with
  // only its name, not an error.
  node->Name = name;
  if (!BuildApplicationNode(node, name, parent)) {
    // Tested before the registered builders, so a builder registered under this name is not
    // consulted.
    if (name == NodeNames::RemoteFileBrowserNode) {
      node = BuildSingleNode(name);
    } else if (const auto* builder = NodeCatalogs::FindNodeBuilder(name)) {
      // A builder that is found has the last word: if it returns null, the catalogue is not tried
      // and the check below throws.
      node = (*builder)(name, parent);
    } else if (parent) {
      auto kind = ParentKind(parent);
      const KindInfo* info = kind ? KindTable::FindByKindName(*kind) : nullptr;
      // The lookup covers nine rows but only seven are in catalogue order, so a parent of an extra
      // kind is not sent to a catalogue. The search compares addresses, not texts.
      bool catalogued = info && std::find(KindTable::DatabaseKinds().begin(), KindTable::DatabaseKinds().end(),
                                          info) != KindTable::DatabaseKinds().end();
      if (catalogued)
        if (const auto* catalog = NodeCatalogs::FindCatalog(info->KindName)) node = (*catalog)(name, parent);
    }
  }
  // Reached with null only when a builder or catalogue returned it.
  if (!node) throw Platform::InvalidOperation("no node descriptor for " + name);
  // 6. In-process mode: two more commands on four kinds' connection lists.
  bool fourKinds = name == NodeNames::MySqlConnectionsNode || name == NodeNames::PostgreSqlConnectionsNode ||
                   name == NodeNames::OracleConnectionsNode || name == NodeNames::MongoDBConnectionsNode;
  // The name is the redirected one, so a root request that became MySqlConnectionsNode gets the
  // commands as well.
  if (fourKinds && inProcess) {
    if (!node->Actions) node->Actions.emplace();
    for (int32_t code : ActionLists::InProcessConnectionActions) node->Actions->push_back(code);
    // Appending may have changed whether the list contains Pages, so the adapters are chosen
    // again. The alternate adapter is tested before the call clears it; a connection list has one
    // and therefore keeps tiles first and columns second.
    ApplyAdapters(*node, node->AlternateAdapterType ? AdapterChoice::TilesThenColumns : AdapterChoice::TilesOnly);
  }
  return node;
}

}  // namespace QuarnLib
