// The DB2 kind's node catalogue: a fresh descriptor for any node name
// of the DB2 tree, built from the kind's two tables.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/CatalogRows.h"
#include "databases/catalog/DB2NodeDescriptor.h"

namespace QuarnLib {

class ChildParameter;

class DB2NodeCatalog {
 public:
  // Never null; a name of no node gives the bare descriptor (kind text, name
  // and an empty map). The parent is read by the nodes that take the kind
  // from the opening level.
  static std::shared_ptr<DB2NodeDescriptor> GetNode(const std::string& name,
                                                          const std::shared_ptr<ChildParameter>& parent);
  // The navigation and command tables.
  static CatalogTables Tables();
};

}  // namespace QuarnLib
