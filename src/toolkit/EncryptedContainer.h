#pragma once
// A text protected by a password, carried as one Base64 text. Sealing
// derives an encryption key and an HMAC key from the password (PBKDF2 with
// HMAC-SHA1, 10000 iterations, 32 bytes, fresh 8-byte salts), encrypts the
// UTF-8 text with AES-256-CBC and adds an HMAC-SHA256 of the text.
//
// Container bytes, in this order, with no separators:
//   Version (1) | Options (1) | Salt (8) | HmacSalt (8) | Iv (16) | CipherText | Hmac (32)

#include <string>
#include <string_view>

#include "toolkit/Bytes.h"

namespace QuarnLib::Toolkit {

class EncryptedContainer {
 public:
  static constexpr int KeyIterations = 10000;
  static constexpr int KeyLength = 32;

  Bytes CipherText;
  Bytes Hmac;
  Bytes HmacSalt;
  Bytes Iv;
  Bytes Options;
  Bytes Salt;
  Bytes Version;

  // Version [1] and Options [1], no other field.
  EncryptedContainer();
  // Parses a container text; Platform::FormatError when it is not Base64. A short
  // text fills the fields it reaches and leaves the others empty.
  explicit EncryptedContainer(std::string_view containerText);

  std::string ToText() const;

  static std::string SealText(std::string_view plainText, std::string_view password);
  // The plain text; CryptographicError for a wrong password or damaged
  // data (nothing of the decrypted text comes out then).
  static std::string OpenText(std::string_view containerText, std::string_view password);

  static Bytes DeriveKey(std::string_view password, ByteSpan salt, int iterations, int length);
  static Bytes NewIv();
  static Bytes NewSalt();
  // AES-CBC (PKCS7) of the text's UTF-8 bytes; ArgumentMissing for an
  // empty text, key or initialisation vector.
  static Bytes EncryptString(std::string_view plainText, ByteSpan key, ByteSpan iv);
  static std::string DecryptString(ByteSpan cipherText, ByteSpan key, ByteSpan iv);
};

}  // namespace QuarnLib::Toolkit
