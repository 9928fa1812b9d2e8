// The bridge's answer to a Query message, as the app reads it.
#pragma once

#include <vector>

#include "model/protocol/BridgeResponse.h"
#include "records/ResultTable.h"

namespace QuarnLib {

class BridgeQueryResponse : public BridgeResponse {
 public:
  // One page per table of the operation's result, in the result's order.
  std::vector<ResultTable> Tables;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
