// The localisable texts that validators, forms and models show: one
// property per text, each looked up by its own key on every read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/validation/MessageTextKeys.h"

namespace Platform {
class KeyedTexts;
}

namespace QuarnLib {

class MessageTexts {
 public:
  // The tables (base name "MessageTexts" in the resource folder), read on
  // first use and kept for the life of the process.
  static const Platform::KeyedTexts& TextLookup();

  // The lookup language; "" (the default) means the platform's
  // user-interface language. A change affects every later read.
  static std::string Culture();
  static void SetCulture(const std::string& culture);

  // The text of a key in Culture, falling back to the parent language and
  // the neutral table; no text when no table holds the key.
  static std::optional<std::string> Text(const std::string& key);
  // Every key a property reads.
  static const std::vector<std::string>& Keys();

#define QUARN_DECLARE_MESSAGE_TEXT(name) static std::optional<std::string> name();
  QUARN_MESSAGE_TEXTS(QUARN_DECLARE_MESSAGE_TEXT)
#undef QUARN_DECLARE_MESSAGE_TEXT
};

}  // namespace QuarnLib
