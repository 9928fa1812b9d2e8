/*
 * Turns a cell value into text, into a JSON value or into the name of its kind, depending on which
 * alternative the variant holds. AppendTextForm does the text work and TextForm wraps it with a
 * new string. ToWireValue falls back on TextForm for bytes and non-finite doubles, so both forms
 * spell those alike.
 */
#include "platform/data/CellValue.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/DateText.h"

namespace Platform {

namespace {

void AppendDouble(double value, std::string& out) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
  } else {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so the buffer suffices.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }
}

template <class Int>
void AppendInteger(Int value, std::string& out) {
  // The longest 64-bit integers take 20 characters, sign included.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// "0x" and two upper-case hex digits a byte: the form the servers' own
// tools show and MySQL reads back as a literal.
void AppendHex(const Bytes& bytes, std::string& out) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  out.reserve(out.size() + 2 + 2 * bytes.size());
  out += "0x";
  for (uint8_t byte : bytes) {
    // The high half comes first: byte 0x1F gives "1F". An empty byte list leaves just "0x".
    out += Digits[byte >> 4];
    out += Digits[byte & 0x0F];
  }
}

}  // namespace

void AppendTextForm(const CellValue& value, std::string& out) {
  // The null marker matches none of the branches, so it appends nothing.
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          out += v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
          AppendInteger(v, out);
        } else if constexpr (std::is_same_v<T, double>) {
          AppendDouble(v, out);
        } else if constexpr (std::is_same_v<T, std::string>) {
          out += v;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          out += DateTextForm(v);
        } else if constexpr (std::is_same_v<T, Bytes>) {
          AppendHex(v, out);
        }
      },
      value);
}

std::string TextForm(const CellValue& value) {
  std::string out;
  AppendTextForm(value, out);
  return out;
}

Value ToWireValue(const CellValue& value) {
  return std::visit(
      [](const auto& v) -> Value {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return v.ToIsoText();
        } else if constexpr (std::is_same_v<T, Bytes>) {
          // The bare bytes are wrapped in a CellValue again for this call.
          return TextForm(v);
        } else if constexpr (std::is_same_v<T, double>) {
          // JSON has no NaN or infinity: they travel as their words, as the
          // text of a number does.
          if (!std::isfinite(v)) return TextForm(v);
          return v;
        } else {
          return v;
        }
      },
      value);
}

const char* CellKindName(const CellValue& value) {
  // The variant's index picks the name, so this list must follow the order of the alternatives in
  // CellValue; int64_t and uint64_t share "integer".
  static constexpr const char* Names[] = {"null", "boolean", "integer", "integer", "number", "text", "date", "bytes"};
  return Names[value.index()];
}

}  // namespace Platform
