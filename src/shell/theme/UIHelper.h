// The toolbox through which the shell touches the platform's look and its
// screen: the theme turned into the global appearance and into the style of
// single bars, buttons and labels; screen metrics and how many grid rows and
// start tiles fit; text measuring; colours by name or hex text; the lists of
// theme colour and background names; the default settings row.
//
// Main thread only: every operation that touches the platform checks it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/BarButtonItem.h"
#include "platform/Geometry.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

namespace Platform {
class Button;
class Label;
class TextField;
class NavigationBar;
class SearchBar;
class Toolbar;
class View;
}  // namespace Platform

namespace QuarnLib {

class AppSettings;
class BaseScreenController;

class UIHelper {
 public:
  using ColorPtr = Platform::ColorPtr;

  // Screen and device.
  static double ScreenWidth();
  static double ScreenHeight();
  static bool IsPad();
  // (left, top) of the key window's safe area; (0, 0) without a key window.
  static std::pair<double, double> GetSafeAreaInsets();
  static int RowsPerScreen();
  static int GetTileCount();
  static std::string GetDocumentsPath();
  // Status bar hidden unless the settings show it; dark content on a light
  // bar colour, light content otherwise.
  static void SetStatusBarAppearance();

  // Colours. Resolved texts are cached until a colour option is written.
  // A colour text: a saved colour option of that name, else a palette
  // colour of that name, else six hexadecimal digits. NotFound otherwise.
  static ColorPtr GetColor(const std::string& text);
  // Hexadecimal digits only; ArgumentError otherwise.
  static ColorPtr GetColorFromHex(const std::string& text);
  // One of the fifteen theme colours (the family colours but the near-white
  // one); NotFound for any other name.
  static ColorPtr GetThemeColor(const std::string& name);
  static ColorPtr FromArgb(int alpha, int red, int green, int blue);
  static std::vector<std::string> GetThemeColorNames();
  static std::vector<std::string> GetBackgroundNames();
  static constexpr const char* NotHexText = "The colour text is not a hexadecimal number.";
  // Tests only: forgets every resolved colour.
  static void ResetColorCacheForTest();

  // Styling from the application's theme and settings.
  static void ApplyAppearance();
  static void RefreshTheme(BaseScreenController& screen);
  static void StyleNavigationBar(Platform::NavigationBar& bar);
  static void StyleBar(Platform::SearchBar& bar);
  static void ApplyViewStyle(Platform::Toolbar& bar);
  static void StyleBarButtonItem(Platform::BarButtonItem& item);
  // The bar button items contained in `containerClass`.
  static void StyleBarButtonAppearance(const std::string& containerClass);
  static void StyleButton(Platform::Button& button);
  static void StyleLabel(Platform::Label& label);
  // Font TextFont, text CellTextColor on CellBackColor; the button image as
  // background only when the settings ask for it.
  static void StyleTextField(Platform::TextField& field);
  static void StyleBarView(Platform::View& view);
  static void StyleContentView(Platform::View& view);
  static void StyleTint(Platform::View& view);
  static void StyleControl(Platform::View& control);
  static Platform::TextAttributes GetBarButtonTextAttributes();
  // IconColor when the bar colour is light, else the bar colour.
  static ColorPtr ControlColor();

  // Text measuring (the platform's UI measurer). Empty or absent text: (0, 0).
  static Platform::Size GetTextSize(const std::optional<std::string>& text, const Platform::Font& font);
  static Platform::Size GetTextSize(const std::optional<std::string>& text, const Platform::Font& font,
                                    Platform::Size maximum);
  // A sample text of exactly `characters` characters.
  static Platform::Size GetSampleTextSize(int characters, const Platform::Font& font);

  // A new settings row with the application's defaults.
  static std::shared_ptr<AppSettings> CreateDefaultSettings();
};

}  // namespace QuarnLib
