// A node of the DB2 tree: a database node of the DB2 kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class DB2NodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the DB2 kind text.
  DB2NodeDescriptor();
};

}  // namespace QuarnLib
