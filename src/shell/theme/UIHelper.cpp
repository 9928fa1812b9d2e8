/*
 * Turns the application's theme and settings into the platform's look, by writing class-wide
 * values to the shared appearance record and by styling single controls. The styling methods read
 * the current theme at the moment of the call, so a control styled earlier does not follow a later
 * theme change; RefreshTheme reloads the theme, rewrites the record and then walks the navigation
 * stack. Theme and settings must be in place before that, or the calls throw InvalidOperation.
 * Lookups of free colour text share one process-wide cache tied to the store's colour option
 * version. The default settings draw on the screen metrics and name lists kept here.
 */
#include "shell/theme/UIHelper.h"

#include <cmath>
#include <map>

#include "colours/ColorHelper.h"
#include "colours/ImageNames.h"
#include "colours/NamedColorPalettes.h"
#include "model/store/AppSettings.h"
#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "platform/AppearanceRecord.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/Loop.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Sandbox.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/Toolbar.h"
#include "platform/Window.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/TextMeasurer.h"
#include "shell/app/AppUtil.h"
#include "shell/grid/GridMetrics.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;
using Platform::Color;

namespace {

// The colour cache: texts resolved once, forgotten as soon as a colour
// option is written (a saved name may now stand for another colour).
std::map<std::string, Platform::ColorPtr>& ColorCache() {
  static std::map<std::string, Platform::ColorPtr> cache;
  // Version of the colour options that the cached entries were resolved against. The check runs on
  // each access, so a caller must fetch the cache through this function and not keep the reference
  // across a write of a colour option.
  static std::uint64_t version = 0;
  if (const auto current = LocalStore::ColorOptionsVersion(); current != version) {
    cache.clear();
    version = current;
  }
  return cache;
}

// The theme colours: every family colour but the near-white one, by name.
struct ThemeColorEntry {
  std::string_view Name;
  // Components from 0 to 255, the scale that FromArgb divides by.
  int Red, Green, Blue;
};
// A name is tied to its numbers only by its index in FamilyColorNames, so reordering that list
// would give names other colours. The last row jumps from 13 to 15; index 14 heads the background
// names instead.
constexpr ThemeColorEntry ThemeColors[] = {
    {ColorPicker::FamilyColorNames[0], 96, 93, 92},    {ColorPicker::FamilyColorNames[1], 0, 144, 223},
    {ColorPicker::FamilyColorNames[2], 220, 39, 22},   {ColorPicker::FamilyColorNames[3], 144, 85, 67},
    {ColorPicker::FamilyColorNames[4], 0, 147, 59},    {ColorPicker::FamilyColorNames[5], 184, 77, 144},
    {ColorPicker::FamilyColorNames[6], 94, 104, 110},  {ColorPicker::FamilyColorNames[7], 107, 33, 120},
    {ColorPicker::FamilyColorNames[8], 221, 19, 122},  {ColorPicker::FamilyColorNames[9], 3, 166, 165},
    {ColorPicker::FamilyColorNames[10], 133, 188, 45}, {ColorPicker::FamilyColorNames[11], 215, 104, 156},
    {ColorPicker::FamilyColorNames[12], 231, 140, 44}, {ColorPicker::FamilyColorNames[13], 170, 81, 39},
    {ColorPicker::FamilyColorNames[15], 185, 186, 187},
};

// The names offered to the user, by family colour index: blue first, no
// near-white and no grey.
constexpr int OfferedThemeColors[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12};

// No range check: the index must be a valid position in FamilyColorNames. The callers here pass
// constants from 0 to 15.
std::string_view FamilyName(int index) { return ColorPicker::FamilyColorNames[static_cast<size_t>(index)]; }

// Throws rather than returning null, so the styling methods can use the result unchecked. The
// reference points at the application's own theme object; use it within the call and do not store
// it.
const Theme& CurrentTheme() {
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Theme) throw Platform::InvalidOperation("the application has no theme yet");
  return *application->Theme;
}

const AppSettings& CurrentSettings() {
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Settings)
    throw Platform::InvalidOperation("the application has no settings yet");
  return *application->Settings;
}

bool IsLight(const Platform::ColorPtr& color) {
  // The limit is the float 0.8 widened to double, about 0.800000012, and the comparison is strict.
  // A luminance of exactly 0.8 in double precision therefore still counts as dark. The colour must
  // not be null.
  return ColorHelper::GetLuminance(*color) > static_cast<double>(0.8f);
}

