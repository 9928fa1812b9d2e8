/*
 * Copies catalogue rows into a node descriptor for the Build template, which applies the matching
 * navigation rows first and the command rows after them. Empty cells become absent values, and
 * some cells are chosen by navigation mode, screen width or the opening level. When several rows
 * match one name, a later row overwrites the earlier one's fields, even with an absent value.
 */
#include "databases/catalog/NodeCatalogBuilder.h"

#include "databases/catalog/SqlServerNodeDescriptor.h"
#include "records/ChildParameter.h"
#include "shell/app/AppUtil.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

using Parent = std::shared_ptr<ChildParameter>;

std::optional<std::string> Text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

std::optional<std::vector<std::string>> Texts(const std::vector<std::string_view>& texts) {
  if (texts.empty()) return std::nullopt;
  return std::vector<std::string>(texts.begin(), texts.end());
}

// Compact navigation takes the compact value where a row gives one.
std::string_view ByNavigation(std::string_view full, std::string_view compact) {
  return AppUtil::CompactNavigation() && !compact.empty() ? compact : full;
}

// Tries the compact list, then the wide one, then the plain one, and skips an empty list. The
// width must be greater than the limit: with WideAbove 700, a width of 700 takes the plain actions
// and 701 the wide ones.
const ActionList& ChooseActions(const NodeRow& row) {
  if (AppUtil::CompactNavigation() && !row.CompactActions.empty()) return row.CompactActions;
  if (!row.WideActions.empty() && UIHelper::ScreenWidth() > row.WideAbove) return row.WideActions;
  return row.Actions;
}

using Kin = std::shared_ptr<const DatabaseNodeDescriptor>;

// Makes pairs of column and node name, in the order of the entries, which is also the order in
// which NodeQuery sends the values. A parent node "Tables" of the same kind whose first parameter
// is "NAME" turns a ParentsFirstParameter entry into ("NAME", "Tables").
NodeParameterMap ResolveMap(const std::vector<MapEntry>& entries, const Parent& parent, const Kin& kin) {
  std::string parentsNode = parent && parent->Node ? parent->Node->Name.value_or("") : "";
  NodeParameterMap map;
  for (const MapEntry& entry : entries) {
    if (entry.Source == EntryNode::ParentsFirstParameter) {
      if (kin && kin->ParameterNames && !kin->ParameterNames->empty())
        map.emplace_back(kin->ParameterNames->front(), kin->Name.value_or(""));
      // Without a parent of the same kind, or one with parameters, the entry adds no pair, so the
      // query gets one value fewer.
      continue;
    }
    map.emplace_back(std::string(entry.Column),
                     entry.Source == EntryNode::ParentsNode ? parentsNode : std::string(entry.Node));
  }
  return map;
}

// A row that lists parents keeps its own method only when the opening node is of the same kind and
// bears one of those names. Any other opening, including one without a parent, takes the other
// method.
std::string_view QueryMethod(const CommandRow& row, const Kin& kin) {
  if (row.QueryMethodParents.empty()) return row.QueryMethod;
  for (std::string_view name : row.QueryMethodParents)
    if (kin && kin->Name == name) return row.QueryMethod;
  return row.OtherQueryMethod;
}

}  // namespace

void NodeCatalogBuilder::ApplyNavigation(DatabaseNodeDescriptor& node, const NodeRow& row, const Parent& parent) {
  if (row.KindFromParent && parent && parent->Node) node.KindName = parent->Node->KindName;
  node.Title = Text(row.Title);
  node.ChildNodeName = Text(ByNavigation(row.Child, row.CompactChild));
  node.ChildNames = Texts(row.Tabs);
  node.ModelType = Text(row.Model);
  node.ScreenType = Text(row.Screen);
  node.DetailType = Text(row.Detail);
  node.IsMenu = row.SubNodes;
  node.ShowsDetailButton = row.RowButton;
  node.CommandText4 = Text(row.TitleColumn);
  node.ImageName = Text(ByNavigation(row.Image, row.CompactImage));
  const ActionList& actions = ChooseActions(row);
  // An empty choice leaves the descriptor's present actions in place instead of clearing them.
  if (!actions.empty()) node.Actions = actions;
  // After the actions: a list with the page code gets the paged adapters.
  NodeFactory::ApplyAdapters(node, row.Adapters);
}

// Lets the Build template reach the node while its header only forward-declares ChildParameter.
// The parent must not be null; Build tests it before calling.
std::shared_ptr<const NodeDescriptor> NodeCatalogBuilder::ParentsNode(const Parent& parent) { return parent->Node; }

void NodeCatalogBuilder::ApplyCommand(DatabaseNodeDescriptor& node, const CommandRow& row, const Parent& parent,
                                      const Kin& kin) {
  node.CommandText1 = Text(row.TypeName);
  node.CommandText2 = Text(QueryMethod(row, kin));
  node.QueryText = Text(row.CommandText);
  node.ParameterNames = Texts(row.ParameterNames);
  node.ParameterMap = ResolveMap(row.ParameterMap, parent, kin);
  node.CommandText3 = Text(row.ParameterMethod);
  node.CommandMethod = Text(row.CommandMethod);
}

void NodeCatalogBuilder::ApplyCommand(SqlServerNodeDescriptor& node, const CommandRow& row, const Parent& parent,
                                      const Kin& kin) {
  // The cast selects the overload for the base descriptor; without it this overload would call
  // itself without end.
  ApplyCommand(static_cast<DatabaseNodeDescriptor&>(node), row, parent, kin);
  node.CommandParameterMap = ResolveMap(row.CommandParameterMap, parent, kin);
  node.ObjectTextPrefix = Text(row.ObjectTextPrefix);
}

}  // namespace QuarnLib
