// The SQL Server kind's node catalogue: a fresh descriptor for any node name
// of the SQL Server tree, built from the kind's two tables.
#pragma once

#include <memory>
#include <string>

#include "databases/catalog/CatalogRows.h"
#include "databases/catalog/SqlServerNodeDescriptor.h"

namespace QuarnLib {

class ChildParameter;

class SqlServerNodeCatalog {
 public:
  // Never null; a name of no node gives the bare descriptor (kind text, name
  // and empty maps). The parent is read by the nodes that take the kind or a
  // node name from the opening level.
  static std::shared_ptr<SqlServerNodeDescriptor> GetNode(const std::string& name,
                                                          const std::shared_ptr<ChildParameter>& parent);
  // The navigation and command tables.
  static CatalogTables Tables();
};

}  // namespace QuarnLib
