/*
 * Looks up the shell's texts and generates one accessor for each key of the QUARN_TEXT_TABLE list.
 * The accessors and FormatText go through Localize, so they share its fallback to the key.
 */
#include "shell/theme/TextTable.h"

#include <quarn/BuildSettings.h>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
// The tables are built on the first lookup and then kept for the life of the process.
const Platform::KeyedTexts& Tables() {
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "TextTable");
  return tables;
}
}  // namespace

std::string TextTable::Localize(const std::string& key, const std::string& /*comment*/) {
  return Tables().Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}

std::string TextTable::FormatText(const std::string& key, const std::vector<Platform::Value>& arguments) {
  return Platform::FormatComposite(Localize(key), arguments);
}

const std::vector<std::string>& TextTable::Keys() {
#define QUARN_UI_TEXT_KEY(name) #name,
  static const std::vector<std::string> keys = {QUARN_TEXT_TABLE(QUARN_UI_TEXT_KEY)};
#undef QUARN_UI_TEXT_KEY
  return keys;
}

// For OkTitle this defines TextTable::OkTitle(), which returns Localize("OkTitle").
#define QUARN_DEFINE_UI_TEXT(name) \
  std::string TextTable::name() { return Localize(#name); }
QUARN_TEXT_TABLE(QUARN_DEFINE_UI_TEXT)
#undef QUARN_DEFINE_UI_TEXT

}  // namespace QuarnLib
