// Value templates: SQL text with named placeholders that a row fills later.
// A placeholder is "{NAME}" or "{NAME:FORMAT}". Inside it a backslash takes
// the next character literally, so any name (one holding '{', '}', ':' or
// '\') is written with EscapeName and read back whole. Outside placeholders
// "{{" and "}}" stand for literal braces (Literal writes them).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QuarnLib {

class ValueTemplate {
 public:
  struct Placeholder {
    std::string Name;
    std::string Format;
    bool operator==(const Placeholder&) const = default;
  };
  // The filler's answer for one placeholder: the finished SQL text of the value
  // (quoting and escaping are the filler's).
  using Filler = std::function<std::string(const Placeholder&)>;

  // A name or format with '\', '{', '}' and ':' escaped.
  static std::string EscapeName(const std::string& name);
  static std::string MakePlaceholder(const std::string& name, const std::string& format = {});
  // Literal text with its braces doubled.
  static std::string Literal(const std::string& text);

  // The placeholders in order. FormatError for a malformed template.
  static std::vector<Placeholder> Placeholders(const std::string& text);
  // The template with each placeholder replaced by the filler's text.
  static std::string Fill(const std::string& text, const Filler& filler);
};

}  // namespace QuarnLib
