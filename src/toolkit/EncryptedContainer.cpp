/*
 * Seals a text under a password and opens it again. SealText fills a container's fields and ToText
 * joins them into one Base64 text; OpenText has the constructor cut that text up by position, so
 * both directions depend on the same field order and widths. DeriveKey makes two keys from the one
 * password, told apart by their salts: one encrypts, the other keys the HMAC. The HMAC covers the
 * plain text, so opening has to decrypt before it can check.
 */
#include "toolkit/EncryptedContainer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

#include "toolkit/AesCipher.h"
#include "toolkit/Base64.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/Utf8Text.h"

namespace QuarnLib::Toolkit {
namespace {

constexpr std::size_t SaltBytes = 8;
constexpr std::size_t IvBytes = 16;
constexpr std::size_t HmacBytes = 32;
constexpr std::uint8_t FormatVersion = 1;
constexpr std::uint8_t FormatOptions = 1;

// The next `count` bytes of the container from `at` (fewer at the end).
Bytes Take(const Bytes& bytes, std::size_t& at, std::size_t count) {
  // Both ends are clamped to the size, so a short container gives a shorter or empty field instead
  // of a read past the end. With 20 bytes in all, Iv starts at 18 and gets 2 bytes, and the fields
  // after it get none.
  const std::size_t begin = std::min(at, bytes.size());
  const std::size_t end = std::min(begin + count, bytes.size());
  at = end;
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(begin), bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

Bytes HmacSha256(ByteSpan key, ByteSpan data) {
  // Room for the longest digest OpenSSL has; the resize below cuts it to the length HMAC reports,
  // 32 for SHA-256.
  Bytes mac(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), mac.data(), &length) ==
      nullptr)
    throw CryptographicError("The HMAC could not be computed.");
  mac.resize(length);
  return mac;
}

void RequireBytes(ByteSpan bytes, const char* name) {
  if (bytes.empty()) throw ArgumentMissing(name);
}

}  // namespace

EncryptedContainer::EncryptedContainer() : Options{FormatOptions}, Version{FormatVersion} {}

EncryptedContainer::EncryptedContainer(std::string_view containerText) {
  const Bytes bytes = Base64::Decode(containerText);
  std::size_t at = 0;
  Version = Take(bytes, at, 1);
  Options = Take(bytes, at, 1);
  Salt = Take(bytes, at, SaltBytes);
  HmacSalt = Take(bytes, at, SaltBytes);
  Iv = Take(bytes, at, IvBytes);
  const std::size_t rest = bytes.size() - at;
  // The cipher text has no stored length: it is what lies between Iv and the last 32 bytes. A
  // 98-byte container has 64 bytes left after the 34 of the fixed fields, so 32 are cipher text
  // and 32 HMAC. With fewer than 32 left, CipherText stays empty, which DecryptString refuses.
  CipherText = Take(bytes, at, rest >= HmacBytes ? rest - HmacBytes : 0);
  Hmac = Take(bytes, at, HmacBytes);
}

std::string EncryptedContainer::ToText() const {
  Bytes bytes;
  // This order must match the Take calls of the parsing constructor, as nothing in the bytes marks
  // where a field begins.
  for (const Bytes* field : {&Version, &Options, &Salt, &HmacSalt, &Iv, &CipherText, &Hmac})
    bytes.insert(bytes.end(), field->begin(), field->end());
  return Base64::Encode(bytes);
}

std::string EncryptedContainer::SealText(std::string_view plainText, std::string_view password) {
  // The same converted text is encrypted and authenticated, so that the HMAC OpenText computes
  // over the decrypted text can match.
  const std::string plain = Utf8Text::MakeValid(plainText);
  EncryptedContainer container;
  container.Salt = NewSalt();
  container.HmacSalt = NewSalt();
  container.Iv = NewIv();
  const Bytes key = DeriveKey(password, container.Salt, KeyIterations, KeyLength);
  container.CipherText = EncryptString(plain, key, container.Iv);
  const Bytes hmacKey = DeriveKey(password, container.HmacSalt, KeyIterations, KeyLength);
  container.Hmac = HmacSha256(hmacKey, AsBytes(plain));
  return container.ToText();
}

std::string EncryptedContainer::OpenText(std::string_view containerText, std::string_view password) {
  const EncryptedContainer container(containerText);
  const Bytes key = DeriveKey(password, container.Salt, KeyIterations, KeyLength);
  std::string plain = DecryptString(container.CipherText, key, container.Iv);
  const Bytes hmacKey = DeriveKey(password, container.HmacSalt, KeyIterations, KeyLength);
  const Bytes expected = HmacSha256(hmacKey, AsBytes(plain));
  // The size is tested first because CRYPTO_memcmp reads 32 bytes from both sides. Its running
  // time does not depend on where the bytes differ.
  if (container.Hmac.size() != HmacBytes || CRYPTO_memcmp(expected.data(), container.Hmac.data(), HmacBytes) != 0) {
    // The decrypted text is wiped before the throw, so this buffer does not go back to the heap
    // with it.
    OPENSSL_cleanse(plain.data(), plain.size());
    throw CryptographicError("The container failed its integrity check: wrong password or damaged text.");
  }
  return plain;
}

Bytes EncryptedContainer::DeriveKey(std::string_view password, ByteSpan salt, int iterations, int length) {
  // Both must be positive before use; a negative length would turn into a huge buffer size in the
  // cast below.
  if (iterations <= 0) throw ArgumentOutOfRange("iterations");
  if (length <= 0) throw ArgumentOutOfRange("length");
  const std::string passwordBytes = Utf8Text::MakeValid(password);
  Bytes key(static_cast<std::size_t>(length));
  if (PKCS5_PBKDF2_HMAC(passwordBytes.data(), static_cast<int>(passwordBytes.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha1(), length, key.data()) != 1)
    throw CryptographicError("The key could not be derived from the password.");
  return key;
}

Bytes EncryptedContainer::NewIv() {
  Bytes iv(IvBytes);
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
    throw CryptographicError("The random source gave no bytes.");
  return iv;
}

Bytes EncryptedContainer::NewSalt() {
  // The first 8 of 16 fresh random bytes, so a failing random source throws here as it does for an
  // IV.
  Bytes salt = NewIv();
  salt.resize(SaltBytes);
  return salt;
}

Bytes EncryptedContainer::EncryptString(std::string_view plainText, ByteSpan key, ByteSpan iv) {
  RequireBytes(AsBytes(plainText), "plainText");
  RequireBytes(key, "key");
  RequireBytes(iv, "iv");
  const AesCipher cipher(Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
  return cipher.Encrypt(AsBytes(Utf8Text::MakeValid(plainText)));
}

std::string EncryptedContainer::DecryptString(ByteSpan cipherText, ByteSpan key, ByteSpan iv) {
  RequireBytes(cipherText, "cipherText");
  RequireBytes(key, "key");
  RequireBytes(iv, "iv");
  const AesCipher cipher(Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
  return Utf8Text::Decode(cipher.Decrypt(cipherText));
}

}  // namespace QuarnLib::Toolkit
