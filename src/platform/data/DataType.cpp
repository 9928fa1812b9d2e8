/*
 * Answers a type's code and name from one constant table indexed by the type id, so its rows must
 * keep the order of the Id enumerators.
 */
#include "platform/data/DataType.h"

#include "platform/Errors.h"

namespace Platform {

namespace {
struct TypeInfo {
  TypeCode Code;
  const char* Name;
};
// Indexed by DataType::Id.
constexpr TypeInfo Types[] = {
    {TypeCode::String, "String"},   {TypeCode::Boolean, "Boolean"},   {TypeCode::SByte, "SByte"},
    {TypeCode::Byte, "Byte"},       {TypeCode::Int16, "Int16"},       {TypeCode::UInt16, "UInt16"},
    {TypeCode::Int32, "Int32"},     {TypeCode::UInt32, "UInt32"},     {TypeCode::Int64, "Int64"},
    {TypeCode::UInt64, "UInt64"},   {TypeCode::Single, "Single"},     {TypeCode::Double, "Double"},
    {TypeCode::Decimal, "Decimal"}, {TypeCode::DateTime, "DateTime"}, {TypeCode::Object, "Byte[]"},
};
}  // namespace

DataType DataType::Nullable(DataType inner) {
  // A single flag records the wrapping, so wrappers cannot nest.
  if (inner.nullable_ || inner.id_ == Id::String || inner.id_ == Id::Bytes) {
    throw ArgumentError("only a value type can be made nullable, not " + inner.Name());
  }
  return DataType(inner.id_, true);
}

// Every wrapper classifies as Object: Int32 gives 9, but Nullable<Int32> gives 1, outside the
// numeric codes.
TypeCode DataType::Code() const {
  return nullable_ ? TypeCode::Object : Types[static_cast<int>(id_)].Code;
}

std::string DataType::Name() const {
  const std::string name = Types[static_cast<int>(id_)].Name;
  return nullable_ ? "Nullable<" + name + ">" : name;
}

}  // namespace Platform
