// The bridge's answer to a Query request.
#pragma once

#include <vector>

#include "records/bridge/ResponseEnvelope.h"
#include "records/bridge/ResultTable.h"

namespace QuarnLib::Bridge {

class QueryResponse : public ResponseEnvelope {
 public:
  // One page per table of the operation's result, in the result's order.
  std::vector<ResultTable> Tables;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
