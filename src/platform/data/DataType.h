// The data type of an in-memory table column, with the type codes by which
// callers classify it. A nullable wrapper of a value type exists for
// classification only: every column holds nulls anyway.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

// Type codes; the numbers order the numeric codes (5 to 15) contiguously.
enum class TypeCode : uint8_t {
  Object = 1,  // byte arrays and nullable wrappers
  Boolean = 3,
  SByte = 5,
  Byte = 6,
  Int16 = 7,
  UInt16 = 8,
  Int32 = 9,
  UInt32 = 10,
  Int64 = 11,
  UInt64 = 12,
  Single = 13,
  Double = 14,
  Decimal = 15,
  DateTime = 16,
  String = 18,
};

class DataType {
 public:
  // The default type of a column: String.
  constexpr DataType() = default;

  static constexpr DataType String() { return DataType(Id::String); }
  static constexpr DataType Boolean() { return DataType(Id::Boolean); }
  static constexpr DataType SByte() { return DataType(Id::SByte); }
  static constexpr DataType Byte() { return DataType(Id::Byte); }
  static constexpr DataType Int16() { return DataType(Id::Int16); }
  static constexpr DataType UInt16() { return DataType(Id::UInt16); }
  static constexpr DataType Int32() { return DataType(Id::Int32); }
  static constexpr DataType UInt32() { return DataType(Id::UInt32); }
  static constexpr DataType Int64() { return DataType(Id::Int64); }
  static constexpr DataType UInt64() { return DataType(Id::UInt64); }
  static constexpr DataType Single() { return DataType(Id::Single); }
  static constexpr DataType Double() { return DataType(Id::Double); }
  static constexpr DataType Decimal() { return DataType(Id::Decimal); }
  static constexpr DataType DateTime() { return DataType(Id::DateTime); }
  static constexpr DataType Bytes() { return DataType(Id::Bytes); }
  // The nullable wrapper of a value type; ArgumentError for String, Bytes or
  // a wrapper.
  static DataType Nullable(DataType inner);

  TypeCode Code() const;
  bool IsNullableWrapper() const { return nullable_; }
  // The wrapped type of a nullable wrapper; the type itself otherwise.
  DataType Underlying() const { return DataType(id_); }
  // "String", "Int32", "Byte[]", "Nullable<Int32>".
  std::string Name() const;

  constexpr bool operator==(const DataType&) const = default;

 private:
  enum class Id : uint8_t {
    String, Boolean, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, Decimal,
    DateTime, Bytes,
  };
  constexpr explicit DataType(Id id, bool nullable = false) : id_(id), nullable_(nullable) {}

  Id id_ = Id::String;
  bool nullable_ = false;
};

}  // namespace Platform
