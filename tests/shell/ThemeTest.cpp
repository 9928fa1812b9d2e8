// The theme's derivation from its three source colours and background name:
// the edge cases of the load, with a seeded random source, including which
// properties share one colour object.
#include <gtest/gtest.h>

#include "colours/ColorHelper.h"
#include "colours/RandomSource.h"
#include "shell/theme/Theme.h"

using namespace QuarnLib;
using ColorPicker::ColorHelper;
using Platform::Color;
using Platform::ColorPtr;

namespace {

// Loads a Theme from hand-made sources and checks the colours it derives, by identity where
// properties must share one object and by value where a shade is computed. A ThemeSource is four
// getters, for the background name and the bar, icon and surface colours, which LoadTheme calls.
// The fixture installs a seeded random source before each test, because some derived colours are
// drawn at random. Several tests load the same Theme again, so a load must replace what the
// previous one left.
class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override { ColorHelper::SetSharedRandom(std::make_shared<ColorPicker::SeededRandom>(7)); }
  void TearDown() override { ColorHelper::SetSharedRandom(nullptr); }

  // The getters capture their values by copy, so the source stays usable after this function's
  // arguments are gone.
  static ThemeSource Source(ColorPtr bar, ColorPtr icon, ColorPtr surface, std::optional<std::string> background = "White") {
    return {[background] { return background; }, [bar] { return bar; }, [icon] { return icon; },
            [surface] { return surface; }};
  }
  static double L(const ColorPtr& c) { return ColorHelper::GetLuminance(*c); }
  // Compares the objects, so an equal colour built separately fails here; use Equal for computed
  // shades.
  static bool Same(const ColorPtr& a, const ColorPtr& b) { return Color::SameObject(a, b); }
  // False when either side is null, even if both are, so a property that was not assigned cannot
  // pass.
  static bool Equal(const ColorPtr& a, const ColorPtr& b) { return a && b && a->Equals(*b); }
};

const ColorPtr Dark = Color::FromRGB(0, 144 / 255.0, 223 / 255.0);  // the family blue
const ColorPtr DarkGrey = Color::FromRGB(0.2, 0.2, 0.2);
const ColorPtr Light = Color::FromRGB(0.95, 0.95, 0.95);
const ColorPtr LightGrey = Color::FromRGB(0.85, 0.85, 0.85);

TEST_F(ThemeTest, ADarkBarGivesWhiteBarTextSharedByEveryTextColourOfTheBars) {
  Theme theme;
  theme.LoadTheme(Source(Dark, DarkGrey, Color::White()));
  EXPECT_TRUE(Same(theme.BarTextColor, Color::White()));
  // The list holds addresses, so NavigationTextColor() and ButtonTextColor() have to return
  // references to stored pointers, not temporaries.
  for (const ColorPtr* shared : std::initializer_list<const ColorPtr*>{&theme.BarTintColor, &theme.HeaderTextColor, &theme.NavigationTextColor(),
                                 &theme.ButtonTextColor()})
    EXPECT_TRUE(Same(*shared, theme.BarTextColor));
  EXPECT_TRUE(Same(theme.BarColor, Dark));
  EXPECT_TRUE(Same(theme.ToolbarColor, Dark));
  EXPECT_TRUE(Same(theme.ButtonColor, Dark));
  EXPECT_TRUE(Same(theme.IconColor, DarkGrey));
  EXPECT_TRUE(Equal(theme.ButtonPressedColor, ColorHelper::Darken(*Dark)));
  EXPECT_EQ(theme.SpareColor, nullptr);
  EXPECT_TRUE(Same(theme.OddRowColor, Color::GroupedBackground()));
  EXPECT_TRUE(Same(theme.EvenRowColor, Color::White()));
  ASSERT_NE(theme.ButtonImage, nullptr);
  EXPECT_EQ(theme.ButtonImage->GetSize().Width, 51);
  EXPECT_EQ(theme.ButtonImage->CapInsets().Top, 10);
  EXPECT_EQ(theme.ButtonImage->GetResizingMode(), Platform::ResizingMode::Stretch);
}

TEST_F(ThemeTest, ALightBarTakesTheDarkIconColourItselfOrARandomDarkColour) {
  Theme theme;
  theme.LoadTheme(Source(Light, Dark, Color::White()));
  EXPECT_TRUE(Same(theme.BarTextColor, Dark));

  theme.LoadTheme(Source(Light, LightGrey, Color::White()));
  ColorPtr first = theme.BarTextColor;
  auto rgba = first->GetRGBA().value();
  // LightGrey is too light to be read on a light bar, so a dark colour is drawn instead, with each
  // component below one half.
  for (double c : {rgba.Red, rgba.Green, rgba.Blue}) EXPECT_LT(c, 0.5);
  theme.LoadTheme(Source(Light, LightGrey, Color::White()));
  // The seed is set once per test, so the second load continues the same sequence instead of
  // repeating its first draw.
  EXPECT_FALSE(Equal(theme.BarTextColor, first));  // a new draw on each load
  EXPECT_TRUE(Same(theme.HeaderTextColor, theme.BarTextColor));
}

