#include "records/bridge/ResultRow.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

const Platform::RecordDescriptor& ResultRow::Describe() {
  static const auto d = Platform::RecordBuilder<ResultRow>("ResultRow")
                            .Int32("Index", &ResultRow::Index)
                            .List("Cells", &ResultRow::Cells)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
