/*
 * Ties the invoke answer's members to their record names through one shared descriptor.
 */
#include "model/protocol/BridgeResponse.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& BridgeResponse::Describe() {
  // Success is the one field not registered as optional; the other three members can be absent.
  static const auto d = Platform::RecordBuilder<BridgeResponse>("BridgeResponse")
                            .OptionalText("Message", &BridgeResponse::Message)
                            .Bool("Success", &BridgeResponse::Success)
                            .OptionalValueList("Data", &BridgeResponse::Data)
                            .OptionalText("Id", &BridgeResponse::Id)
                            .Build();
  return d;
}

}  // namespace QuarnLib
