/*
 * Parses value templates in one pass and fills them. Walk is the single reader: it hands literal
 * characters and parsed placeholders to two callbacks, and Placeholders and Fill differ only in
 * what those callbacks collect. EscapeName, MakePlaceholder and Literal are the writing side and
 * apply the escapes that Walk undoes. Malformed text throws from within the walk, so a caller gets
 * either a complete result or a FormatError.
 */
#include "model/validation/ValueTemplate.h"

#include "platform/Errors.h"

namespace QuarnLib {

namespace {

[[noreturn]] void Malformed(const char* reason) {
  throw Platform::FormatError(std::string("malformed value template: ") + reason);
}

// Reads an escaped part of a placeholder from `i` up to an unescaped
// character of `stops`; leaves `i` on that character.
std::string ReadPart(const std::string& text, size_t& i, const char* stops) {
  std::string part;
  while (i < text.size()) {
    char c = text[i];
    // The escape is handled before the stops are checked, so an escaped stop stays part of the
    // text: with the stops ":}", reading a\:b:F} yields "a:b" and leaves `i` on the second colon.
    if (c == '\\') {
      if (i + 1 >= text.size()) Malformed("a backslash ends the text");
      part += text[i + 1];
      i += 2;
      continue;
    }
    for (const char* s = stops; *s; ++s)
      if (c == *s) return part;
    if (c == '{') Malformed("an unescaped '{' inside a placeholder");
    part += c;
    ++i;
  }
  Malformed("a placeholder is not closed");
}

// Walks the template: literal text goes to `literal`, placeholders to `placeholder`.
template <class OnLiteral, class OnPlaceholder>
void Walk(const std::string& text, OnLiteral literal, OnPlaceholder placeholder) {
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        literal('}');
        i += 2;
        continue;
      }
      Malformed("a single '}' outside a placeholder");
    }
    if (c != '{') {
      literal(c);
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      literal('{');
      i += 2;
      continue;
    }
    ++i;
    ValueTemplate::Placeholder p;
    p.Name = ReadPart(text, i, ":}");
    // ReadPart returns only on a stop character and throws otherwise, so text[i] is in range here.
    if (text[i] == ':') {
      ++i;
      p.Format = ReadPart(text, i, "}");
    }
    ++i;
    // Both "{}" and "{:F}" end here, while an empty format as in "{A:}" is accepted and reads the
    // same as no format.
    if (p.Name.empty()) Malformed("a placeholder without a name");
    placeholder(p);
  }
}

}  // namespace

std::string ValueTemplate::EscapeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '\\' || c == '{' || c == '}' || c == ':') out += '\\';
    out += c;
  }
  return out;
}

std::string ValueTemplate::MakePlaceholder(const std::string& name, const std::string& format) {
  // Built by append: g++ 12 misreads "literal" + a temporary string as an
  // overlapping copy (-Wrestrict) once inlined.
  std::string placeholder("{");
  placeholder.append(EscapeName(name));
  if (!format.empty()) placeholder.append(":").append(EscapeName(format));
  return placeholder.append("}");
}

std::string ValueTemplate::Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '{' || c == '}') out += c;
    out += c;
  }
  return out;
}

std::vector<ValueTemplate::Placeholder> ValueTemplate::Placeholders(const std::string& text) {
  std::vector<Placeholder> found;
  Walk(text, [](char) {}, [&](const Placeholder& p) { found.push_back(p); });
  return found;
}

std::string ValueTemplate::Fill(const std::string& text, const Filler& filler) {
  std::string out;
  // The filler runs during the walk, so it has already been called for the placeholders before a
  // malformed spot when Walk throws.
  Walk(text, [&](char c) { out += c; }, [&](const Placeholder& p) { out += filler(p); });
  return out;
}

}  // namespace QuarnLib
