// Builds a node descriptor from a kind's two catalogue tables. Every call
// gives a fresh descriptor with fresh lists and maps: a screen may change its
// own descriptor (for one navigation) without touching any other.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/CatalogRows.h"

namespace QuarnLib {

class ChildParameter;
class DatabaseNodeDescriptor;
class NodeDescriptor;
class SqlServerNodeDescriptor;

class NodeCatalogBuilder {
 public:
  // A new Descriptor (its constructor sets the kind text) named `name`, with
  // empty parameter maps, filled from every row whose name equals `name`
  // exactly (case-sensitive). A name in no row gives just that. `parent` is
  // read only by rows that take the kind or a node name from the opening
  // level; without one those keep the kind's text and name no node.
  template <class Descriptor>
  static std::shared_ptr<Descriptor> Build(const CatalogTables& tables, const std::string& name,
                                           const std::shared_ptr<ChildParameter>& parent) {
    auto node = std::make_shared<Descriptor>();
    node->Name = name;
    // The opening level's node when it is one of this kind's.
    std::shared_ptr<const DatabaseNodeDescriptor> kin;
    if (parent) kin = std::dynamic_pointer_cast<const Descriptor>(ParentsNode(parent));
    for (const NodeRow& row : tables.Nodes)
      if (row.Name == name) ApplyNavigation(*node, row, parent);
    for (const CommandRow& row : tables.Commands)
      if (row.Node == name) ApplyCommand(*node, row, parent, kin);
    return node;
  }

 private:
  static void ApplyNavigation(DatabaseNodeDescriptor& node, const NodeRow& row,
                              const std::shared_ptr<ChildParameter>& parent);
  static std::shared_ptr<const NodeDescriptor> ParentsNode(const std::shared_ptr<ChildParameter>& parent);
  static void ApplyCommand(DatabaseNodeDescriptor& node, const CommandRow& row,
                           const std::shared_ptr<ChildParameter>& parent,
                           const std::shared_ptr<const DatabaseNodeDescriptor>& kin);
  // The common fields, then the node command's map and the object prefix.
  static void ApplyCommand(SqlServerNodeDescriptor& node, const CommandRow& row,
                           const std::shared_ptr<ChildParameter>& parent,
                           const std::shared_ptr<const DatabaseNodeDescriptor>& kin);
};

}  // namespace QuarnLib
