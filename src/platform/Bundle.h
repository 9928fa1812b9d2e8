// The main bundle: the build's info texts and its default string table
// (resources/texts/TextTable.LANG.json, then TextTable.json; a missing key
// is answered with the key itself). The language is the platform's
// user-interface language, which the device profile sets.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class KeyedTexts;

class Bundle {
 public:
  static Bundle& Main();

  // A text of the build's info table, e.g. "AppKindText"; none when absent.
  std::optional<std::string> InfoText(const std::string& key) const;
  // Tests may override (or add) an info text.
  void SetInfoText(const std::string& key, std::string value) { overrides_[key] = std::move(value); }

  // The text of `key` in the current language, else in the neutral table,
  // else the key itself.
  std::string Localize(const std::string& key) const;

  // Where resources are read from (the shipped resources folder by default).
  const std::string& ResourceDir() const { return resourceDir_; }
  void SetResourceDir(std::string dir);

  // Back to the build's tables and folder.
  void Reset();

 private:
  Bundle();

  std::string resourceDir_;
  std::map<std::string, std::string> overrides_;
  mutable std::shared_ptr<const KeyedTexts> table_;
  mutable bool tableRead_ = false;
};

}  // namespace Platform
