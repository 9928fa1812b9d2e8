// The preferences form: the background (theme), the three scheme colours by
// name, the page sizes and the option switches of the one settings row. It
// edits a copy of the live settings; saving stores the copy, swaps it in
// whole as the live settings and, only when the look of the screens
// changed, rebuilds the theme and restyles the open screens. There is no
// validation: numbers are stored as typed.
#pragma once

#include <memory>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class AppSettings;

class PreferencesDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "PreferencesDetailScreenController";
  static constexpr double Width = 400;

  explicit PreferencesDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // The ten background names, the default ninth.
  static std::vector<Platform::Value> GetThemeOptions();
  // Whether saving `edited` over `current` changes how the screens look:
  // the background, a colour name, the status bar or a page size.
  static bool LookChanged(const AppSettings& current, const AppSettings& edited);

  // Store, swap in, close, then reload the theme when the look changed. A
  // store that fails swaps nothing and leaves the form open.
  bool Save() override;
  Platform::Size PreferredSize() override;

  static void Register(Platform::TypeRegistry& registry);

 private:
  // A named-colour row whose pick also copies the colour's value into `hex`.
  DetailItemPtr ColorRow(const std::string& key, std::string title,
                         std::optional<std::string> AppSettings::*hex);
};

}  // namespace QuarnLib
