// A node of the Access tree: a database node of the Access kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class AccessNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the Access kind text.
  AccessNodeDescriptor();
};

}  // namespace QuarnLib