// The bar is 0.85 grey and the icon 0.2 grey, so the icon colour supplies both accent shades
// although the bar colour is the first of the two.
TEST_F(ThemeTest, TheAccentComesFromTheDarkerBaseColour) {
  Theme theme;
  theme.LoadTheme(Source(LightGrey, DarkGrey, Color::White()));
  EXPECT_TRUE(Equal(theme.AccentLightColor, ColorHelper::Lighten(*DarkGrey)));
  EXPECT_TRUE(Equal(theme.AccentDarkColor, ColorHelper::Darken(*DarkGrey)));
  // On the light surface the title is the darker colour, darkened when its
  // accent shade is the darker one.
  EXPECT_TRUE(Equal(theme.TitleTextColor, ColorHelper::Darken(*DarkGrey)));
  EXPECT_TRUE(Same(theme.TextColor, Color::Black()));

  ColorPtr sameGrey = Color::FromRGB(0.2, 0.2, 0.2);  // a tie keeps the bar colour
  theme.LoadTheme(Source(DarkGrey, sameGrey, Color::White()));
  EXPECT_TRUE(Equal(theme.AccentLightColor, ColorHelper::Lighten(*DarkGrey)));
}

TEST_F(ThemeTest, ASurfaceOfLuminanceExactlyPointEightCountsAsDark) {
  // Luminance weighs red by 0.2126, so this red, about 3.76 and far beyond the usual limit of 1,
  // gives 0.8 exactly. The white title below shows that a surface has to be above 0.8 to count as
  // light.
  ColorPtr surface = Color::FromRGB(0.8 / 0.2126, 0, 0);
  ASSERT_EQ(L(surface), 0.8);
  Theme theme;
  theme.LoadTheme(Source(Dark, DarkGrey, surface));
  EXPECT_TRUE(Same(theme.TitleTextColor, Color::White()));
  EXPECT_TRUE(Same(theme.SurfaceColor, surface));
  EXPECT_TRUE(Same(theme.TitleBackColor, Color::Clear()));
}

// The dark shade must be derived after the replacement: darkening LightGrey instead would leave
// two accent shades that do not belong together.
TEST_F(ThemeTest, ALightAccentOnALightSurfaceIsReplacedAndItsDarkShadeFollowsTheNewOne) {
  Theme theme;
  // Both base colours light: the accent shade of the darker one is light too.
  theme.LoadTheme(Source(Light, LightGrey, Color::White()));
  ColorPtr replaced = theme.AccentLightColor;
  EXPECT_FALSE(Equal(replaced, ColorHelper::Lighten(*LightGrey)));
  EXPECT_TRUE(Equal(theme.AccentDarkColor, ColorHelper::Darken(*replaced)));
  EXPECT_FALSE(Equal(theme.AccentDarkColor, ColorHelper::Darken(*LightGrey)));
  // A darkened light random colour: components in (0.42, 0.7].
  for (double c : {replaced->GetRGBA()->Red, replaced->GetRGBA()->Green, replaced->GetRGBA()->Blue}) {
    // A light random component lies above 0.6 and darkening multiplies it by 0.7, so 0.6 becomes
    // 0.42 and 1 becomes 0.7. The small margin absorbs rounding.
    EXPECT_GT(c, 0.6 * 0.7 - 1e-9);
    EXPECT_LE(c, 0.7 + 1e-9);
  }
}

// Here the ordinary text is the same white object as the title, whereas on a white surface it is
// black.
TEST_F(ThemeTest, AVeryDarkSurfaceMakesTheOrdinaryTextTheTitleColour) {
  Theme theme;
  theme.LoadTheme(Source(Dark, DarkGrey, Color::FromRGB(0.1, 0.1, 0.1)));
  EXPECT_TRUE(Same(theme.TitleTextColor, Color::White()));
  EXPECT_TRUE(Same(theme.TextColor, theme.TitleTextColor));
}

TEST_F(ThemeTest, BackgroundsWhitePatternsAndAMissingImage) {
  Theme theme;
  theme.LoadTheme(Source(Dark, DarkGrey, Color::White(), "White"));
  EXPECT_TRUE(Same(theme.BackgroundColor, Color::White()));
  EXPECT_TRUE(Same(theme.FormBackColor, theme.BackgroundColor));

  theme.LoadTheme(Source(Dark, DarkGrey, Color::White(), "Linen"));
  EXPECT_TRUE(theme.BackgroundColor->IsPattern());
  EXPECT_TRUE(Same(theme.FormBackColor, theme.BackgroundColor));

  // An unknown pattern name and no name at all both fall back to white without an exception.
  theme.LoadTheme(Source(Dark, DarkGrey, Color::White(), "No Such Pattern"));
  EXPECT_TRUE(Same(theme.BackgroundColor, Color::White()));
  theme.LoadTheme(Source(Dark, DarkGrey, Color::White(), std::nullopt));
  EXPECT_TRUE(Same(theme.BackgroundColor, Color::White()));
}

TEST_F(ThemeTest, AFailingColourLeavesWhatWasAssignedBeforeIt) {
  Theme theme;
  ThemeSource source = Source(Dark, DarkGrey, Color::White(), "Linen");
  // Replacing one getter makes the load fail midway: the background has been assigned by then, the
  // colours have not. LoadTheme passes the exception on and does not roll back, so a caller may be
  // left with a partly filled theme.
  source.IconColor = []() -> ColorPtr { throw Platform::NotFound("no colour named Teal Dream"); };
  EXPECT_THROW(theme.LoadTheme(source), Platform::NotFound);
  EXPECT_TRUE(theme.BackgroundColor->IsPattern());
  EXPECT_EQ(theme.BarColor, nullptr);  // both base colours are read before either is assigned
  EXPECT_EQ(theme.IconColor, nullptr);
}

}  // namespace
