// Colour conversions and arithmetic: hex text, bytes, HSB, luminance,
// shades, distance, random colours and the family table.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <deque>

#include "colours/ColorHelper.h"
#include "colours/RandomSource.h"
#include "platform/Errors.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"

using namespace QuarnLib::ColorPicker;
using Platform::Color;
using Platform::Rgba;

namespace {

// Pins the results of ColorHelper to worked values: hex parsing, byte and HSB readouts, luminance,
// shades, distance, random colours, the family table and pattern colours. Many comparisons are
// exact, so a change in rounding or in float and double arithmetic shows up as a failure. The
// random tests replace the shared number source with a scripted one through a fixture that removes
// it again afterwards, which keeps scripted numbers out of other tests.
Rgba RgbaOf(const Platform::ColorPtr& color) { return *color->GetRGBA(); }

TEST(ColorHelperTest, HexTextVariantsReadTheSameColour) {
  const Rgba orange{1.0, 128 / 255.0, 0.0, 1.0};
  // Case, outer white space and "#" at any position make no difference. Digits above the lowest
  // six are dropped, so the leading 80 does not become an alpha value.
  for (const char* text : {"FF8000", "ff8000", "#FF8000", " FF8000 ", "FF#8000", "\t#ff8000\r\n", "#FF#80#00#",
                           "80FF8000", "00000000FF8000"}) {
    EXPECT_EQ(RgbaOf(ColorHelper::FromHexString(text)), orange) << text;
  }
  // No short form: F80 is the number F80.
  EXPECT_EQ(RgbaOf(ColorHelper::FromHexString("F80")), (Rgba{0, 15 / 255.0, 128 / 255.0, 1}));
  EXPECT_EQ(RgbaOf(ColorHelper::FromHexString("0")), (Rgba{0, 0, 0, 1}));
}

TEST(ColorHelperTest, HexTextErrors) {
  // White space inside the digits, signs and an "0x" prefix are refused. The limit is on the
  // value, not the length: nine significant digits exceed 32 bits, while the 14 digits with
  // leading zeros above are accepted.
  for (const char* text : {"", "   ", "#", "GG0000", "FF 8000", "+FF8000", "-1", "0xFF8000", "FF8000Z", "\xC3\xA9",
                           "123456789", "FFFFFFFFF"}) {
    EXPECT_THROW(ColorHelper::FromHexString(text), Platform::FormatError) << text;
  }
}

TEST(ColorHelperTest, BytesRoundTripThroughEveryChannel) {
  for (int i = 0; i < 256; ++i) {
    // Gives the three channels different values: i = 100 packs 100, 155 and 188 (700 & 0xFF) into
    // 649BBC. As 7 is odd, the third channel also runs through all 256 bytes.
    int value = (i << 16) | ((255 - i) << 8) | ((i * 7) & 0xFF);
    auto color = ColorHelper::FromRgbInt(value);
    auto rgb = ColorHelper::ToRgb(*color);
    EXPECT_EQ(rgb.Value1, i);
    EXPECT_EQ(rgb.Value2, 255 - i);
    EXPECT_EQ(rgb.Value3, (i * 7) & 0xFF);
    EXPECT_EQ(rgb.Fraction1, static_cast<float>(i / 255.0));
    std::string hex = ColorHelper::ToHexString(*color);
    // The padding matters for small reds: i = 0 must read "00FF00", not "FF00".
    EXPECT_EQ(hex, fmt::format("{:06X}", value));
    EXPECT_TRUE(ColorHelper::FromHexString(hex)->Equals(*color));
  }
  // The top byte is ignored.
  EXPECT_TRUE(ColorHelper::FromRgbInt(static_cast<std::int32_t>(0xFF123456u))->Equals(*ColorHelper::FromRgbInt(0x123456)));
}

TEST(ColorHelperTest, RgbIsNotClampedButHexTextIs) {
  // Times 255 these are 306, -25.5 and 127.5. The readout keeps 306 and -26, the even neighbour of
  // -25.5, whereas the hex text limits them to FF and 00.
  auto extended = Color::FromRGBA(1.2, -0.1, 0.5, 1);
  auto rgb = ColorHelper::ToRgb(*extended);
  EXPECT_EQ(rgb.Value1, 306);
  EXPECT_EQ(rgb.Value2, -26);
  EXPECT_EQ(rgb.Value3, 128);  // 127.5 rounds to even
  EXPECT_EQ(ColorHelper::ToHexString(*extended), "FF0080");
  // NaN and values too large for an integer have no byte reading, so they must throw.
  EXPECT_THROW(ColorHelper::ToRgb(*Color::FromRGB(std::nan(""), 0, 0)), Platform::ArgumentError);
  EXPECT_THROW(ColorHelper::ToRgb(*Color::FromRGB(1e300, 0, 0)), Platform::ArgumentError);
}

TEST(ColorHelperTest, RoundingIsHalfToEven) {
  // 0.5 / 255 and 2.5 / 255 give the single-precision products 0.5 and 2.5.
  EXPECT_EQ(ColorHelper::ToRgb(*Color::FromRGB(0.5 / 255, 2.5 / 255, 3.5 / 255)).Value1, 0);
  EXPECT_EQ(ColorHelper::ToRgb(*Color::FromRGB(0.5 / 255, 2.5 / 255, 3.5 / 255)).Value2, 2);
  // The ties 0.5, 2.5 and 3.5 must give 0, 2 and 4: rounding halves up would fail on the first
  // two, rounding them down on the last.
  EXPECT_EQ(ColorHelper::ToRgb(*Color::FromRGB(0.5 / 255, 2.5 / 255, 3.5 / 255)).Value3, 4);
  // Saturation 0.125 gives 12.5, which rounds down to 12.
  EXPECT_EQ(ColorHelper::ToHsb(*Color::FromHSBA(0, 0.125, 1, 1)).Value2, 12);
}

TEST(ColorHelperTest, HsbReadouts) {
  struct Case {
    Platform::ColorPtr In;
    int Hue, Saturation, Brightness;
  };
  // For 4080C0 the channels are 64, 128 and 192: brightness 192 / 255 is 75 %, saturation 128 /
  // 192 is 67 %, and the hue is 60 * (4 - 64 / 128) = 210. The hue just below a full turn rounds
  // to 360 and is not wrapped to 0.
  const Case cases[] = {
      {Color::FromRGB(1, 0, 0), 0, 100, 100},
      {Color::FromRGB(0, 0, 1), 240, 100, 100},
      {Color::FromRGB(1, 0, 0.0001), 360, 100, 100},  // a hue just below 1
      {Color::FromRGB(0.5, 0.5, 0.5), 0, 0, 50},
      {Color::FromRGB(0, 0, 0), 0, 0, 0},
      {ColorHelper::FromHexString("4080C0"), 210, 67, 75},
  };
  for (const auto& c : cases) {
    auto hsb = ColorHelper::ToHsb(*c.In);
    EXPECT_EQ(hsb.Value1, c.Hue) << ColorHelper::ToHexString(*c.In);
    EXPECT_EQ(hsb.Value2, c.Saturation) << ColorHelper::ToHexString(*c.In);
    EXPECT_EQ(hsb.Value3, c.Brightness) << ColorHelper::ToHexString(*c.In);
  }
  auto red = ColorHelper::ToHsb(*Color::FromRGB(1, 0, 0));
  // The fractions are on a scale of 0 to 1, unlike the degrees and percentages in the values.
  EXPECT_EQ(red.Fraction1, 0.0f);
  EXPECT_EQ(red.Fraction2, 1.0f);
  EXPECT_EQ(red.Fraction3, 1.0f);
}

TEST(ColorHelperTest, LuminanceUsesSinglePrecisionWeights) {
  EXPECT_DOUBLE_EQ(ColorHelper::GetLuminance(*Color::White()), 1.000000007247925);
  // The weights add up to slightly more than 1, so code using the luminance cannot take 1.0 as its
  // upper bound.
  EXPECT_GT(ColorHelper::GetLuminance(*Color::White()), 1.0);
  EXPECT_EQ(ColorHelper::GetLuminance(*Color::Black()), 0.0);
  // Red matches the double 0.2126 exactly, whereas the green value below is 0.7152 after rounding
  // to single precision.
  EXPECT_EQ(ColorHelper::GetLuminance(*Color::FromRGBA(1, 0, 0, 0)), 0.2126);  // alpha ignored
  EXPECT_DOUBLE_EQ(ColorHelper::GetLuminance(*Color::FromRGB(0, 1, 0)), 0.7152000069618225);
}

TEST(ColorHelperTest, DarkenAndLightenScaleBrightnessOnly) {
  auto color = Color::FromHSBA(0.3, 0.5, 0.8, 0.6);
  auto lighter = *ColorHelper::Lighten(*color)->GetHSBA();
  // 0.8 * 1.3 would be 1.04, so the brightness stops at 1.0; the 0.5 further down stays below the
  // limit and gives 0.65.
  EXPECT_DOUBLE_EQ(lighter.Brightness, 1.0);
  EXPECT_NEAR(lighter.Hue, 0.3, 1e-12);
  EXPECT_NEAR(lighter.Saturation, 0.5, 1e-12);
  EXPECT_EQ(lighter.Alpha, 0.6);
  auto darker = *ColorHelper::Darken(*Color::FromHSBA(0.3, 0.5, 1.0, 0.6))->GetHSBA();
  // Darkening multiplies by 0.7, here from full brightness.
  EXPECT_DOUBLE_EQ(darker.Brightness, 0.7);
  EXPECT_NEAR(darker.Hue, 0.3, 1e-12);
  EXPECT_NEAR(darker.Saturation, 0.5, 1e-12);
  EXPECT_EQ(darker.Alpha, 0.6);
  EXPECT_DOUBLE_EQ(ColorHelper::Lighten(*Color::FromHSBA(0, 0, 0.5, 1))->GetHSBA()->Brightness, 0.65);
  // Scaling leaves a brightness of 0 at 0, so black cannot be lightened this way.
  EXPECT_TRUE(ColorHelper::Darken(*Color::Black())->Equals(*Color::Black()));
  EXPECT_TRUE(ColorHelper::Lighten(*Color::Black())->Equals(*Color::Black()));
  // The result is a new object even when the colour is unchanged.
  EXPECT_FALSE(Color::SameObject(ColorHelper::Darken(*Color::Black()), Color::Black()));
}

TEST(ColorHelperTest, Distance) {
  // The distance is Euclidean over red, green and blue: the square root of 3 here, and 0.5 for the
  // 0.3 and 0.4 sides below. The middle pair differs only in alpha, which does not count.
  EXPECT_DOUBLE_EQ(ColorHelper::ColorDistance(*Color::Black(), *Color::White()), 1.7320508075688772);
  EXPECT_EQ(ColorHelper::ColorDistance(*Color::FromRGBA(0.2, 0.4, 0.6, 1), *Color::FromRGBA(0.2, 0.4, 0.6, 0)), 0.0);
  EXPECT_DOUBLE_EQ(ColorHelper::ColorDistance(*Color::FromRGB(0, 0, 0), *Color::FromRGB(0.3, 0.4, 0)), 0.5);
}

// A source that hands out given numbers and records the ranges asked for.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<std::int32_t> numbers) : numbers_(std::move(numbers)) {}
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    ranges.emplace_back(minInclusive, maxExclusive);
    // The script must hold at least as many numbers as are drawn, because front on an empty deque
    // is undefined. The numbers are handed out without checking them against the range.
    auto n = numbers_.front();
    numbers_.pop_front();
    return n;
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

