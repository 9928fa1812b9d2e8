// One cell of a result row: the value, and the Index of the column it belongs to.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib {

class ResultCell : public Platform::Record {
 public:
  ResultCell() = default;
  ResultCell(int32_t columnIndex, Platform::Value value) : ColumnIndex(columnIndex), Value(std::move(value)) {}

  // Index of the column this cell belongs to.
  int32_t ColumnIndex = 0;
  // The value as the bridge's table held it; null for a database null.
  Platform::Value Value;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
