// The application delegate: owns the settings row and the theme for the life
// of the process, and runs the launch sequence when launching has finished.
// Every other part reaches the settings and the theme through the one
// instance, QuarnLibApplication::Current().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ApplicationDelegate.h"
#include "platform/graphics/Color.h"

namespace QuarnLib {

class AppSettings;
class Theme;

class QuarnLibApplication : public Platform::ApplicationDelegate {
 public:
  // The registered type names of the library's delegate and the executable's.
  static constexpr const char* TypeName = "QuarnLibApplication";
  static constexpr const char* AppDelegateTypeName = "AppDelegate";
  // The main bundle's info text that names the build.
  static constexpr const char* AppKindInfoKey = "AppKindText";

  // Becomes Current from its construction on.
  QuarnLibApplication();
  ~QuarnLibApplication() override;

  // The one instance, or null when none exists.
  static std::shared_ptr<QuarnLibApplication> Current();

  // The settings row (loaded at launch) and the theme (created at launch).
  std::shared_ptr<AppSettings> Settings;
  std::shared_ptr<QuarnLib::Theme> Theme;

  // The live settings as one object: a reader on another thread (the HTTP
  // sender reading the in-process switch) sees the old or the new object
  // whole, never a half-written one. Editors swap in a stored copy.
  std::shared_ptr<AppSettings> LiveSettings() const;
  void ReplaceSettings(std::shared_ptr<AppSettings> settings);

  // Computed on every read: the theme colour from ThemeColorName, the three
  // scheme colours from the settings' hex texts.
  Platform::ColorPtr ThemeColor() const;
  Platform::ColorPtr PrimaryColor() const;
  Platform::ColorPtr SecondaryColor() const;
  Platform::ColorPtr PanelColor() const;

  // A launch step of a higher layer that runs once the settings are loaded
  // and before the theme is built (the data tools seed the named colours).
  // Setting it again replaces it.
  static void SetSettingsLoadedStep(std::function<void()> step);

  // The main bundle's text that names the build ("" when it has none).
  static std::string AppKindText();

  // The launch sequence; returns true.
  bool FinishedLaunching(Platform::Application& application) override;
  // The popups still shown are closed, so nothing they keep outlives the
  // application.
  void WillTerminate(Platform::Application& application) override;

 private:
  static QuarnLibApplication*& Instance();
  static std::function<void()>& SettingsLoadedStep();
  void Launch();
  void CreateThemeOrFallBack();
  static std::function<void()> CheckStoredSecrets();
  const AppSettings& RequireSettings() const;
};

// The executable's delegate; adds nothing.
class AppDelegate : public QuarnLibApplication {};

}  // namespace QuarnLib
