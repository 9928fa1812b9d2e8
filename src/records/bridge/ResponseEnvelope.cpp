/*
 * Gives the bridge's answers their common part, which InvokeResponse and QueryResponse take over
 * through Inherit.
 */
#include "records/bridge/ResponseEnvelope.h"

#include "platform/Guid.h"
#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

// Runs for derived answers too: two answers made this way differ in Id even when all else is
// equal.
ResponseEnvelope::ResponseEnvelope() : Id(Platform::NewGuidText()) {}

const Platform::RecordDescriptor& ResponseEnvelope::Describe() {
  static const auto d = Platform::RecordBuilder<ResponseEnvelope>("ResponseEnvelope")
                            .Bool("Success", &ResponseEnvelope::Success)
                            .OptionalText("Message", &ResponseEnvelope::Message)
                            .OptionalText("Id", &ResponseEnvelope::Id)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
