/*
 * Decides whether the key for stored secrets may be used, and words the messages about its
 * condition. Reading never creates a key and yields nothing unless the key is sound, while writing
 * creates a missing one but refuses a damaged one. AddNotices runs the same check to collect
 * messages for the user.
 */
#include "model/store/StoreKey.h"

#include <fmt/format.h>

#include "model/store/StorageError.h"
#include "model/validation/MessageTexts.h"
#include "platform/KeyStore.h"

namespace QuarnLib {

namespace {

std::string Format(const std::optional<std::string>& text, const std::string& location) {
  // The message is known only at run time, hence fmt::runtime; an absent message formats to an
  // empty text.
  return fmt::format(fmt::runtime(text.value_or("")), location);
}

// A key of the wrong length, or no file where the key should be: the key
// cannot be read and the file is left as it is.
bool IsDamaged(Platform::KeyCondition condition) {
  return condition == Platform::KeyCondition::WrongLength || condition == Platform::KeyCondition::NotAFile;
}

std::string DamagedText(Platform::KeyStore& store) {
  return Format(MessageTexts::KeyDamagedText(), store.Location(SecretProtector::KeyName));
}

}  // namespace

std::optional<SecretProtector> StoreKey::ForReading() {
  auto store = Platform::KeyStore::Current();
  if (store->Check(SecretProtector::KeyName, SecretProtector::KeyLength).Condition != Platform::KeyCondition::Sound)
    return std::nullopt;
  auto key = store->Find(SecretProtector::KeyName, SecretProtector::KeyLength);
  // The key is looked up separately from the check, so it can still turn out to be absent.
  if (!key) return std::nullopt;
  return SecretProtector(std::move(*key));
}

SecretProtector StoreKey::ForWriting() {
  auto store = Platform::KeyStore::Current();
  // Must come before FromKeyStore, which may create a key; secrets sealed under the old key could
  // not be opened with a new one.
  if (IsDamaged(store->Check(SecretProtector::KeyName, SecretProtector::KeyLength).Condition))
    throw StorageError(DamagedText(*store));
  return SecretProtector::FromKeyStore(*store);
}

bool StoreKey::AddNotices(std::vector<std::string>& notices) {
  auto store = Platform::KeyStore::Current();
  const auto check = store->Check(SecretProtector::KeyName, SecretProtector::KeyLength);
  if (check.ModeRepaired)
    notices.push_back(Format(MessageTexts::KeyModeRepairedText(), store->Location(SecretProtector::KeyName)));
  // Only damage returns true; a repaired file mode adds its notice but still returns false.
  if (!IsDamaged(check.Condition)) return false;
  notices.push_back(DamagedText(*store));
  return true;
}

std::string StoreKey::UnreadableText() { return MessageTexts::PasswordsUnreadableText().value_or(""); }

}  // namespace QuarnLib
