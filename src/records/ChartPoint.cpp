/*
 * Binds the four chart values to their member names in one descriptor, built on the first call and
 * shared by every point afterwards.
 */
#include "records/ChartPoint.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& ChartPoint::Describe() {
  static const auto d = Platform::RecordBuilder<ChartPoint>("ChartPoint")
                            .Dynamic("X", &ChartPoint::X)
                            .Dynamic("Y1", &ChartPoint::Y1)
                            .Dynamic("Y2", &ChartPoint::Y2)
                            .Dynamic("Y3", &ChartPoint::Y3)
                            .Build();
  return d;
}

}  // namespace QuarnLib
