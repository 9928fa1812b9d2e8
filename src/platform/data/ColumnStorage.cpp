/*
 * Keeps a column's cells in typed arrays and converts values on their way in and out. The data
 * type picks a storage kind, and the kind decides which arrays carry the cells; the null flags run
 * beside them and define the row count. Set converts a value and checks its range before storing
 * it, while Get and AppendText rebuild it from the arrays. Grow, Truncate and AppendRows keep the
 * used arrays as long as the null flags, because one row index addresses them all.
 */
#include "platform/data/ColumnStorage.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "platform/Errors.h"
#include "platform/data/DateText.h"

namespace Platform::Detail {

namespace {

// Min is signed and Max unsigned so that one pair can express both INT64_MIN and UINT64_MAX.
struct Range {
  int64_t Min;
  uint64_t Max;
};

Range IntegerRange(TypeCode code) {
  switch (code) {
    case TypeCode::SByte: return {INT8_MIN, INT8_MAX};
    case TypeCode::Byte: return {0, UINT8_MAX};
    case TypeCode::Int16: return {INT16_MIN, INT16_MAX};
    case TypeCode::UInt16: return {0, UINT16_MAX};
    case TypeCode::Int32: return {INT32_MIN, INT32_MAX};
    case TypeCode::UInt32: return {0, UINT32_MAX};
    case TypeCode::UInt64: return {0, UINT64_MAX};
    // Int64 is served here.
    default: return {INT64_MIN, INT64_MAX};
  }
}

[[noreturn]] void DoesNotFit(const CellValue& value, DataType type, const std::string& columnName) {
  throw ArgumentError(fmt::format("a {} value does not fit column '{}' of type {}", CellKindName(value), columnName,
                                  type.Name()));
}

template <class N>
bool ParseNumber(const std::string& text, N& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts no leading plus, so it is skipped; a lone "+" then leaves nothing to read
  // and fails below.
  if (begin != end && *begin == '+') ++begin;
  const auto result = std::from_chars(begin, end, out);
  // The whole text must be used up: "12abc" and "12 " are refused although 12 was read.
  return result.ec == std::errc() && result.ptr == end && begin != end;
}

// Reads the value as an integer within the column's range; false when it is
// no integer or out of range.
bool ToInteger(const CellValue& value, Range range, bool isUnsigned, int64_t& out) {
  if (const auto* s = std::get_if<int64_t>(&value)) {
    // The sign is tested before the cast, since a negative number cast to unsigned would look
    // larger than Max.
    if (*s < range.Min || (*s > 0 && static_cast<uint64_t>(*s) > range.Max)) return false;
    out = *s;
    return true;
  }
  if (const auto* u = std::get_if<uint64_t>(&value)) {
    if (*u > range.Max) return false;
    // Values above INT64_MAX keep their bit pattern: 18446744073709551615 is stored as -1, and Get
    // casts it back.
    out = static_cast<int64_t>(*u);
    return true;
  }
  if (const auto* d = std::get_if<double>(&value)) {
    // Exact integral doubles only: a fraction would be lost silently.
    if (!std::isfinite(*d) || std::trunc(*d) != *d) return false;
    if (*d < 0) {
      // For an unsigned column Min is 0, so every negative double is refused here.
      if (*d < static_cast<double>(range.Min)) return false;
      out = static_cast<int64_t>(*d);
      return true;
    }
    // The test against 2 to the power of 64 must come first, because casting a double that large
    // to uint64_t is undefined.
    if (*d >= 18446744073709551616.0 || static_cast<uint64_t>(*d) > range.Max) return false;
    out = static_cast<int64_t>(static_cast<uint64_t>(*d));
    return true;
  }
  if (const auto* t = std::get_if<std::string>(&value)) {
    if (isUnsigned) {
      uint64_t parsed = 0;
      // The parsed number goes through this function again for the range check: "300" parses, but
      // does not fit a Byte column. A text such as "1.0" fails earlier, at the point.
      return ParseNumber(*t, parsed) && ToInteger(CellValue(parsed), range, true, out);
    }
    int64_t parsed = 0;
    return ParseNumber(*t, parsed) && ToInteger(CellValue(parsed), range, false, out);
  }
  return false;
}

bool ToReal(const CellValue& value, double& out) {
  // The comma expression stores the converted number and then returns true.
  if (const auto* s = std::get_if<int64_t>(&value)) return out = static_cast<double>(*s), true;
  if (const auto* u = std::get_if<uint64_t>(&value)) return out = static_cast<double>(*u), true;
  if (const auto* d = std::get_if<double>(&value)) return out = *d, true;
  if (const auto* t = std::get_if<std::string>(&value)) return ParseNumber(*t, out);
  return false;
}

}  // namespace

StorageKind StorageKindOf(DataType type) {
  switch (type.Underlying().Code()) {
    case TypeCode::Boolean: return StorageKind::Boolean;
    case TypeCode::Byte:
    case TypeCode::UInt16:
    case TypeCode::UInt32:
    case TypeCode::UInt64: return StorageKind::Unsigned;
    case TypeCode::SByte:
    case TypeCode::Int16:
    case TypeCode::Int32:
    case TypeCode::Int64: return StorageKind::Signed;
    case TypeCode::Single:
    case TypeCode::Double:
    case TypeCode::Decimal: return StorageKind::Real;
    case TypeCode::DateTime: return StorageKind::Date;
    case TypeCode::String: return StorageKind::Text;
    default: return StorageKind::Binary;
  }
}

ColumnStorage::ColumnStorage(DataType type) : Type(type), Kind(StorageKindOf(type)) {}

void ColumnStorage::Grow(std::size_t count) {
  const std::size_t size = Nulls.size() + count;
  // New cells start as null, and the arrays this kind uses grow with the flags, holding 0 or empty
  // text as placeholders.
  Nulls.resize(size, 1);
  switch (Kind) {
    case StorageKind::Real:
      Reals.resize(size);
      if (KeepsExactText()) Texts.resize(size);
      break;
    case StorageKind::Text:
    case StorageKind::Binary: Texts.resize(size); break;
    default: Integers.resize(size); break;
  }
}

void ColumnStorage::Truncate(std::size_t size) {
  Nulls.resize(size);
  // Arrays the kind does not use are empty; the size test stops resize from filling them.
  if (Integers.size() > size) Integers.resize(size);
  if (Reals.size() > size) Reals.resize(size);
  if (Texts.size() > size) Texts.resize(size);
}

// Rows may repeat or come in a different order, as each index in `rows` is copied on its own. Null
// cells bring their placeholders along.
void ColumnStorage::AppendRows(const ColumnStorage& source, const uint32_t* rows, std::size_t count) {
  const std::size_t start = Nulls.size();
  Grow(count);
  for (std::size_t i = 0; i < count; ++i) Nulls[start + i] = source.Nulls[rows[i]];
  switch (Kind) {
    case StorageKind::Real:
      for (std::size_t i = 0; i < count; ++i) Reals[start + i] = source.Reals[rows[i]];
      // A Double source has the same storage kind but keeps no texts. The new cells then retain
      // the empty texts from Grow, and Get answers with the double.
      if (KeepsExactText() && source.Texts.size() == source.Reals.size())
        for (std::size_t i = 0; i < count; ++i) Texts[start + i] = source.Texts[rows[i]];
      break;
    case StorageKind::Text:
    case StorageKind::Binary:
      for (std::size_t i = 0; i < count; ++i) Texts[start + i] = source.Texts[rows[i]];
      break;
    default:
      for (std::size_t i = 0; i < count; ++i) Integers[start + i] = source.Integers[rows[i]];
      break;
  }
}

CellValue ColumnStorage::Get(std::size_t row) const {
  if (Nulls[row]) return std::monostate{};
  switch (Kind) {
    case StorageKind::Boolean: return Integers[row] != 0;
    case StorageKind::Signed: return Integers[row];
    case StorageKind::Unsigned: return static_cast<uint64_t>(Integers[row]);
    case StorageKind::Real:
      // An empty text means the cell was set from a number, so the double is the value.
      if (KeepsExactText() && !Texts[row].empty()) return Texts[row];
      return Reals[row];
    case StorageKind::Text: return Texts[row];
    case StorageKind::Date:
      // These dates are stored as reserved tick values, so the lookup has to come before the ticks
      // are read as a DateTime.
      if (const auto* special = FindSpecialDate(Integers[row])) return std::string(special->Text);
      return DateTime::FromTicks(Integers[row]);
    case StorageKind::Binary: return Bytes(Texts[row].begin(), Texts[row].end());
  }
  return std::monostate{};
}

void ColumnStorage::Set(std::size_t row, const CellValue& value, const std::string& columnName) {
  // Setting null also resets the value beneath the flag, so no old content stays behind in the
  // arrays.
  if (Platform::IsNull(value)) {
    Nulls[row] = 1;
    switch (Kind) {
      case StorageKind::Text:
      case StorageKind::Binary: Texts[row].clear(); break;
      case StorageKind::Real:
        Reals[row] = 0;
        if (KeepsExactText()) Texts[row].clear();
        break;
      default: Integers[row] = 0; break;
    }
    return;
  }
  // In each case the conversion is checked before the cell is written. A value that does not fit
  // therefore throws with the old value and its null flag still in place.
  switch (Kind) {
    case StorageKind::Boolean: {
      if (const auto* b = std::get_if<bool>(&value)) {
        Integers[row] = *b;
      } else if (const auto* t = std::get_if<std::string>(&value); t && (*t == "True" || *t == "true")) {
        Integers[row] = 1;
      } else if (t && (*t == "False" || *t == "false")) {
        Integers[row] = 0;
      } else {
        DoesNotFit(value, Type, columnName);
      }
      break;
    }
    case StorageKind::Signed:
    case StorageKind::Unsigned: {
      int64_t integer = 0;
      const auto code = Type.Underlying().Code();
      if (!ToInteger(value, IntegerRange(code), Kind == StorageKind::Unsigned, integer)) {
        DoesNotFit(value, Type, columnName);
      }
      Integers[row] = integer;
      break;
    }
    case StorageKind::Real: {
      double real = 0;
      if (!ToReal(value, real)) DoesNotFit(value, Type, columnName);
      // The double takes the value rounded to float, so 3.14 is held as about 3.1400001 for
      // filters and sorts, whichever kind of value it came from.
      if (Type.Underlying().Code() == TypeCode::Single) real = static_cast<float>(real);
      Reals[row] = real;
      if (KeepsExactText()) {
        // A number read from a text keeps the text; a number as such has no other.
        const auto* text = std::get_if<std::string>(&value);
        // Clearing the text for a plain number matters: a text left from an earlier Set would win
        // over the new double in Get.
        Texts[row] = text ? *text : std::string();
      }
      break;
    }
    // A text column takes any kind of value, in its text form: the integer 5 becomes "5".
    case StorageKind::Text: Texts[row] = TextForm(value); break;
    case StorageKind::Date: {
      if (const auto* d = std::get_if<DateTime>(&value)) {
        Integers[row] = d->Ticks();
      } else if (const auto* t = std::get_if<std::string>(&value)) {
        // The special words are tried first, because they name no calendar day for the date parser
        // to return.
        if (const auto* special = FindSpecialDate(*t)) {
          Integers[row] = special->Ticks;
        } else {
          const auto parsed = TryParseDateText(*t);
          if (!parsed) DoesNotFit(value, Type, columnName);
          Integers[row] = parsed->Ticks();
        }
      } else {
        DoesNotFit(value, Type, columnName);
      }
      break;
    }
    case StorageKind::Binary: {
      const auto* b = std::get_if<Bytes>(&value);
      if (!b) DoesNotFit(value, Type, columnName);
      Texts[row].assign(b->begin(), b->end());
      break;
    }
  }
  // The flag is cleared last, once the value is stored.
  Nulls[row] = 0;
}

// Text, booleans and integers are written straight from the arrays, without building a CellValue.
// The other kinds go through Get, so exact number texts and special dates come out as they do
// there. The boolean words must match those of AppendTextForm.
void ColumnStorage::AppendText(std::size_t row, std::string& out) const {
  switch (Kind) {
    case StorageKind::Text: out += Texts[row]; break;
    case StorageKind::Boolean: out += Integers[row] ? "True" : "False"; break;
    case StorageKind::Signed: {
      char buffer[24];
      out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, Integers[row]).ptr);
      break;
    }
    case StorageKind::Unsigned: {
      char buffer[24];
      out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(Integers[row])).ptr);
      break;
    }
    default: AppendTextForm(Get(row), out); break;
  }
}

}  // namespace Platform::Detail
