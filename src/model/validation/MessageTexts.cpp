/*
 * Defines the text properties from the key list and looks each up under its own name. A property
 * calls Text, which takes the language from Culture, or from the platform when that is empty, and
 * asks the shared tables.
 */
#include "model/validation/MessageTexts.h"

#include <mutex>

#include <quarn/BuildSettings.h>

#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
// Guards culture, which may be read and set from different threads.
std::mutex cultureMutex;
std::string culture;
}  // namespace

const Platform::KeyedTexts& MessageTexts::TextLookup() {
  static const Platform::KeyedTexts lookup(std::string(QuarnBuild::ResourceDir) + "/texts", "MessageTexts");
  return lookup;
}

std::string MessageTexts::Culture() {
  std::lock_guard lock(cultureMutex);
  // Returns a copy made under the lock, so the lookup itself runs without holding it.
  return culture;
}

void MessageTexts::SetCulture(const std::string& value) {
  std::lock_guard lock(cultureMutex);
  culture = value;
}

std::optional<std::string> MessageTexts::Text(const std::string& key) {
  std::string language = Culture();
  if (language.empty()) language = Platform::KeyedTexts::CurrentLanguage();
  return TextLookup().Find(key, language);
}

const std::vector<std::string>& MessageTexts::Keys() {
#define QUARN_MESSAGE_TEXT_KEY(name) #name,
  // The comma after the last name is allowed in a braced list.
  static const std::vector<std::string> keys = {QUARN_MESSAGE_TEXTS(QUARN_MESSAGE_TEXT_KEY)};
#undef QUARN_MESSAGE_TEXT_KEY
  return keys;
}

#define QUARN_DEFINE_MESSAGE_TEXT(name) \
  std::optional<std::string> MessageTexts::name() { return Text(#name); }
QUARN_MESSAGE_TEXTS(QUARN_DEFINE_MESSAGE_TEXT)
#undef QUARN_DEFINE_MESSAGE_TEXT

}  // namespace QuarnLib
