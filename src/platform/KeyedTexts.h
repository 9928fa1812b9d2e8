// Keyed text tables of one base name: a neutral table BASE.json and optional
// per-language tables BASE.LANG.json (LANG like "de" or "de-CH") in one
// folder, each a JSON object of key -> text. A lookup tries the language,
// then its parent languages ("de-CH" -> "de"), then the neutral table; a key
// found nowhere is absent. Tables are read once, when the object is made.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

class KeyedTexts {
 public:
  // FormatError when a table is not a JSON object of texts; NotFound when the
  // neutral table is missing.
  KeyedTexts(const std::string& folder, const std::string& baseName);

  // The text of `key` for `language` ("" = the neutral table only).
  std::optional<std::string> Find(const std::string& key, const std::string& language) const;
  bool HasLanguage(const std::string& language) const;

  // The user-interface language of the platform ("" = neutral), the
  // language a lookup uses when its caller names none.
  static std::string CurrentLanguage();
  static void SetCurrentLanguage(const std::string& language);

 private:
  using Table = std::map<std::string, std::string>;
  Table neutral_;
  // Normalised language name ("de-ch") -> its table.
  std::map<std::string, Table> languages_;
};

}  // namespace Platform