 private:
  std::deque<std::int32_t> numbers_;
};

class RandomColorTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedRandom> Script(std::deque<std::int32_t> numbers) {
    auto source = std::make_shared<ScriptedRandom>(std::move(numbers));
    // The source is shared by all of ColorHelper, so the test must draw in the order of its
    // script. The returned pointer lets it read the recorded ranges.
    ColorHelper::SetSharedRandom(source);
    return source;
  }
  // Runs after failed tests too, so a used-up script is not left behind for the next one.
  void TearDown() override { ColorHelper::SetSharedRandom(nullptr); }
};

TEST_F(RandomColorTest, DrawsAndBounds) {
  const std::int32_t max = 2147483646;
  // Nine numbers for three colours of three channels. A draw is divided by 2^31 and scaled by the
  // factor: 1073741824 is 2^30, so with 0.5 it gives 0.25.
  auto source = Script({1, max, 1073741824, max, max, max, 1, 1, 1});
  Rgba dark = RgbaOf(ColorHelper::RandomColor(0.5));
  EXPECT_EQ(dark.Red, 0.5 / 2147483648.0);
  EXPECT_EQ(dark.Green, 0.5);  // the largest draw rounds up to 2^31 in single precision
  EXPECT_EQ(dark.Blue, 0.25);
  EXPECT_EQ(dark.Alpha, 1.0);
  EXPECT_EQ(RgbaOf(ColorHelper::RandomLightColor(0.4)), (Rgba{1.0, 1.0, 1.0, 1.0}));
  Rgba light = RgbaOf(ColorHelper::RandomLightColor(0.4));
  // The smallest draw lands just above 1 - 0.4: the excess is 0.4 / 2^31, about 1.9e-10, hence the
  // bound of 1e-9.
  EXPECT_GT(light.Red, 0.6);
  EXPECT_LT(light.Red, 0.6 + 1e-9);
  for (auto range : source->ranges) EXPECT_EQ(range, std::make_pair(1, 2147483647));
  EXPECT_EQ(source->ranges.size(), 9u);
}

