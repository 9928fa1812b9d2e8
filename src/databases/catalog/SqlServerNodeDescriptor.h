// A node of the SQL Server tree: a database node whose own command takes its
// parameters from a second map, and whose object statement starts with a
// prefix of its own.
#pragma once

#include <optional>
#include <string>

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class SqlServerNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the SQL Server kind text.
  SqlServerNodeDescriptor();

  // Parameters of the node's own command: column name to the ancestor node
  // whose selected row supplies it, in order; the pass-through marker maps
  // to itself.
  NodeParameterMap CommandParameterMap;
  // First part of the object statement; the schema and the object name of
  // the selected row follow it.
  std::optional<std::string> ObjectTextPrefix;
};

}  // namespace QuarnLib
