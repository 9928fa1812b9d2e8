// Small application-wide services that need nothing of the screens. The
// bridge protocol uses EncryptText for the password of connect commands.
#pragma once

#include <string>
#include <string_view>

namespace QuarnLib {

class AppUtil {
 public:
  // AES-128-CBC with PKCS7 padding of the UTF-8 text; key and initialisation
  // vector are the same 16 bytes made from the key text (its first 16
  // characters, zero-filled); Base64 result. An empty key means the build's
  // default cipher key. This is the toolkit's key-text cipher, which the
  // bridge decrypts with the same rule.
  static std::string EncryptText(std::string_view text, std::string_view key);
};

}  // namespace QuarnLib
