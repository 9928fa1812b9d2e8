/*
 * Lays out the rows that edit one AppSettings record and carries the edited record back into the
 * running application. The constructor fixes the row list; a colour row adds a callback that
 * writes the hex value belonging to the picked name. Save compares the edited record with the live
 * one, stores it, makes it live, closes the form and refreshes the theme if needed. The comparison
 * and the store write both have to come before the swap.
 */
#include "tools/settings/PreferencesDetailScreenController.h"

#include "model/store/AppSettings.h"
#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/UIHelper.h"
#include "tools/settings/SettingsTexts.h"

namespace QuarnLib {

namespace {

using K = DetailItemKind;
using T = SettingsTexts;

DetailItemPtr Row(int32_t kind, const std::string& key, std::string title) {
  return std::make_shared<DetailItem>(kind, key, std::move(title));
}

}  // namespace

PreferencesDetailScreenController::PreferencesDetailScreenController(const std::shared_ptr<BaseScreenController>& owner)
    : DetailScreenController(owner) {
  TitleText = MessageTexts::SettingsTitle().value_or("");
  auto theme = Row(K::ListChoice, "BackgroundName", T::ThemeTitle());
  // The row is shared, so the choices set here are the ones the entry in Items shows.
  theme->Options = GetThemeOptions();
  Items = {
      Row(K::Header, "", T::LookSection()),
      theme,
      ColorRow("PrimaryColorName", T::FirstColorTitle(), &AppSettings::PrimaryColorHex),
      ColorRow("SecondaryColorName", T::SecondColorTitle(), &AppSettings::SecondaryColorHex),
      ColorRow("PanelColorName", T::ThirdColorTitle(), &AppSettings::PanelColorHex),
      Row(K::Switch, "ShowStatusBar", T::ShowStatusBarTitle()),
      Row(K::Header, "", T::ListsSection()),
      Row(K::Number, "PageSize", T::RowsPerPageTitle()),
      Row(K::Number, "VisibleRows", T::ItemsPerPageTitle()),
      Row(K::Switch, "LogExceptions", T::LogExceptionsTitle()),
      Row(K::Switch, "UseButtonImage", T::RoundedControlsTitle()),
      Row(K::Switch, "SpareSwitch", T::ExtraOptionTitle()),
  };
  // Builds without the in-process bridge keep the stored value untouched.
  if (AppUtil::IsAnyOfFourKinds()) Items.push_back(Row(K::Switch, "InProcessBridge", T::InProcessBridgeTitle()));
}

// The member pointer decides which hex field a pick fills, so one callback serves three rows: the
// PanelColorName row passes PanelColorHex, and picking there writes only that field.
DetailItemPtr PreferencesDetailScreenController::ColorRow(const std::string& key, std::string title,
                                                          std::optional<std::string> AppSettings::*hex) {
  auto row = Row(K::NamedColor, key, std::move(title));
  // The framework has written the name already; the value follows it, so
  // name and value always change together. The row belongs to this form,
  // and the picker calls back only while the form's table delegate lives.
  row->OnPicked = [this, hex](const std::any& picked) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected or empty pick leaves the hex value as it was.
    const auto* option = std::any_cast<std::shared_ptr<ColorOption>>(&picked);
    auto settings = std::dynamic_pointer_cast<AppSettings>(Item());
    if (option && *option && settings) settings.get()->*hex = (*option)->Value;
  };
  return row;
}

std::vector<Platform::Value> PreferencesDetailScreenController::GetThemeOptions() {
  std::vector<Platform::Value> options;
  for (const auto& name : UIHelper::GetBackgroundNames()) options.emplace_back(name);
  return options;
}

// The page sizes count as look too: PageSize going from 20 to 50 gives true, while a change of
// LogExceptions alone gives false.
bool PreferencesDetailScreenController::LookChanged(const AppSettings& current, const AppSettings& edited) {
  return current.BackgroundName != edited.BackgroundName || current.PrimaryColorName != edited.PrimaryColorName ||
         current.SecondaryColorName != edited.SecondaryColorName || current.PanelColorName != edited.PanelColorName ||
         current.ShowStatusBar != edited.ShowStatusBar || current.PageSize != edited.PageSize ||
         current.VisibleRows != edited.VisibleRows;
}

bool PreferencesDetailScreenController::Save() {
  // A false here ends the save before anything is stored or closed.
  if (!NumbersRead()) return false;
  auto edited = Platform::CheckedCast<AppSettings>(Item());
  auto application = QuarnLibApplication::Current();
  if (!edited || !application) throw Platform::InvalidOperation("the settings are not loaded");
  auto current = application->LiveSettings();
  // Without live settings there is nothing to compare, which counts as changed. Computed before
  // the swap, because afterwards the live record would be the edited one.
  const bool reload = !current || LookChanged(*current, *edited);
  // Stored first: a failure leaves the live settings and the form as they are.
  LocalStore::UpdateSettings(*edited);
  application->ReplaceSettings(edited);
  // Taken before the form closes, so the refresh does not depend on the form still knowing its
  // owner.
  auto owner = Owner();
  NavigateBack("");
  if (reload && owner) UIHelper::RefreshTheme(*owner);
  return true;
}

// The width is fixed; the height stays whatever the base form works out.
Platform::Size PreferencesDetailScreenController::PreferredSize() {
  return {Width, DetailScreenController::PreferredSize().Height};
}

void PreferencesDetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<PreferencesDetailScreenController>(TypeName, DetailScreenController::TypeName)
      .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
        // The constructor needs an owner screen, hence an owner factory and a checked cast.
        return std::make_shared<PreferencesDetailScreenController>(Platform::CheckedCast<BaseScreenController>(owner));
      });
}

}  // namespace QuarnLib
