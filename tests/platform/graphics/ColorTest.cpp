// Colours: shared instances against value equality, the HSB readout of the
// corner cases, HSB creation, and pattern colours.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"

using namespace Platform;

namespace {

// Pins down colour behaviour: object identity beside value equality, unclamped components, RGB to
// HSB conversion both ways, and pattern colours. Components go in through a factory and come back
// through the readouts, with hue measured as a fraction of a full turn. The readouts are
// dereferenced directly for colours made from components, while pattern colours give none and are
// tested for that first.
TEST(ColorTest, SharedInstancesHaveIdentityBesideEquality) {
  auto white = Color::FromRGB(1, 1, 1);
  EXPECT_TRUE(white->Equals(*Color::White()));
  // FromRGB yields an object of its own even when the value matches a shared one, so SameObject is
  // false where Equals is true.
  EXPECT_FALSE(Color::SameObject(white, Color::White()));
  EXPECT_TRUE(Color::SameObject(Color::White(), Color::White()));
  EXPECT_TRUE(Color::SameObject(Color::Clear(), Color::Clear()));
  EXPECT_FALSE(Color::Black()->Equals(*Color::Clear()));
  EXPECT_EQ(*Color::GroupedBackground()->GetRGBA(), (Rgba{0.937, 0.937, 0.957, 1}));
  EXPECT_EQ(*Color::FromWhite(0.9, 0.5)->GetRGBA(), (Rgba{0.9, 0.9, 0.9, 0.5}));
}

TEST(ColorTest, ComponentsAreNotClamped) {
  // Clamping would turn 1.2 into 1 and -0.1 into 0; both must come back exactly as given.
  EXPECT_EQ(*Color::FromRGBA(1.2, -0.1, 0.5, 1)->GetRGBA(), (Rgba{1.2, -0.1, 0.5, 1}));
}

TEST(ColorTest, HsbOfCornerCases) {
  struct Case {
    Rgba In;
    Hsba Out;
  };
  // Black and grey have no spread between channels, so hue and saturation are 0 instead of a
  // division by zero. In the last row red is largest and the spread is 1: (0 - 0.5) / 1 = -0.5,
  // plus 6 is 5.5, and 5.5 / 6 = 11/12.
  const Case cases[] = {
      {{0, 0, 0, 1}, {0, 0, 0, 1}},             // black
      {{0.5, 0.5, 0.5, 0.3}, {0, 0, 0.5, 0.3}},  // grey
      {{1, 0, 0, 1}, {0, 1, 1, 1}},             // pure red
      {{0, 1, 0, 1}, {1.0 / 3, 1, 1, 1}},       // pure green
      {{0, 0, 1, 1}, {2.0 / 3, 1, 1, 1}},       // pure blue
      {{1, 0, 0.5, 1}, {11.0 / 12, 1, 1, 1}},   // red-magenta
  };
  for (const auto& c : cases) {
    Hsba hsb = *Color::FromRGBA(c.In.Red, c.In.Green, c.In.Blue, c.In.Alpha)->GetHSBA();
    EXPECT_NEAR(hsb.Hue, c.Out.Hue, 1e-12);
    EXPECT_NEAR(hsb.Saturation, c.Out.Saturation, 1e-12);
    EXPECT_NEAR(hsb.Brightness, c.Out.Brightness, 1e-12);
    EXPECT_EQ(hsb.Alpha, c.Out.Alpha);
  }
  // A hue just below 1 stays below 1.
  Hsba nearlyRed = *Color::FromRGB(1, 0, 0.001)->GetHSBA();
  // The hue here is (6 - 0.001) / 6, about 0.99983, so rounding up to 1 or wrapping to 0 would
  // both fail.
  EXPECT_LT(nearlyRed.Hue, 1.0);
  EXPECT_GT(nearlyRed.Hue, 0.9998);
}

TEST(ColorTest, HsbCreationRoundTripsAndWrapsHue) {
  // The list stops short of 1.0 because that hue wraps to 0 and could not come back unchanged.
  for (double hue : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9999}) {
    Hsba back = *Color::FromHSBA(hue, 0.6, 0.8, 0.4)->GetHSBA();
    EXPECT_NEAR(back.Hue, hue, 1e-12);
    EXPECT_NEAR(back.Saturation, 0.6, 1e-12);
    EXPECT_NEAR(back.Brightness, 0.8, 1e-12);
    EXPECT_EQ(back.Alpha, 0.4);
  }
  EXPECT_TRUE(Color::FromHSBA(1.0, 1, 1, 1)->Equals(*Color::FromRGB(1, 0, 0)));
  // With saturation 0 the hue of 0.3 has no effect and each channel equals the brightness.
  EXPECT_TRUE(Color::FromHSBA(0.3, 0, 0.25, 1)->Equals(*Color::FromRGB(0.25, 0.25, 0.25)));
}

TEST(ColorTest, PatternColoursHaveNoComponents) {
  auto image = Image::FromFile(QuarnTest::FixtureImagePath("quad.png"));
  ASSERT_TRUE(image);
  auto pattern = Color::FromPatternImage(image);
  EXPECT_FALSE(pattern->GetRGBA());
  EXPECT_FALSE(pattern->GetHSBA());
  // Two pattern colours made from the same image are equal although neither has components to
  // compare.
  EXPECT_TRUE(pattern->Equals(*Color::FromPatternImage(image)));
  EXPECT_FALSE(pattern->Equals(*Color::Black()));
  EXPECT_THROW(Color::FromPatternImage(nullptr), ArgumentError);
  EXPECT_THROW(Color::FromPatternImage(Image::Empty()), ArgumentError);
}

}  // namespace
