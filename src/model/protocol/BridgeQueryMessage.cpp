/*
 * Describes the query message as the invoke message's fields plus its paging fields.
 */
#include "model/protocol/BridgeQueryMessage.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& BridgeQueryMessage::Describe() {
  // The base descriptor is fetched inside this initialiser, so it is built before this one uses
  // it.
  static const auto d = Platform::RecordBuilder<BridgeQueryMessage>("BridgeQueryMessage")
                            .Inherit<BridgeMessage>(BridgeMessage::Describe())
                            .Int32("PageSize", &BridgeQueryMessage::PageSize)
                            .OptionalList("PageRequests", &BridgeQueryMessage::PageRequests)
                            .Build();
  return d;
}

}  // namespace QuarnLib
