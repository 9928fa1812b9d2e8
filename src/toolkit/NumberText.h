// Numbers typed by the user, read the same way everywhere and never by the
// process locale: white space around, one optional sign ("+" or "-"), then
// digits (and, for decimals, one point and an exponent as C writes them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuarnLib {

class NumberText {
 public:
  // NaN, Infinity or -Infinity, the words in which NaN and the infinities
  // of a real or numeric column travel (as a server that has them writes
  // them): a number, but no decimal.
  static bool IsNonFiniteWord(std::string_view text);
  // A whole number in 64 bits; none for anything else (the empty text, a
  // lone sign, a letter, a fraction, a number out of range).
  static std::optional<std::int64_t> ReadWhole(std::string_view text);
  // A finite decimal number; none for anything else.
  static std::optional<double> ReadDecimal(std::string_view text);
  // A C-locale decimal as it stands (no white space): an optional sign,
  // digits with at most one '.', at least one digit, and an optional
  // exponent (e or E, optional sign, digits). No thousands marks, comma
  // separators, hex or words.
  static bool IsDecimalText(std::string_view text);
  // A whole number as it stands, of any length: an optional sign and digits,
  // nothing else (no point, no exponent).
  static bool IsWholeText(std::string_view text);
  // A bit string as it stands: at least one digit, each 0 or 1, nothing
  // else (no sign, no white space, no b'...' around it).
  static bool IsBitsText(std::string_view text);
  // A decimal text (as IsDecimalText) written without an exponent, exactly:
  // the digits moved by the exponent with string arithmetic, never through
  // a double ("-1.25e-3" is "-0.00125", "1E10" is "10000000000"). A leading
  // "+" is dropped, leading zeros of the whole part too, the digits after
  // the point are kept as written. None for a text that is no decimal, or
  // whose exponent is beyond MostPlainExponent either way (a text of
  // millions of digits).
  static std::optional<std::string> PlainDecimal(std::string_view text);
  static constexpr int MostPlainExponent = 1000;
};

}  // namespace QuarnLib
