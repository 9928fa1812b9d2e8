#include "records/ResultCell.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& ResultCell::Describe() {
  static const auto d = Platform::RecordBuilder<ResultCell>("ResultCell")
                            .Int32("ColumnIndex", &ResultCell::ColumnIndex)
                            .Dynamic("Value", &ResultCell::Value)
                            .Build();
  return d;
}

}  // namespace QuarnLib
