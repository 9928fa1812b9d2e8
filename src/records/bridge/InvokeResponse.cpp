/*
 * Adds the result list to the envelope's success flag, message and id; Data is optional, so an
 * absent list stays distinct from an empty one.
 */
#include "records/bridge/InvokeResponse.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& InvokeResponse::Describe() {
  static const auto d = Platform::RecordBuilder<InvokeResponse>("InvokeResponse")
                            .Inherit<ResponseEnvelope>(ResponseEnvelope::Describe())
                            .OptionalValueList("Data", &InvokeResponse::Data)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