// The two sample texts of GetSampleTextSize.
constexpr std::string_view ShortSample = "Wq8Mxy2Hb0Nd4Kz6Tp9R";
// 54 characters, against 20 in the short sample; GetSampleTextSize picks between them by the
// requested length.
constexpr std::string_view LongSample = "The quick brown fox jumps over the lazy dog 0123456789";

}  // namespace

double UIHelper::ScreenWidth() { return Platform::Screen::Main().Bounds().Size.Width; }
double UIHelper::ScreenHeight() { return Platform::Screen::Main().Bounds().Size.Height; }

bool UIHelper::IsPad() {
  return Platform::Device::Current().Idiom() == Platform::UserInterfaceIdiom::Pad;
}

std::pair<double, double> UIHelper::GetSafeAreaInsets() {
  Platform::Loop::AssertMain();
  // Safe areas came with system version 11, so older systems get zero insets without the window
  // being asked.
  if (!Platform::Device::Current().CheckSystemVersion(11)) return {0, 0};
  auto* application = Platform::Application::Existing();
  auto window = application ? application->KeyWindow() : nullptr;
  if (!window) return {0, 0};
  Platform::EdgeInsets insets = window->SafeAreaInsets();
  return {insets.Left, insets.Top};
}

// Both counts are worked out from the current screen bounds on each call, so they are not fixed
// for the life of the process.
int UIHelper::RowsPerScreen() { return GridMetrics::RowsPerScreen(ScreenHeight()); }
int UIHelper::GetTileCount() { return GridMetrics::TileCount(ScreenWidth(), ScreenHeight()); }

std::string UIHelper::GetDocumentsPath() {
  return Platform::Sandbox::SpecialFolderPath(Platform::SpecialFolder::Documents);
}

void UIHelper::SetStatusBarAppearance() {
  Platform::Loop::AssertMain();
  auto& application = Platform::Application::Shared();
  application.SetStatusBarHidden(!CurrentSettings().ShowStatusBar, true);
  application.SetStatusBarStyle(
      IsLight(CurrentTheme().BarColor) ? Platform::StatusBarStyle::Default : Platform::StatusBarStyle::LightContent,
      true);
}

UIHelper::ColorPtr UIHelper::GetColor(const std::string& text) {
  auto& cache = ColorCache();
  // A cached text skips the search through the saved options, the palettes and the hexadecimal
  // test. Failed lookups are not stored, so an unknown text goes through all three again next
  // time.
  if (auto found = cache.find(text); found != cache.end()) return found->second;
  for (const auto& option : LocalStore::GetColorOptions()) {
    // Saved options are searched first, so one that bears a palette colour's name takes precedence
    // over it. The first match ends the loop, and an option without a name matches no text.
    if (option->Name == text) {
      cache[*option->Name] = ColorHelper::FromHexString(option->Value.value_or(""));
      break;
    }
  }
  // Reached with an entry only if a saved option matched. Otherwise a palette name is tried before
  // hexadecimal digits, and a text that fits neither leaves the cache unchanged, which the final
  // lookup turns into NotFound.
  if (!cache.count(text)) {
    if (auto named = ColorPicker::NamedColorPalettes::FindNamedColor(text))
      cache[text] = named;
    else if (ColorHelper::IsHexNumber(text))
      cache[text] = ColorHelper::FromHexString(text);
  }
  auto found = cache.find(text);
  if (found == cache.end()) throw Platform::NotFound("no colour is named " + text);
  return found->second;
}

UIHelper::ColorPtr UIHelper::GetColorFromHex(const std::string& text) {
  auto& cache = ColorCache();
  if (auto found = cache.find(text); found != cache.end()) return found->second;
  // Tested before the conversion, so a text that fails here adds nothing to the cache.
  if (!ColorHelper::IsHexNumber(text)) throw Platform::ArgumentError(NotHexText);
  return cache[text] = ColorHelper::FromHexString(text);
}

UIHelper::ColorPtr UIHelper::GetThemeColor(const std::string& name) {
  // The match is exact, including upper and lower case. The result is fully opaque and bypasses
  // the text cache, so a saved option of the same name has no influence on it.
  for (const auto& entry : ThemeColors)
    if (entry.Name == name) return FromArgb(255, entry.Red, entry.Green, entry.Blue);
  throw Platform::NotFound("no theme colour is named " + name);
}

