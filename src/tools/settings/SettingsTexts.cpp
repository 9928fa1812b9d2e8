/*
 * Looks up the texts by key in one shared set of tables. Each accessor passes its key to Localize,
 * which asks for the current language on every call, so callers get a fresh string and nothing is
 * cached per text.
 */
#include "tools/settings/SettingsTexts.h"

#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
// The tables are a function-local static: built on the first call, then kept for the life of the
// program. A missing key still gives a visible text, for example LauncherTitle for the key
// LauncherTitle.
std::string Localize(const std::string& key) {
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "SettingsTexts");
  return tables.Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}
}  // namespace

// The key equals the method's name in every accessor except ColourShared, whose key ends in
// Format. Renaming a key here without renaming it in the tables makes the key itself appear on
// screen.
std::string SettingsTexts::LauncherTitle() { return Localize("LauncherTitle"); }
std::string SettingsTexts::PreferencesRow() { return Localize("PreferencesRow"); }
std::string SettingsTexts::ColoursRow() { return Localize("ColoursRow"); }
std::string SettingsTexts::HelpRow() { return Localize("HelpRow"); }
std::string SettingsTexts::RootMenuSettings() { return Localize("RootMenuSettings"); }
std::string SettingsTexts::LookSection() { return Localize("LookSection"); }
std::string SettingsTexts::ListsSection() { return Localize("ListsSection"); }
std::string SettingsTexts::ThemeTitle() { return Localize("ThemeTitle"); }
std::string SettingsTexts::FirstColorTitle() { return Localize("FirstColorTitle"); }
std::string SettingsTexts::SecondColorTitle() { return Localize("SecondColorTitle"); }
std::string SettingsTexts::ThirdColorTitle() { return Localize("ThirdColorTitle"); }
std::string SettingsTexts::ShowStatusBarTitle() { return Localize("ShowStatusBarTitle"); }
std::string SettingsTexts::RowsPerPageTitle() { return Localize("RowsPerPageTitle"); }
std::string SettingsTexts::ItemsPerPageTitle() { return Localize("ItemsPerPageTitle"); }
std::string SettingsTexts::LogExceptionsTitle() { return Localize("LogExceptionsTitle"); }
std::string SettingsTexts::RoundedControlsTitle() { return Localize("RoundedControlsTitle"); }
std::string SettingsTexts::ExtraOptionTitle() { return Localize("ExtraOptionTitle"); }
std::string SettingsTexts::InProcessBridgeTitle() { return Localize("InProcessBridgeTitle"); }
std::string SettingsTexts::ColorListTitle() { return Localize("ColorListTitle"); }
std::string SettingsTexts::ColorListJoin() { return Localize("ColorListJoin"); }
std::string SettingsTexts::ColorColumnTitle() { return Localize("ColorColumnTitle"); }
std::string SettingsTexts::ColorFormTitle() { return Localize("ColorFormTitle"); }
std::string SettingsTexts::BuiltInPaletteText() { return Localize("BuiltInPaletteText"); }
// The looked-up text is a pattern: with "Now using {0}" and the name Teal the result is "Now using
// Teal".
std::string SettingsTexts::ColourShared(const std::string& name) {
  return Platform::FormatComposite(Localize("ColourSharedFormat"), {Platform::Value(name)});
}
std::string SettingsTexts::WebTitle() { return Localize("WebTitle"); }
// This value is used as a file name below the resource folder, not shown to the user, so a
// translation must name an existing page.
std::string SettingsTexts::HelpPage() { return Localize("HelpPage"); }
std::string SettingsTexts::ResultCheckFailedText() { return Localize("ResultCheckFailedText"); }

}  // namespace QuarnLib
