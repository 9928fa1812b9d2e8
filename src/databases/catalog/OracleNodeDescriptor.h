// A node of the Oracle tree: a database node of the Oracle kind.
#pragma once

#include "records/DatabaseNodeDescriptor.h"

namespace QuarnLib {

class OracleNodeDescriptor : public DatabaseNodeDescriptor {
 public:
  // KindName is the Oracle kind text.
  OracleNodeDescriptor();
};

}  // namespace QuarnLib