UIHelper::ColorPtr UIHelper::FromArgb(int alpha, int red, int green, int blue) {
  // Dividing by 255.0 keeps the fraction: 144 becomes about 0.565, while integer division would
  // turn every component below 255 into 0. Alpha comes first in the parameters but last in the
  // platform call.
  return Color::FromRGBA(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
}

std::vector<std::string> UIHelper::GetThemeColorNames() {
  std::vector<std::string> names;
  for (int index : OfferedThemeColors) names.emplace_back(FamilyName(index));
  return names;
}

std::vector<std::string> UIHelper::GetBackgroundNames() {
  // The near-white family colour takes position 0, so image name n stands at position n + 1.
  // CreateDefaultSettings picks its background by position and depends on this.
  std::vector<std::string> names = {std::string(FamilyName(14))};
  for (auto name : ColorPicker::ImageNames::BackgroundNames) names.emplace_back(name);
  return names;
}

void UIHelper::ResetColorCacheForTest() { ColorCache().clear(); }

UIHelper::ColorPtr UIHelper::ControlColor() {
  const Theme& theme = CurrentTheme();
  return IsLight(theme.BarColor) ? theme.IconColor : theme.BarColor;
}

// Shared by the appearance record and by single items, so that both give bar buttons the same font
// and colours.
Platform::TextAttributes UIHelper::GetBarButtonTextAttributes() {
  const Theme& theme = CurrentTheme();
  return {theme.TextFont, theme.BarTintColor, Color::Clear()};
}

void UIHelper::ApplyAppearance() {
  Platform::Loop::AssertMain();
  // Nothing below touches an existing bar; it only writes to the record. Screens already open are
  // brought up to date by RefreshTheme. The second argument names the containing class, and is
  // empty where the value is not limited to one.
  const Theme& theme = CurrentTheme();
  auto& record = Platform::AppearanceRecord::Shared();
  Platform::TextAttributes title{theme.TitleFont, theme.BarTextColor, Color::Clear()};
  // 1. Navigation bars.
  record.Set("NavigationBar", "", "Translucent", false);
  record.Set("NavigationBar", "", "TintColor", theme.BarTintColor);
  record.Set("NavigationBar", "", "BarTintColor", theme.BarColor);
  record.Set("NavigationBar", "", "BarStyle", Platform::BarStyle::Black);
  record.Set("NavigationBar", "", "BackgroundImage", Platform::Image::Empty());
  record.Set("NavigationBar", "", "ShadowImage", Platform::Image::Empty());
  record.Set("NavigationBar", "", "TitleTextAttributes", title);
  // 2. Toolbars.
  record.Set("Toolbar", "", "BarTintColor", theme.BarColor);
  record.Set("Toolbar", "", "TintColor", theme.BarTintColor);
  record.Set("Toolbar", "", "BackgroundImage", Platform::Image::Empty());
  // 3. Bar button items.
  record.Set("BarButtonItem", "", "TitleTextAttributes", GetBarButtonTextAttributes());
  // 4. Search bars.
  record.Set("SearchBar", "", "BarTintColor", theme.BarColor);
  record.Set("SearchBar", "", "TintColor", theme.BarTintColor);
  // 5. Controls.
  ColorPtr control = ControlColor();
  record.Set("Slider", "", "TintColor", control);
  record.Set("PickerView", "", "TintColor", control);
  record.Set("Switch", "", "OnTintColor", control);
  // 6. Labels in navigation bars.
  record.Set("Label", "NavigationBar", "Font", theme.TextFont);
  record.Set("Label", "NavigationBar", "TextColor", theme.BarTintColor);
}

void UIHelper::StyleNavigationBar(Platform::NavigationBar& bar) {
  Platform::Loop::AssertMain();
  const Theme& theme = CurrentTheme();
  bar.SetTranslucent(false);
  bar.SetTintColor(theme.BarTintColor);
  bar.SetBarTintColor(theme.BarColor);
  bar.SetBarStyle(Platform::BarStyle::Black);
  // Empty images are set rather than null, because in UIKit null stands for the standard
  // background and shadow line.
  bar.SetBackgroundImage(Platform::Image::Empty());
  bar.SetShadowImage(Platform::Image::Empty());
  Platform::TextAttributes title{theme.TitleFont, theme.BarTextColor, Color::Clear()};
  bar.SetTitleTextAttributes(title);
  auto& device = Platform::Device::Current();
  // From version 15 a UIKit bar is drawn from appearance objects and turns transparent at the
  // scroll edge unless it has one for that state. The same colour and title go into all three, so
  // the bar looks alike while scrolling and in compact height.
  if (device.CheckSystemVersion(15)) {
    Platform::BarAppearance appearance{theme.BarColor, title};
    bar.SetStandardAppearance(appearance);
    bar.SetScrollEdgeAppearance(appearance);
    bar.SetCompactAppearance(appearance);
  }
  // Bar text in the platform's white object selects the dark interface style; any other text
  // colour selects the light one.
  if (device.CheckSystemVersion(16))
    bar.SetOverrideUserInterfaceStyle(Color::SameObject(theme.BarTextColor, Color::White())
                                          ? Platform::UserInterfaceStyle::Dark
                                          : Platform::UserInterfaceStyle::Light);
  // This writes to the record only, so the left and right items of the top entry are then styled
  // directly. A bar without a top item skips that step.
  StyleBarButtonAppearance("NavigationBar");
  if (auto top = bar.TopItem()) {
    if (auto left = top->LeftBarButtonItem()) StyleBarButtonItem(*left);
    if (auto right = top->RightBarButtonItem()) StyleBarButtonItem(*right);
  }
}

void UIHelper::StyleBar(Platform::SearchBar& bar) {
  Platform::Loop::AssertMain();
  const Theme& theme = CurrentTheme();
  bar.SetBarTintColor(theme.BarColor);
  bar.SetTintColor(theme.BarTintColor);
  bar.SetBackgroundImage(Platform::Image::Empty());
  bar.SetBackgroundColor(theme.BarColor);
  // The search field gets fixed colours, black on white, so typed text stays readable whatever bar
  // colour the theme has.
  if (Platform::Device::Current().CheckSystemVersion(13)) {
    bar.SetSearchFieldBackgroundColor(Color::White());
    bar.SetSearchFieldTextColor(Color::Black());
  }
  StyleBarButtonAppearance("SearchBar");
}

void UIHelper::ApplyViewStyle(Platform::Toolbar& bar) {
  Platform::Loop::AssertMain();
  const Theme& theme = CurrentTheme();
  bar.SetBarTintColor(theme.BarColor);
  bar.SetTintColor(theme.BarTintColor);
  bar.SetTranslucent(false);
  // The title attributes stay empty, since a toolbar has no title of its own.
  if (Platform::Device::Current().CheckSystemVersion(15)) {
    Platform::BarAppearance appearance{theme.BarColor, {}};
    bar.SetStandardAppearance(appearance);
    bar.SetScrollEdgeAppearance(appearance);
  }
}

void UIHelper::StyleBarButtonItem(Platform::BarButtonItem& item) {
  item.SetTitleTextAttributes(GetBarButtonTextAttributes(), Platform::ControlState::Normal);
  // The call is made with the setting off as well; skipping it would leave an image from an
  // earlier styling in place.
  item.SetBackgroundImage(CurrentSettings().UseButtonImage ? CurrentTheme().ButtonImage : nullptr,
                          Platform::ControlState::Normal);
}

void UIHelper::StyleBarButtonAppearance(const std::string& containerClass) {
  auto& record = Platform::AppearanceRecord::Shared();
  record.Set("BarButtonItem", containerClass, "TitleTextAttributes", GetBarButtonTextAttributes());
  record.Set("BarButtonItem", containerClass, "BackgroundImage",
             CurrentSettings().UseButtonImage ? CurrentTheme().ButtonImage : Platform::ImagePtr());
}

void UIHelper::StyleButton(Platform::Button& button) {
  const Theme& theme = CurrentTheme();
  button.SetTitleFont(theme.TextFont);
  button.SetTitleColor(theme.BarTintColor, Platform::ControlState::Normal);
  button.SetBackgroundColor(theme.BarColor);
  button.SetBackgroundImage(CurrentSettings().UseButtonImage ? theme.ButtonImage : nullptr,
                            Platform::ControlState::Normal);
}

void UIHelper::StyleTextField(Platform::TextField& field) {
  const Theme& theme = CurrentTheme();
  field.SetFont(theme.TextFont);
  field.SetTextColor(theme.CellTextColor);
  field.SetBackgroundColor(theme.CellBackColor);
  field.SetBackground(CurrentSettings().UseButtonImage ? theme.ButtonImage : nullptr);
}

void UIHelper::StyleLabel(Platform::Label& label) {
  const Theme& theme = CurrentTheme();
  label.SetTextColor(theme.BarTintColor);
  label.SetFont(theme.LabelFont);
  label.SetBackgroundColor(Color::Clear());
}

void UIHelper::StyleBarView(Platform::View& view) {
  const Theme& theme = CurrentTheme();
  view.SetBackgroundColor(theme.BarColor);
  view.SetTintColor(theme.BarColor);
}

void UIHelper::StyleContentView(Platform::View& view) {
  const Theme& theme = CurrentTheme();
  view.SetBackgroundColor(theme.BackgroundColor);
  view.SetTintColor(theme.BarColor);
}

void UIHelper::StyleTint(Platform::View& view) { view.SetTintColor(CurrentTheme().BarColor); }

void UIHelper::StyleControl(Platform::View& control) { control.SetTintColor(ControlColor()); }

Platform::Size UIHelper::GetTextSize(const std::optional<std::string>& text, const Platform::Font& font) {
  if (!text || text->empty()) return {0, 0};
  return Platform::TextMeasurer::Current()->Measure(*text, font);
}

Platform::Size UIHelper::GetTextSize(const std::optional<std::string>& text, const Platform::Font& font,
                                     Platform::Size maximum) {
  if (!text || text->empty()) return {0, 0};
  // The width goes to the measurer as a limit, but the height is cut afterwards. With a maximum of
  // 200 by 40, a text measured at 180 by 72 gives 180 by 40.
  Platform::Size size = Platform::TextMeasurer::Current()->Measure(*text, font, maximum.Width);
  return {size.Width, std::min(size.Height, maximum.Height)};
}

Platform::Size UIHelper::GetSampleTextSize(int characters, const Platform::Font& font) {
  // This must come before the cast to size_t, which would turn a negative count into a huge one.
  if (characters <= 0) return {0, 0};
  std::string_view sample = characters <= 20 ? ShortSample : LongSample;
  // Rounds up to whole samples, then resize cuts the surplus. For 60 characters, (60 + 54 - 1) /
  // 54 gives 2 repeats, or 108 characters, cut to 60. For 20, one short sample fits exactly.
  size_t repeats = (static_cast<size_t>(characters) + sample.size() - 1) / sample.size();
  std::string text;
  for (size_t i = 0; i < repeats; ++i) text.append(sample);
  text.resize(static_cast<size_t>(characters));
  return GetTextSize(text, font);
}

std::shared_ptr<AppSettings> UIHelper::CreateDefaultSettings() {
  auto settings = std::make_shared<AppSettings>();
  // Position 8 is the eighth image name, because position 0 is the plain colour. Adding or moving
  // names before it changes the default, and the list must hold at least nine entries.
  settings->BackgroundName = GetBackgroundNames()[8];
  settings->ThemeColorName = std::string(FamilyName(9));  // (3, 166, 165)
  settings->PrimaryColorName = std::string(FamilyName(1));  // (0, 144, 223)
  // Copied from the primary colour, so that one has to be set first.
  settings->SecondaryColorName = settings->PrimaryColorName;
  settings->PanelColorName = std::string(FamilyName(15));  // (185, 186, 187)
  settings->SpareSwitch = true;
  settings->LogExceptions = false;
  // Row and tile counts come from the screen at the time of the call, so defaults made on
  // different devices can differ.
  settings->VisibleRows = RowsPerScreen();
  settings->PageSize = GetTileCount();
  settings->ShowStatusBar = true;
  settings->InProcessBridge = AppUtil::IsAnyOfFourKinds();
  return settings;
}

}  // namespace QuarnLib

