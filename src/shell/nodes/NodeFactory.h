// Turns a node name into a fresh node descriptor. The application's own
// nodes are built here; every other name goes to the node catalogue of the
// database kind of the parent screen's node. For the root node in
// in-process mode it also runs the in-process login.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnLib {

class ChildParameter;
class NodeDescriptor;

// The node catalogues of the database kinds, registered by kind text, and
// builders of single application nodes that another area provides.
class NodeCatalogs {
 public:
  using Catalog = std::function<std::shared_ptr<NodeDescriptor>(const std::string& name,
                                                                const std::shared_ptr<ChildParameter>& parent)>;
  static void RegisterCatalog(std::string_view kindName, Catalog catalog);
  static const Catalog* FindCatalog(std::string_view kindName);
  static void RegisterNodeBuilder(std::string_view nodeName, Catalog builder);
  static const Catalog* FindNodeBuilder(std::string_view nodeName);
  // Test set-up: forgets every registration.
  static void Clear();
};

// Which grid adapters a node offers.
enum class AdapterChoice { None, TilesOnly, ColumnsOnly, TilesThenColumns, ColumnsThenTiles };

class NodeFactory {
 public:
  // Never null; an unknown name gives a descriptor with only its Name (and
  // the catalogue's members when the parent's kind has a catalogue).
  static std::shared_ptr<NodeDescriptor> GetNode(const std::string& name,
                                                 const std::shared_ptr<ChildParameter>& parent);
  // Sets the node's adapter types: the paged adapters when its actions hold
  // the page-picker code, the unpaged ones otherwise. Catalogues use it too.
  static void ApplyAdapters(NodeDescriptor& node, AdapterChoice choice);
  // The node pages its rows: its actions hold the page code.
  static bool Pages(const NodeDescriptor& node);
  // The kind text of the parent's node, if any.
  static std::optional<std::string> ParentKind(const std::shared_ptr<ChildParameter>& parent);
};

}  // namespace QuarnLib