TEST_F(RandomColorTest, ZeroFactorsGiveBlackAndWhite) {
  Script({5, 6, 7, 8, 9, 10});
  EXPECT_EQ(RgbaOf(ColorHelper::RandomColor(0)), (Rgba{0, 0, 0, 1}));
  EXPECT_EQ(RgbaOf(ColorHelper::RandomLightColor(0)), (Rgba{1, 1, 1, 1}));
}

TEST_F(RandomColorTest, SeededSourceRepeatsAndStaysInRange) {
  // Two sources with the same seed must stay in step over the whole run.
  SeededRandom a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    auto n = a.Next(1, 2147483647);
    EXPECT_EQ(n, b.Next(1, 2147483647));
    EXPECT_GE(n, 1);
    // The upper bound is exclusive, so 2147483647 itself must not appear.
    EXPECT_LE(n, 2147483646);
  }
  // With equal bounds the range is empty and there is no number to return.
  EXPECT_THROW(a.Next(3, 3), Platform::ArgumentError);
}

TEST(ColorHelperTest, FamilyColoursInTableOrder) {
  // The rows follow the order of FamilyColorNames, as both are read with the same index; a name
  // added or moved there needs its row changed here.
  const int bytes[16][3] = {{96, 93, 92},    {0, 144, 223},  {220, 39, 22},  {144, 85, 67},
                            {0, 147, 59},    {184, 77, 144}, {94, 104, 110}, {107, 33, 120},
                            {221, 19, 122},  {3, 166, 165},  {133, 188, 45}, {215, 104, 156},
                            {231, 140, 44},  {170, 81, 39},  {239, 238, 238}, {185, 186, 187}};
  for (int i = 0; i < 16; ++i) {
    auto color = ColorHelper::GetFamilyColor(FamilyColorNames[i]);
    auto rgb = ColorHelper::ToRgb(*color);
    EXPECT_EQ((std::array{rgb.Value1, rgb.Value2, rgb.Value3}), (std::array{bytes[i][0], bytes[i][1], bytes[i][2]}))
        << FamilyColorNames[i];
    EXPECT_EQ(color->GetRGBA()->Alpha, 1.0);
  }
  // Names that are not in the table, the empty one included, throw instead of yielding a default
  // colour.
  EXPECT_THROW(ColorHelper::GetFamilyColor("graphite"), Platform::NotFound);
  EXPECT_THROW(ColorHelper::GetFamilyColor("GRAPHITE"), Platform::NotFound);
  EXPECT_THROW(ColorHelper::GetFamilyColor(""), Platform::NotFound);
  // Each lookup makes its own object, even for the same name.
  EXPECT_FALSE(Color::SameObject(ColorHelper::GetFamilyColor("Blue"), ColorHelper::GetFamilyColor("Blue")));
}

TEST(ColorHelperTest, PatternColoursReadAsZero) {
  auto image = Platform::Image::FromFile(QuarnTest::FixtureImagePath("quad.png"));
  // Stops the test if the fixture image did not load, before the pattern is built from it.
  ASSERT_TRUE(image);
  auto pattern = Color::FromPatternImage(image);
  // A pattern has no single colour to read, so the readouts must fall back to zero instead of
  // throwing.
  EXPECT_EQ(ColorHelper::GetLuminance(*pattern), 0.0);
  EXPECT_EQ(ColorHelper::ToHexString(*pattern), "000000");
  EXPECT_EQ(ColorHelper::ToHsb(*pattern), ColorComponents{});
}

}  // namespace
