// The main bundle: the build's info texts and the localized text tables
// (resources/text/LANG.json, then resources/text/neutral.json; a missing key
// is answered with the key itself).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

class Bundle {
 public:
  static Bundle& Main();

  // A text of the build's info table, e.g. "AppKindText"; none when absent.
  std::optional<std::string> InfoText(const std::string& key) const;
  // Tests may override (or add) an info text.
  void SetInfoText(const std::string& key, std::string value) { overrides_[key] = std::move(value); }

  // The text of `key` in the profile's language, else in the neutral table,
  // else the key itself.
  std::string Localize(const std::string& key) const;

  // Where resources are read from (the shipped resources folder by default).
  const std::string& ResourceDir() const { return resourceDir_; }
  void SetResourceDir(std::string dir);

  // Back to the build's tables and folder.
  void Reset();

 private:
  Bundle();
  const std::map<std::string, std::string>& Table(const std::string& name) const;

  std::string resourceDir_;
  std::map<std::string, std::string> overrides_;
  mutable std::map<std::string, std::map<std::string, std::string>> tables_;
};

}  // namespace Platform
