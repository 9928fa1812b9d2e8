/*
 * Takes a text to UTF-8 bytes and gives them as an MD5 hex digest or as Base64; the way back
 * decodes Base64 and reads the bytes as UTF-8.
 */
#include "toolkit/TextHelpers.h"

#include <openssl/evp.h>

#include "toolkit/Base64.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/Utf8Text.h"

namespace QuarnLib::Toolkit {

std::string TextHelpers::Md5Hex(std::string_view text) {
  const std::string bytes = Utf8Text::MakeValid(text);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
    throw CryptographicError("The MD5 digest could not be computed.");
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  // Two digits for each digest byte: MD5's 16 bytes give 32 characters.
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3A is written as "3", then "a".
    hex.push_back(Digits[digest[i] >> 4]);
    hex.push_back(Digits[digest[i] & 0x0F]);
  }
  return hex;
}

std::string TextHelpers::ToBase64Text(std::string_view text) {
  return Base64::Encode(AsBytes(Utf8Text::MakeValid(text)));
}

std::string TextHelpers::FromBase64Text(std::string_view base64Text) {
  return Utf8Text::Decode(Base64::Decode(base64Text));
}

}  // namespace QuarnLib::Toolkit
