/*
 * Extends the MethodCallRequest descriptor with the two paging members, so a query also carries
 * the call's id, type, method and parameters.
 */
#include "records/bridge/DataQueryRequest.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& DataQueryRequest::Describe() {
  // The base's Describe runs inside this initializer, so the base descriptor is complete before it
  // is inherited.
  static const auto d = Platform::RecordBuilder<DataQueryRequest>("DataQueryRequest")
                            .Inherit<MethodCallRequest>(MethodCallRequest::Describe())
                            .Int32("PageSize", &DataQueryRequest::PageSize)
                            .OptionalList("PageRequests", &DataQueryRequest::PageRequests)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
