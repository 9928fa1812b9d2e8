/*
 * Encrypts texts to Base64 and back under a text key, in one of two ways: with the key text's own
 * bytes, or with a key that CreateCipher fits to size by repetition. Encrypt and Decrypt choose
 * between them by asking a key registry, which is either passed in or installed process-wide
 * through SetKeyLookup. An empty key is replaced by the configured default before use, and texts
 * are made valid UTF-8 before they are encrypted.
 */
#include "toolkit/CryptoHelpers.h"

#include <quarn/BuildSettings.h>

#include <mutex>
#include <set>
#include <utility>

#include "toolkit/Base64.h"
#include "toolkit/TextHelpers.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/Utf8Text.h"

namespace QuarnLib::Toolkit {
namespace {

constexpr std::size_t KeyTextBytes = 16;

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

CryptoHelpers::KeyLookup& InstalledRegistry() {
  static CryptoHelpers::KeyLookup registry;
  return registry;
}

// Returns a copy, so the lookups run after the lock is released. A registry function may therefore
// take its time or call SetKeyLookup itself without a deadlock.
CryptoHelpers::KeyLookup CurrentRegistry() {
  std::lock_guard lock(RegistryMutex());
  return InstalledRegistry();
}

bool Holds(const CryptoHelpers::KeyLookup& registry, const std::string& name) {
  // An empty std::function throws when called, so it is tested first; without a registry no name
  // is held.
  return registry && registry(name).has_value();
}

// The key text to use: the key, or the default cipher key when it is empty.
std::string KeyOrDefault(std::string_view key) {
  return key.empty() ? std::string(QuarnBuild::DefaultCipherKey) : Utf8Text::MakeValid(key);
}

std::string KeyPrefix(std::string_view validKey) {
  return std::string(Utf8Text::Prefix(validKey, CryptoHelpers::KeyPrefixLength));
}

// The first 16 bytes of the key text, zero-filled to 16.
Bytes KeyTextBytesOf(std::string_view validKey) {
  Bytes bytes(KeyTextBytes, 0);
  const ByteSpan source = AsBytes(validKey);
  std::copy_n(source.begin(), std::min(source.size(), KeyTextBytes), bytes.begin());
  return bytes;
}

AesCipher KeyTextCipher(std::string_view key) {
  Bytes bytes = KeyTextBytesOf(KeyPrefix(KeyOrDefault(key)));
  return AesCipher(bytes, bytes);
}

std::string EncryptToBase64(const AesCipher& cipher, std::string_view plainText) {
  return Base64::Encode(cipher.Encrypt(AsBytes(Utf8Text::MakeValid(plainText))));
}

// Undoes EncryptToBase64 in reverse order. Bad Base64 throws before the cipher is touched, and a
// failed decryption throws before the UTF-8 step.
std::string DecryptFromBase64(const AesCipher& cipher, std::string_view cipherText) {
  const Bytes bytes = Base64::Decode(cipherText);
  return Utf8Text::Decode(cipher.Decrypt(bytes));
}

AesCipher DerivedKeyCipher(std::string_view key) {
  // AsBytes only points into the temporary key text, which lives until the end of this full
  // expression. Storing the span in a variable first would leave it dangling.
  return CryptoHelpers::CreateCipher(AsBytes(KeyOrDefault(key)));
}

}  // namespace

std::string CryptoHelpers::EncryptWithKey(std::string_view plainText, std::string_view key) {
  return EncryptToBase64(KeyTextCipher(key), plainText);
}

std::string CryptoHelpers::DecryptWithKey(std::string_view cipherText, std::string_view key) {
  return DecryptFromBase64(KeyTextCipher(key), cipherText);
}

std::string CryptoHelpers::DecryptWithKeyFallback(std::string_view cipherText, std::string_view key) {
  return DecryptWithKey(cipherText, key);
}

std::string CryptoHelpers::EncryptWithDerivedKey(std::string_view plainText, std::string_view key) {
  return EncryptToBase64(DerivedKeyCipher(key), plainText);
}

std::string CryptoHelpers::DecryptWithDerivedKey(std::string_view cipherText, std::string_view key) {
  return DecryptFromBase64(DerivedKeyCipher(key), cipherText);
}

std::string CryptoHelpers::EncryptWithKeyPrefix(std::string_view plainText, std::string_view key) {
  return EncryptWithDerivedKey(plainText, KeyPrefix(KeyOrDefault(key)));
}

std::string CryptoHelpers::DecryptWithKeyPrefix(std::string_view cipherText, std::string_view key) {
  return DecryptWithDerivedKey(cipherText, KeyPrefix(KeyOrDefault(key)));
}

std::string CryptoHelpers::Encrypt(std::string_view plainText, std::string_view key) {
  // Takes one copy of the installed registry for the whole operation, so a replacement made
  // meanwhile does not affect it.
  return Encrypt(plainText, key, CurrentRegistry());
}

std::string CryptoHelpers::Encrypt(std::string_view plainText, std::string_view key, const KeyLookup& registry) {
  const std::string fullKey = KeyOrDefault(key);
  const std::string prefix = KeyPrefix(fullKey);
  // The registry is asked about the full key plus the suffix, while the cipher is given only the
  // prefix. Passing the prefix to the lookup would miss longer registered keys.
  if (!prefix.empty() && Holds(registry, fullKey + std::string(RegistrationSuffix)))
    return EncryptWithKeyPrefix(plainText, prefix);
  return EncryptWithKey(plainText, prefix);
}

std::string CryptoHelpers::Decrypt(std::string_view cipherText, std::string_view key) {
  return Decrypt(cipherText, key, CurrentRegistry());
}

std::string CryptoHelpers::Decrypt(std::string_view cipherText, std::string_view key, const KeyLookup& registry) {
  const std::string fullKey = KeyOrDefault(key);
  const std::string prefix = KeyPrefix(fullKey);
  try {
    if (!prefix.empty() && IsRegisteredKey(fullKey, registry)) return DecryptWithKeyPrefix(cipherText, prefix);
    return DecryptWithKey(cipherText, prefix);
  } catch (const std::exception&) {
    return DecryptWithKeyFallback(cipherText, prefix);
  }
}

bool CryptoHelpers::IsRegisteredKey(std::string_view key) { return IsRegisteredKey(key, CurrentRegistry()); }

// Follows a chain of aliases until a registered key turns up. If "a" is an alias of "b" and "b" is
// registered, the answer for "a" is true.
bool CryptoHelpers::IsRegisteredKey(std::string_view key, const KeyLookup& registry) {
  std::set<std::string> visited;
  // The insert in the condition is what ends a circular chain: with "a" leading to "b" and back to
  // "a", the second insert of "a" fails and the result is false.
  for (std::string current = KeyOrDefault(key); visited.insert(current).second;) {
    if (Holds(registry, current + std::string(RegistrationSuffix))) return true;
    if (!registry) return false;
    const std::any alias = registry(current + std::string(AliasSuffix));
    // The pointer form gives null for an absent value or another type instead of throwing. Only a
    // stored std::string counts, so an alias stored as a character pointer ends the search.
    const auto* aliasText = std::any_cast<std::string>(&alias);
    if (aliasText == nullptr || aliasText->empty()) return false;
    current = Utf8Text::MakeValid(*aliasText);
  }
  return false;
}

AesCipher CryptoHelpers::CreateCipher(ByteSpan keyBytes) {
  AesCipher cipher;
  // The fitted key has a length that SetKey accepts, so a failure here can only come from an empty
  // key or from memory.
  cipher.SetKey(FitKey(keyBytes, cipher));
  return cipher;
}

Bytes CryptoHelpers::FitKey(ByteSpan keyBytes, const AesCipher&) {
  // The index below is taken modulo the key length, which would divide by zero for an empty key.
  if (keyBytes.empty()) throw Platform::DivideByZero("A cipher key needs at least one byte.");
  Bytes fitted(AesCipher::MinKeySizeBits / 8);
  // Repeats a short key and ignores what lies beyond 16 bytes: the key 1, 2, 3 runs through five
  // times and ends with a 1.
  for (std::size_t i = 0; i < fitted.size(); ++i) fitted[i] = keyBytes[i % keyBytes.size()];
  return fitted;
}

std::string CryptoHelpers::Md5Hex(std::string_view text) { return TextHelpers::Md5Hex(text); }

void CryptoHelpers::SetKeyLookup(KeyLookup registry) {
  // Shares its mutex with CurrentRegistry, so no reader copies a half-assigned function.
  // Installing an empty one makes every key count as unregistered.
  std::lock_guard lock(RegistryMutex());
  InstalledRegistry() = std::move(registry);
}

}  // namespace QuarnLib::Toolkit
