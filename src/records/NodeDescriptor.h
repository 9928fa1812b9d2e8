// One node of the application's tree of screens: what the screen framework
// needs to show it without knowing which module it belongs to. A plain
// record: a new descriptor has every text, type and list absent and both
// flags false. Types are names in the app's type registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace QuarnLib {

class NodeDescriptor : public Platform::Object {
 public:
  // Kind text: the database kind the node belongs to.
  std::optional<std::string> KindName;
  // Screen title used when the list model has none of its own.
  std::optional<std::string> Title;
  // Name of the node opened for the selected row; may be replaced for one navigation.
  std::optional<std::string> ChildNodeName;
  // List model type created for the node's screen; absent: no list model.
  std::optional<std::string> ModelType;
  // Grid adapter type of the node's grid screen.
  std::optional<std::string> AdapterType;
  // Second grid adapter type, swapped in when the user toggles the layout.
  std::optional<std::string> AlternateAdapterType;
  // Screen type created for the node; absent: the caller's default.
  std::optional<std::string> ScreenType;
  // The rows are sub-nodes: choice items that carry the descriptor they open.
  bool IsMenu = false;
  // The node's name, the key under which the factory built it.
  std::optional<std::string> Name;
  // Image shown for every row that names none of its own.
  std::optional<std::string> ImageName;
  // Sub-node names, in order.
  std::optional<std::vector<std::string>> ChildNames;
  // Detail (form) screen type that edits or adds a row.
  std::optional<std::string> DetailType;
  // Action codes of the commands offered on the toolbar; absent or empty: no toolbar.
  std::optional<std::vector<int32_t>> Actions;
  // The row's detail or open icon.
  bool ShowsDetailButton = false;
};

}  // namespace QuarnLib
