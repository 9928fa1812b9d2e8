/*
 * Looks up the picker's texts by key and puts the rejected input into the number message.
 */
#include "tools/colours/picker/ColorPickerTexts.h"

#include <quarn/BuildSettings.h>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"
#include <nlohmann/json.hpp>

namespace QuarnLib::ColorPicker {

namespace {
// The tables are created once, at the first lookup, and then shared. The language is asked for at
// every lookup, so a change reported by CurrentLanguage takes effect without a restart.
std::string Localize(const std::string& key) {
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "ColorPickerTexts");
  return tables.Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}
}  // namespace

std::string ColorPickerTexts::HsbCaption() { return Localize("HsbCaption"); }
std::string ColorPickerTexts::RgbCaption() { return Localize("RgbCaption"); }
std::string ColorPickerTexts::HexCaption() { return Localize("HexCaption"); }
std::string ColorPickerTexts::NotANumber(const std::string& text) {
  return Platform::FormatComposite(Localize("NotANumber"), std::vector<Platform::Value>{Platform::Value(text)});
}

}  // namespace QuarnLib::ColorPicker
