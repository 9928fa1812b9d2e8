/*
 * Describes the members that make up a call to a static operation; DataQueryRequest inherits this
 * descriptor, so a member added, renamed or removed here changes the form of queries too.
 */
#include "records/bridge/MethodCallRequest.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& MethodCallRequest::Describe() {
  static const auto d = Platform::RecordBuilder<MethodCallRequest>("MethodCallRequest")
                            .OptionalText("Id", &MethodCallRequest::Id)
                            .OptionalText("MethodName", &MethodCallRequest::MethodName)
                            .OptionalValueList("Parameters", &MethodCallRequest::Parameters)
                            .OptionalText("TypeName", &MethodCallRequest::TypeName)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
