// A node of the MongoDB tree: a database node of the MongoDB kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class MongoDBNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the MongoDB kind text.
  MongoDBNodeDescriptor();
};

}  // namespace QuarnLib
