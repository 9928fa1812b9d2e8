/*
 * Seals short texts with AES-256-GCM for storage and opens them again. Protect writes nonce,
 * ciphertext and tag into one buffer and encodes it behind the marker; Unprotect checks the
 * marker, decodes, and splits the buffer by the same fixed lengths. Both use the key held by the
 * object, which is wiped on destruction. Failures while sealing throw, whereas a marked text that
 * cannot be opened gives an empty optional.
 */
#include "model/store/SecretProtector.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/Errors.h"
#include "toolkit/Base64.h"

namespace QuarnLib {

namespace {

// These two lengths define the stored layout; changing either makes values already stored
// unreadable.
constexpr int NonceLength = 12;
constexpr int TagLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context on every path, including the early returns and exceptions
// of the callers.
CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw Platform::Error("cannot create a cipher context");
  return context;
}

}  // namespace

SecretProtector::SecretProtector(Platform::KeyBytes key) : key_(std::move(key)) {
  if (key_.size() != KeyLength) throw Platform::ArgumentError("the protection key must be 32 bytes long");
}

SecretProtector SecretProtector::FromKeyStore(Platform::KeyStore& store) {
  return SecretProtector(store.GetOrCreate(KeyName, KeyLength));
}

SecretProtector::~SecretProtector() {
  // OPENSSL_cleanse is used because the compiler may drop a plain memset on memory about to be
  // freed. A key that was moved away leaves nothing to wipe.
  if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

std::string SecretProtector::Protect(const std::string& text) const {
  if (text.empty()) return text;
  // GCM keeps the text's length, so 5 bytes of text need 12 + 5 + 16 = 33 bytes.
  std::string sealed(NonceLength + text.size() + TagLength, '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  // GCM must not reuse a nonce under the same key. As each call draws a new one, equal texts give
  // different results and cannot be compared in their protected form.
  if (RAND_bytes(out, NonceLength) != 1) throw Platform::Error("the random source failed");

  auto context = NewContext();
  int length = 0;
  int final = 0;
  // The order is fixed: the cipher comes first, then the nonce length, then key and nonce. The tag
  // exists only after the final step.
  bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLength, nullptr) == 1 &&
            EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key_.data(), out) == 1 &&
            EVP_EncryptUpdate(context.get(), out + NonceLength, &length,
                              reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) == 1 &&
            EVP_EncryptFinal_ex(context.get(), out + NonceLength + length, &final) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagLength,
                                out + NonceLength + text.size()) == 1;
  if (!ok) throw Platform::Error("cannot protect a stored secret");
  return Marker + Toolkit::Base64::Encode(Toolkit::AsBytes(sealed));
}

std::optional<std::string> SecretProtector::Unprotect(const std::string& text) const {
  if (!IsProtected(text)) return text;
  Toolkit::Bytes sealed;
  try {
    sealed = Toolkit::Base64::Decode(std::string_view(text).substr(1));
  } catch (const Platform::FormatError&) {
    return std::nullopt;
  }
  // A shorter buffer would make cipherLength negative; exactly 28 bytes is an empty ciphertext.
  if (sealed.size() < NonceLength + TagLength) return std::nullopt;
  const unsigned char* nonce = sealed.data();
  const int cipherLength = static_cast<int>(sealed.size()) - NonceLength - TagLength;
  const unsigned char* cipher = nonce + NonceLength;
  unsigned char* tag = sealed.data() + NonceLength + cipherLength;

  std::string plain(static_cast<std::size_t>(cipherLength), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  auto context = NewContext();
  int length = 0;
  int final = 0;
  // The tag has to be set before the final step, which checks it. Until that succeeds the bytes in
  // plain are unverified and must not be returned.
  bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLength, nullptr) == 1 &&
            EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce) == 1 &&
            EVP_DecryptUpdate(context.get(), out, &length, cipher, cipherLength) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagLength, tag) == 1 &&
            EVP_DecryptFinal_ex(context.get(), out + length, &final) == 1;
  if (!ok) {
    // Wipes the output that failed verification before its memory is released.
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

}  // namespace QuarnLib
