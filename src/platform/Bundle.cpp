/*
 * Answers info texts, overrides first, and localized strings from a table read on first use.
 * Changing the resource folder drops the cached table, so the next Localize reads from the new
 * one.
 */
#include "platform/Bundle.h"

#include <quarn/BuildSettings.h>

#include "platform/Errors.h"
#include "platform/KeyedTexts.h"

namespace Platform {

Bundle& Bundle::Main() {
  static Bundle bundle;
  return bundle;
}

Bundle::Bundle() : resourceDir_(QuarnBuild::ResourceDir) {}

std::optional<std::string> Bundle::InfoText(const std::string& key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  if (key == "AppKindText") return std::string(QuarnBuild::AppKindText);
  return std::nullopt;
}

void Bundle::SetResourceDir(std::string dir) {
  resourceDir_ = std::move(dir);
  table_.reset();
  tableRead_ = false;
}

void Bundle::Reset() {
  overrides_.clear();
  SetResourceDir(QuarnBuild::ResourceDir);
}

std::string Bundle::Localize(const std::string& key) const {
  if (!tableRead_) {
    // Set before the read, so a failed load is not tried again on every call; SetResourceDir
    // clears it.
    tableRead_ = true;
    try {
      table_ = std::make_shared<KeyedTexts>(resourceDir_ + "/texts", "TextTable");
    } catch (const Error&) {
      // No readable table: every key answers itself.
      table_.reset();
    }
  }
  if (!table_) return key;
  return table_->Find(key, KeyedTexts::CurrentLanguage()).value_or(key);
}

}  // namespace Platform
