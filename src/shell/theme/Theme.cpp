#include "shell/theme/Theme.h"

#include <cmath>

#include "colours/ColorHelper.h"
#include "platform/graphics/ImageContext.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;
using Platform::Color;

namespace {

double L(const Platform::ColorPtr& color) { return ColorHelper::GetLuminance(*color); }
bool IsLight(const Platform::ColorPtr& color) { return L(color) > Theme::LightLuminance; }

// The family colour (239, 238, 238): the one background name that means a
// plain white background.
constexpr std::string_view WhiteBackgroundName = ColorPicker::FamilyColorNames[14];

}  // namespace

void Theme::LoadTheme(const ThemeSource& source) {
  // 1. Background. A name without an image gives white rather than failing
  // every load (the image loader answers no image for it).
  std::optional<std::string> background = source.BackgroundName();
  Platform::ImagePtr pattern;
  if (background != WhiteBackgroundName) pattern = ColorHelper::LoadPrefixedImage(background.value_or(""));
  BackgroundColor = pattern && !pattern->IsEmpty() ? Color::FromPatternImage(pattern) : Color::White();

  // 2. Base colours.
  ColorPtr c1 = source.BarColor();
  ColorPtr c2 = source.IconColor();
  BarColor = c1;
  ButtonColor = c1;
  ButtonPressedColor = ColorHelper::Darken(*c1);
  IconColor = c2;

  // 3. Bar text. An undefined luminance (NaN) counts as dark.
  if (IsLight(c1))
    BarTextColor = L(c2) < LightLuminance ? c2 : ColorHelper::RandomColor(DarkFactor);
  else
    BarTextColor = Color::White();

  // 4. Button image.
  ButtonImage = CreateRoundedImage(BarTextColor, BarColor, {51, 27}, 2.5)
                    ->CreateResizable({10, 10, 10, 10}, Platform::ResizingMode::Stretch);

  // 5. Surface.
  SurfaceColor = source.SurfaceColor();
  TitleBackColor = Color::Clear();

  // 6. Accent: the darker of the two base colours (a tie keeps c1).
  ColorPtr darker = L(c1) > L(c2) ? c2 : c1;
  AccentLightColor = ColorHelper::Lighten(*darker);
  AccentDarkColor = ColorHelper::Darken(*darker);

  // 7. Title text on the surface.
  if (IsLight(SurfaceColor)) {
    if (L(darker) < LightLuminance)
      TitleTextColor = L(darker) > L(AccentLightColor) ? darker : ColorHelper::Darken(*darker);
    else
      TitleTextColor = ColorHelper::RandomColor(DarkFactor);
  } else {
    TitleTextColor = Color::White();
  }

  // 8. An accent too close to the surface or the title text is replaced.
  bool replace = (IsLight(AccentLightColor) && (IsLight(SurfaceColor) || IsLight(TitleTextColor))) ||
                 std::fabs(L(AccentLightColor) - L(SurfaceColor)) < 0.08 ||
                 std::fabs(L(AccentLightColor) - L(TitleTextColor)) < 0.08;
  if (replace) {
    AccentLightColor = ColorHelper::Darken(*ColorHelper::RandomLightColor(LightFactor));
    AccentDarkColor = ColorHelper::Darken(*AccentLightColor);
  }

  // 9. Shared objects.
  BarTintColor = BarTextColor;
  ToolbarColor = BarColor;
  HeaderTextColor = BarTintColor;

  // 10. Fonts and fixed colours.
  TitleFont = Font::System(17, Platform::FontWeight::Medium);
  HeaderFont = Font::System(14, Platform::FontWeight::Medium);
  HeaderBackColor = Color::Clear();
  ListFont = Font::System(14);
  OddRowColor = Color::GroupedBackground();
  EvenRowColor = Color::White();
  RowFont = Font::System(14);
  RowBackColor = Color::Clear();
  RowTextColor = Color::Black();
  LabelFont = Font::System(15, Platform::FontWeight::Medium);
  CellTextColor = Color::Black();
  CellBackColor = Color::White();
  ValueFont = Font::System(15, Platform::FontWeight::Medium);
  FormBackColor = BackgroundColor;
  FormTextColor = Color::Black();
  TextFont = Font::System(13);
  CaptionFont = Font::System(11);
  DetailFont = Font::System(13);
  EmphasisFont = Font::System(14);
  MenuFont = Font::System(13);
  TinyFont = Font::System(10);

  // 11. Ordinary text.
  const ColorPtr& black = Color::Black();
  if (std::fabs(L(black) - L(SurfaceColor)) < 0.25 || std::fabs(L(black) - L(AccentLightColor)) < 0.25)
    TextColor = TitleTextColor;
  else
    TextColor = black;
}

Platform::ImagePtr Theme::CreateRoundedImage(const ColorPtr& stroke, const ColorPtr& fill, Platform::Size size,
                                             double lineWidth) const {
  return Platform::Image::Drawn(size, false, 0, {}, [stroke, fill, size, lineWidth](Platform::GraphicsContext& graphics) {
    graphics.AddRoundedRect({0, 0, size.Width, size.Height}, 5);
    graphics.Clip();
    graphics.Fill(*fill);
    graphics.Stroke(*stroke, lineWidth);
  });
}

}  // namespace QuarnLib
