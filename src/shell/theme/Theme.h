// The colours, fonts and images every screen and control uses, derived from
// the settings' colours each time the theme is loaded so that text stays
// readable on whatever colours the user picked.
//
// The three source colours are fixed here, once for the whole application:
// the bar colour c1 is the application's PrimaryColor, the icon colour c2 its
// SecondaryColor, and the surface colour its PanelColor. Grid rows, icons and
// the pickers read the same three through the theme (BarColor, IconColor,
// SurfaceColor) or straight from the application.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"

namespace QuarnLib {

// What a load reads, each value once and in this order: the background
// name, the bar colour c1, the icon colour c2, then the surface colour.
struct ThemeSource {
  std::function<std::optional<std::string>()> BackgroundName;
  std::function<Platform::ColorPtr()> BarColor;
  std::function<Platform::ColorPtr()> IconColor;
  std::function<Platform::ColorPtr()> SurfaceColor;
};

class Theme : public Platform::Object {
 public:
  using ColorPtr = Platform::ColorPtr;
  using Font = Platform::Font;

  // Fallback colours: random dark text colours and random light accents.
  static constexpr double DarkFactor = 0.5;
  static constexpr double LightFactor = 0.4;
  // A colour counts as light above this luminance.
  static constexpr double LightLuminance = 0.8;

  ColorPtr BackgroundColor;
  ColorPtr SurfaceColor;
  ColorPtr AccentLightColor;
  ColorPtr AccentDarkColor;
  Font TitleFont = Font::System(17, Platform::FontWeight::Medium);
  ColorPtr TitleBackColor;
  ColorPtr TitleTextColor;
  Font HeaderFont = Font::System(14, Platform::FontWeight::Medium);
  ColorPtr HeaderBackColor;
  ColorPtr HeaderTextColor;
  Font RowFont = Font::System(14);
  ColorPtr RowBackColor;
  ColorPtr RowTextColor;
  ColorPtr CellBackColor;
  ColorPtr CellTextColor;
  // Never assigned by LoadTheme.
  ColorPtr SpareColor;
  Font LabelFont = Font::System(15, Platform::FontWeight::Medium);
  Font ValueFont = Font::System(15, Platform::FontWeight::Medium);
  ColorPtr FormBackColor;
  ColorPtr FormTextColor;
  ColorPtr BarColor;
  ColorPtr ToolbarColor;
  ColorPtr OddRowColor;
  ColorPtr EvenRowColor;
  ColorPtr ButtonColor;
  Platform::ImagePtr ButtonImage;
  ColorPtr ButtonPressedColor;
  ColorPtr IconColor;
  ColorPtr BarTintColor;
  Font TextFont = Font::System(13);
  Font DetailFont = Font::System(13);
  Font EmphasisFont = Font::System(14);
  Font ListFont = Font::System(14);
  Font CaptionFont = Font::System(11);
  Font MenuFont = Font::System(13);
  Font TinyFont = Font::System(10);
  ColorPtr BarTextColor;
  ColorPtr TextColor;

  // Both answer the very object of BarTextColor.
  const ColorPtr& NavigationTextColor() const { return BarTextColor; }
  const ColorPtr& ButtonTextColor() const { return BarTextColor; }

  // A new theme, loaded from the application's settings and colours.
  static std::shared_ptr<Theme> CreateTheme();
  // Fills every property from the application's settings and colours. A
  // colour that cannot be resolved propagates; what was assigned before it
  // stays.
  void LoadTheme();
  void LoadTheme(const ThemeSource& source);
  // The application's settings and colours as a source.
  static ThemeSource ApplicationSource();

  // A rounded rectangle (radius 5) over the whole size, filled, then stroked.
  Platform::ImagePtr CreateRoundedImage(const ColorPtr& stroke, const ColorPtr& fill, Platform::Size size,
                                        double lineWidth) const;
};

}  // namespace QuarnLib
