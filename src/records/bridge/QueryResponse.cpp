/*
 * Adds the list of table pages to the envelope's members; Tables is a plain vector, so an answer
 * without tables holds an empty list.
 */
#include "records/bridge/QueryResponse.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& QueryResponse::Describe() {
  static const auto d = Platform::RecordBuilder<QueryResponse>("QueryResponse")
                            .Inherit<ResponseEnvelope>(ResponseEnvelope::Describe())
                            .List("Tables", &QueryResponse::Tables)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
