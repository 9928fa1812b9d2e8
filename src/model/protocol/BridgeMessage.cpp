/*
 * Ties the invoke message's members to their record names through one shared descriptor.
 */
#include "model/protocol/BridgeMessage.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& BridgeMessage::Describe() {
  // Built on the first call and then reused; C++ runs a local static's initialiser once, even when
  // threads race.
  static const auto d = Platform::RecordBuilder<BridgeMessage>("BridgeMessage")
                            .OptionalText("Id", &BridgeMessage::Id)
                            .OptionalText("TypeName", &BridgeMessage::TypeName)
                            .OptionalText("MethodName", &BridgeMessage::MethodName)
                            .OptionalValueList("Parameters", &BridgeMessage::Parameters)
                            .Build();
  return d;
}

}  // namespace QuarnLib
