#pragma once
// Text encryption under a key text, with two cipher constructions (AES-128,
// CBC, PKCS7, Base64 cipher text):
// - the key-text cipher: key = the first 16 UTF-8 bytes of the key text (of
//   its first 16 characters), zero-filled to 16 bytes; the same 16 bytes are
//   the initialisation vector. The bridge decrypts connect passwords with
//   this rule, so it is part of the exchanged format.
// - the derived-key cipher: key = the key text's UTF-8 bytes repeated or cut
//   to 16 bytes; the initialisation vector is 16 zero bytes.
// An absent or empty key means the build's default cipher key. Every
// operation is stateless and safe from any thread.

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/AesCipher.h"
#include "toolkit/Bytes.h"

namespace QuarnLib::Toolkit {

class CryptoHelpers {
 public:
  // The key registry: a lookup by text that answers an object, or an empty
  // std::any for nothing.
  using KeyLookup = std::function<std::any(const std::string&)>;

  // A key K counts as registered when the registry holds K + RegistrationSuffix;
  // K + AliasSuffix may hold the text of another key that K stands for.
  static constexpr std::string_view RegistrationSuffix = "#cipher-key";
  static constexpr std::string_view AliasSuffix = "#cipher-key-alias";
  // Characters of a key text that the ciphers use.
  static constexpr std::size_t KeyPrefixLength = 16;

  // The key-text cipher. This is the one implementation of the connect-password
  // encryption: the app's text encryption for the bridge calls it.
  static std::string EncryptWithKey(std::string_view plainText, std::string_view key = {});
  static std::string DecryptWithKey(std::string_view cipherText, std::string_view key = {});
  // The retry of Decrypt; behaves as DecryptWithKey.
  static std::string DecryptWithKeyFallback(std::string_view cipherText, std::string_view key = {});

  static std::string EncryptWithDerivedKey(std::string_view plainText, std::string_view key = {});
  static std::string DecryptWithDerivedKey(std::string_view cipherText, std::string_view key = {});
  // The derived-key cipher under the first 16 characters of the key.
  static std::string EncryptWithKeyPrefix(std::string_view plainText, std::string_view key = {});
  static std::string DecryptWithKeyPrefix(std::string_view cipherText, std::string_view key = {});

  // The derived-key cipher (key prefix) for a key registered directly, else
  // the key-text cipher (key prefix).
  static std::string Encrypt(std::string_view plainText, std::string_view key = {});
  static std::string Encrypt(std::string_view plainText, std::string_view key, const KeyLookup& registry);
  // The derived-key cipher (key prefix) for a registered key (aliases
  // followed), else the key-text cipher; when that fails, one retry with the
  // key-text cipher, whose failure reaches the caller.
  static std::string Decrypt(std::string_view cipherText, std::string_view key = {});
  static std::string Decrypt(std::string_view cipherText, std::string_view key, const KeyLookup& registry);

  // Whether the key is registered, directly or through a chain of aliases;
  // a chain that comes back to a key already visited answers false.
  static bool IsRegisteredKey(std::string_view key);
  static bool IsRegisteredKey(std::string_view key, const KeyLookup& registry);

  // An AES-128 cipher of the derived-key construction: zero vector, key
  // FitKey(keyBytes).
  static AesCipher CreateCipher(ByteSpan keyBytes);
  // The key bytes repeated or cut to the cipher's smallest legal key size;
  // Platform::DivideByZero for no key bytes (the public operations never
  // pass none: an empty key means the default key).
  static Bytes FitKey(ByteSpan keyBytes, const AesCipher& cipher);

  static std::string Md5Hex(std::string_view text);

  // Installs the key registry used by the operations without a registry
  // argument. Nothing installs one at start-up: until a caller does, no key
  // is registered and those operations find none.
  static void SetKeyLookup(KeyLookup registry);
};

}  // namespace QuarnLib::Toolkit
