// The row types of a kind's two catalogue tables. The navigation table gives
// each node's screen (title, what a row opens, model and screen types,
// adapters, flags, image, actions); the command table gives the bridge
// command of the database nodes (type, method, texts, parameter maps). A
// text left empty is a field the node does not set.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/protocol/BridgeProtocol.h"
#include "shell/nodes/NodeFactory.h"

namespace QuarnLib {

using ActionList = std::vector<int32_t>;

// Which node a parameter-map entry names.
enum class EntryNode {
  // The node the entry spells out.
  Named,
  // The node of the level that asks for the descriptor, read when the
  // descriptor is built (a list reached from several parents).
  ParentsNode,
  // The first row-identifying column of the opening level's node, from that
  // node; left out unless that node is of the same kind's class and names one
  // (lists of objects related to a row of any list).
  ParentsFirstParameter,
};

// One parameter-map entry: the column whose value the node's query or
// command sends, and the ancestor node whose selected row supplies it.
struct MapEntry {
  std::string_view Column{};
  std::string_view Node{};
  EntryNode Source = EntryNode::Named;
};

// `column` from the selected row of `node`.
constexpr MapEntry From(std::string_view column, std::string_view node) { return {column, node}; }
// `column` from the selected row of the level that opened the node.
constexpr MapEntry FromParentsNode(std::string_view column) { return {column, {}, EntryNode::ParentsNode}; }
// The first identifying column of the opening level's node, from that node.
inline constexpr MapEntry FromParentsFirstParameter = {{}, {}, EntryNode::ParentsFirstParameter};
// The marker entry: the marker itself travels in its place.
inline constexpr MapEntry PassThrough = {BridgeProtocol::PassThroughMarker, BridgeProtocol::PassThroughMarker};

// One row of a navigation table.
struct NodeRow {
  std::string_view Name{};
  std::string_view Title{};
  // The node a row opens; under compact navigation CompactChild when set.
  std::string_view Child{};
  std::string_view CompactChild{};
  // The tabs of a tab host, in order.
  std::vector<std::string_view> Tabs{};
  // Registered type names.
  std::string_view Model{};
  std::string_view Screen{};
  std::string_view Detail{};
  // Tiles and rows; the paged or unpaged classes follow the actions.
  AdapterChoice Adapters = AdapterChoice::None;
  // Flags: the rows are the tabs; every row has an open button; the kind
  // text is the opening level's.
  bool SubNodes = false;
  bool RowButton = false;
  bool KindFromParent = false;
  // The column of the row selected one level up that titles the screen.
  std::string_view TitleColumn{};
  // The node's image; under compact navigation CompactImage when set.
  std::string_view Image{};
  std::string_view CompactImage{};
  // The toolbar: Actions; on a screen wider than WideAbove points
  // WideActions when set; under compact navigation CompactActions when set
  // (before the width is asked).
  ActionList Actions{};
  ActionList WideActions{};
  double WideAbove = 0;
  ActionList CompactActions{};
};

// One row of a command table.
struct CommandRow {
  std::string_view Node{};
  // Bridge type and method of the node query.
  std::string_view TypeName{};
  std::string_view QueryMethod{};
  // The text sent with the node's own command.
  std::string_view CommandText{};
  // The columns that identify a row of the node.
  std::vector<std::string_view> ParameterNames{};
  // The node query's parameters, in order.
  std::vector<MapEntry> ParameterMap{};
  // SQL Server only: the node command's parameters and the object statement's prefix.
  std::vector<MapEntry> CommandParameterMap{};
  std::string_view ObjectTextPrefix{};
  // The model method that answers the query parameters instead of the map.
  std::string_view ParameterMethod{};
  // The model method run with the code of a confirmed command.
  std::string_view CommandMethod{};
  // When set, QueryMethod only while the opening level's node (of the same
  // kind's class) is one of these, else OtherQueryMethod.
  std::vector<std::string_view> QueryMethodParents{};
  std::string_view OtherQueryMethod{};
};

// A kind's two tables.
struct CatalogTables {
  std::span<const NodeRow> Nodes;
  std::span<const CommandRow> Commands;
};

}  // namespace QuarnLib
