// The texts of the settings, the named colours and the web page in the
// user's language (base name "SettingsTexts" in the resource folder); a key
// no table holds comes back as the key itself.
#pragma once

#include <string>

namespace QuarnLib {

class SettingsTexts {
 public:
  // The launcher: its title, its rows, and the root menu's entry that opens it.
  static std::string LauncherTitle();
  static std::string PreferencesRow();
  static std::string ColoursRow();
  static std::string HelpRow();
  static std::string RootMenuSettings();
  // The preferences form: section and row titles.
  static std::string LookSection();
  static std::string ListsSection();
  static std::string ThemeTitle();
  static std::string FirstColorTitle();
  static std::string SecondColorTitle();
  static std::string ThirdColorTitle();
  static std::string ShowStatusBarTitle();
  static std::string RowsPerPageTitle();
  static std::string ItemsPerPageTitle();
  static std::string LogExceptionsTitle();
  static std::string RoundedControlsTitle();
  static std::string ExtraOptionTitle();
  static std::string InProcessBridgeTitle();
  // The named colours: list title and joining text, colour column, form.
  static std::string ColorListTitle();
  static std::string ColorListJoin();
  static std::string ColorColumnTitle();
  static std::string ColorFormTitle();
  // Add, Edit or Delete on a built-in palette.
  static std::string BuiltInPaletteText();
  // Share: what the bars and icons now use.
  static std::string ColourShared(const std::string& name);
  // The web page: default title, and the help page below the resources.
  static std::string WebTitle();
  static std::string HelpPage();
  // A result that cannot be opened.
  static std::string ResultCheckFailedText();
};

}  // namespace QuarnLib
