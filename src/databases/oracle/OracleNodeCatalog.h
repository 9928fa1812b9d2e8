// The Oracle kind's node catalogue: a fresh descriptor for any node name
// of the Oracle tree, built from the kind's two tables.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/CatalogRows.h"
#include "databases/catalog/OracleNodeDescriptor.h"

namespace QuarnLib {

class ChildParameter;

class OracleNodeCatalog {
 public:
  // Never null; a name of no node gives the bare descriptor (kind text, name
  // and an empty map). The parent is read by the nodes that take the kind
  // from the opening level and by the related lists.
  static std::shared_ptr<OracleNodeDescriptor> GetNode(const std::string& name,
                                                       const std::shared_ptr<ChildParameter>& parent);
  // The navigation and command tables.
  static CatalogTables Tables();
};

}  // namespace QuarnLib
