// The bridge's copy of a result row. Columns and cells have the same members
// on both sides and are shared; rows and tables declare their members in the
// bridge's order.
#pragma once

#include <cstdint>
#include <vector>

#include "records/ResultCell.h"
#include "records/ResultColumn.h"

namespace QuarnLib::Bridge {

using QuarnLib::ResultCell;
using QuarnLib::ResultCells;
using QuarnLib::ResultColumn;

class ResultRow : public Platform::Record {
 public:
  // Zero-based position of the row in its page.
  int32_t Index = 0;
  // One cell per column.
  ResultCells Cells;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
