#pragma once
// Digests and Base64 forms of texts. Texts become bytes as UTF-8.

#include <string>
#include <string_view>

namespace QuarnLib::Toolkit {

class TextHelpers {
 public:
  // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hex digits.
  static std::string Md5Hex(std::string_view text);
  // Base64 (standard alphabet, padded) of the text's UTF-8 bytes.
  static std::string ToBase64Text(std::string_view text);
  // The UTF-8 text of the decoded bytes; Platform::FormatError for a text that is
  // not Base64.
  static std::string FromBase64Text(std::string_view base64Text);
};

}  // namespace QuarnLib::Toolkit
