// A node of the MySQL tree: a database node of the MySQL kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class MySqlNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the MySQL kind text.
  MySqlNodeDescriptor();
};

}  // namespace QuarnLib
