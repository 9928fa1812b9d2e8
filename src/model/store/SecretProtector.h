// The protected form of stored secrets: a marker character followed by
// Base64(nonce | ciphertext | tag) of AES-256-GCM with a random 12-byte
// nonce per value, keyed from the key store. The marker is in neither the
// Base64 alphabet nor the hexadecimal digits, so it never starts a stored
// value form (Base64 text or digest) of an older file.
#pragma once

#include <optional>
#include <string>

#include "platform/KeyStore.h"

namespace QuarnLib {

class SecretProtector {
 public:
  static constexpr char Marker = '~';
  // The key store entry that holds the key (32 bytes).
  static constexpr const char* KeyName = "LocalStore";
  static constexpr std::size_t KeyLength = 32;

  explicit SecretProtector(Platform::KeyBytes key);
  // The protector over the store's key, created in the key store on first use.
  static SecretProtector FromKeyStore(Platform::KeyStore& store);
  ~SecretProtector();
  SecretProtector(const SecretProtector&) = delete;
  SecretProtector& operator=(const SecretProtector&) = delete;
  SecretProtector(SecretProtector&&) = default;
  SecretProtector& operator=(SecretProtector&&) = delete;

  // The protected form of a text (the empty text stays empty).
  std::string Protect(const std::string& text) const;
  // A marked text turned back; an unmarked one as it stands; nothing when a
  // marked text cannot be turned back (another key, damaged text).
  std::optional<std::string> Unprotect(const std::string& text) const;

  static bool IsProtected(const std::string& text) { return !text.empty() && text[0] == Marker; }

 private:
  Platform::KeyBytes key_;
};

}  // namespace QuarnLib
