/*
 * Describes the query answer as the invoke answer's fields plus its result tables.
 */
#include "model/protocol/BridgeQueryResponse.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& BridgeQueryResponse::Describe() {
  // Tables is a plain list, not an optional one like Data in the base.
  static const auto d = Platform::RecordBuilder<BridgeQueryResponse>("BridgeQueryResponse")
                            .Inherit<BridgeResponse>(BridgeResponse::Describe())
                            .List("Tables", &BridgeQueryResponse::Tables)
                            .Build();
  return d;
}

}  // namespace QuarnLib
