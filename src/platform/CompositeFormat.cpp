/*
 * Expands a format text in one pass from left to right, copying plain characters, folding doubled
 * braces and putting in each placeholder's argument. The position i is shared with ParseNumber,
 * which moves it past the digits it reads. A malformed part throws at once, so no partly built
 * text is returned.
 */
#include "platform/CompositeFormat.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"

namespace Platform {

namespace {

std::string ArgumentText(const Value& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Numbers, and also arrays and objects, come out as compact JSON.
  return value.dump();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Malformed(const std::string& format) {
  throw FormatError("the format text has a malformed placeholder: " + format);
}

// Parses digits at `i` (at least one) into a number below one million.
int ParseNumber(const std::string& format, size_t& i) {
  if (i >= format.size() || !IsDigit(format[i])) Malformed(format);
  int number = 0;
  while (i < format.size() && IsDigit(format[i])) {
    number = number * 10 + (format[i++] - '0');
    // Tested after each digit, so the int cannot overflow: 999999 passes, 1000000 throws.
    if (number >= 1000000) Malformed(format);
  }
  return number;
}

}  // namespace

std::string FormatComposite(const std::string& format, const std::vector<Value>& arguments) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Malformed(format);
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    const int index = ParseNumber(format, i);
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      // Blanks are not skipped: "{0,-8}" parses, "{0, 8}" is malformed.
      bool negative = i < format.size() && format[i] == '-';
      if (negative) ++i;
      alignment = ParseNumber(format, i) * (negative ? -1 : 1);
    }
    if (i < format.size() && format[i] == ':') {
      while (i < format.size() && format[i] != '}') {
        if (format[i] == '{') Malformed(format);
        ++i;
      }
    }
    if (i >= format.size() || format[i] != '}') Malformed(format);
    ++i;
    if (static_cast<size_t>(index) >= arguments.size())
      throw FormatError("the format text names argument " + std::to_string(index) + " of " +
                        std::to_string(arguments.size()));
    std::string text = ArgumentText(arguments[static_cast<size_t>(index)]);
    // The width counts bytes. "ab" gets three spaces in front for alignment 5 and three behind for
    // -5; a text already that long is not cut.
    const size_t width = static_cast<size_t>(std::abs(alignment));
    if (text.size() < width) {
      if (alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace Platform
