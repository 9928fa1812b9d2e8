#pragma once
// Standard Base64 (RFC 4648 section 4, with padding) over OpenSSL.

#include <string>
#include <string_view>

#include "toolkit/Bytes.h"

namespace QuarnLib::Toolkit {

class Base64 {
 public:
  static std::string Encode(ByteSpan bytes);
  // Decodes a padded Base64 text. A length that is not a multiple of four, a
  // character outside the alphabet or a pad character before the end fails
  // with Platform::FormatError.
  static Bytes Decode(std::string_view text);
};

}  // namespace QuarnLib::Toolkit
