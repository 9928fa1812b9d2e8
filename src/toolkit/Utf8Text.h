#pragma once
// UTF-8 rules for texts that become bytes and bytes that become texts.
// Texts are UTF-8 inside; what comes back from a decoder (Base64, a cipher
// with a wrong key) may not be, and an invalid sequence would later break
// JSON writing. Both directions therefore go through MakeValid, which
// replaces every maximal invalid subpart by U+FFFD as the platform's UTF-8
// decoders do. No library of the stack offers this without pulling in glib.

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/Bytes.h"

namespace QuarnLib::Toolkit {

class Utf8Text {
 public:
  // The text unchanged when it is valid UTF-8, else with every maximal
  // invalid subpart replaced by U+FFFD.
  static std::string MakeValid(std::string_view text);
  // The bytes decoded as UTF-8 (MakeValid of the bytes).
  static std::string Decode(ByteSpan bytes);
  static bool IsValid(std::string_view text);
  // The first `count` code points of a valid UTF-8 text (the whole text when
  // it is shorter).
  static std::string_view Prefix(std::string_view validText, std::size_t count);
  // The number of code points of a valid UTF-8 text (what a grid column
  // counts as characters).
  static std::size_t CodePoints(std::string_view validText);
};

}  // namespace QuarnLib::Toolkit
