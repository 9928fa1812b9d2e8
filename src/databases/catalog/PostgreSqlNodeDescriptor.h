// A node of the PostgreSQL tree: a database node of the PostgreSQL kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class PostgreSqlNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the PostgreSQL kind text.
  PostgreSqlNodeDescriptor();
};

}  // namespace QuarnLib