namespace QuarnLib {

void UIHelper::RefreshTheme(BaseScreenController& screen) {
  Platform::Loop::AssertMain();
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Theme) throw Platform::InvalidOperation("the application has no theme yet");
  // The order matters: ApplyAppearance and the screens below read the theme, so it has to be
  // reloaded first.
  application->Theme->LoadTheme();
  ApplyAppearance();
  auto navigation = screen.NavigationController();
  // Without a navigation controller the theme and the record are already updated, but no screen is
  // restyled.
  if (!navigation) return;
  for (const auto& controller : navigation->ViewControllers()) {
    // In UIKit, asking a controller for its view loads it, so the check keeps screens that were
    // never shown from being built just to be redrawn.
    if (controller->IsViewLoaded()) controller->View()->SetNeedsDisplay();
    // Controllers of other kinds are only marked for redrawing; the steps below need
    // BaseScreenController.
    auto base = std::dynamic_pointer_cast<BaseScreenController>(controller);
    if (!base) continue;
    // The bars, toolbar and the screen's own views take the new colours
    // now, the screen shown included, not only at its next appearance.
    base->ApplyTheme();
    base->BuildActionBar();
    if (auto grid = std::dynamic_pointer_cast<GridScreenController>(controller)) grid->RefreshGrid(false, true);
  }
}

}  // namespace QuarnLib
