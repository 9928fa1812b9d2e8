// Tinting, colourising and resizing images, the named-image shorthands, and
// the images this area names.
#include <gtest/gtest.h>

#include "colours/ColorHelper.h"
#include "colours/ImageNames.h"
#include "platform/Errors.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"

using namespace QuarnLib::ColorPicker;
using Platform::Color;
using Platform::Image;
using Platform::Pixel;
using QuarnTest::FixtureImagePath;
using QuarnTest::PixelNear;

namespace {

// GoogleTest builds a fresh fixture for each test, so the image and the colour are created anew
// and no test sees another's state.
class ColorImageTest : public ::testing::Test {
 protected:
  // Dark (20,20,20), light (E0,D0,C0), transparent, half-transparent (40,60,80).
  Platform::ImagePtr pixels_ = Image::FromFile(FixtureImagePath("pixels.png"));
  // Against the light pixel E0,D0,C0 the image is lighter in red and green and this colour is
  // lighter in blue, so both outcomes of a per-channel maximum are exercised.
  Platform::ColorPtr colour_ = ColorHelper::FromHexString("8040FF");

  // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can dereference
  // pixels_ without checking it again.
  void SetUp() override { ASSERT_TRUE(pixels_); }
};

TEST_F(ColorImageTest, TintPaintsDarkPartsAndKeepsTheShape) {
  auto tinted = ColorHelper::TintImage(pixels_, colour_);
  ASSERT_TRUE(tinted);
  EXPECT_NE(tinted, pixels_);
  EXPECT_EQ(tinted->GetSize(), pixels_->GetSize());
  EXPECT_EQ(tinted->Scale(), pixels_->Scale());
  EXPECT_TRUE(PixelNear(tinted->GetPixel(0, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));  // dark takes the colour
  EXPECT_TRUE(PixelNear(tinted->GetPixel(1, 0), {0xE0, 0xD0, 0xFF, 0xFF}, 0));  // lighter of each channel
  EXPECT_EQ(tinted->GetPixel(2, 0).Alpha, 0);                             // outside the shape
  // The source pixel is 40,60,80 in hex. In green the lighter value is 60, and mixing it half and
  // half with the tint's 40 gives 50; in red and blue the tint is the lighter and stays. The
  // tolerance of 2 leaves room for rounding.
  EXPECT_TRUE(PixelNear(tinted->GetPixel(3, 0), {0x80, 0x50, 0xFF, 0x80}, 2));  // half: blended, alpha kept
}

// The operations differ on a null image: tinting passes the null through, while colourising and
// resizing throw. With no colour, tinting and colourising hand back the same image object, not a
// copy.
TEST_F(ColorImageTest, NoColourOrNoImage) {
  EXPECT_EQ(ColorHelper::TintImage(pixels_, nullptr), pixels_);
  EXPECT_EQ(ColorHelper::TintImage(nullptr, colour_), nullptr);
  EXPECT_EQ(ColorHelper::ColorizeImage(pixels_, nullptr), pixels_);
  EXPECT_THROW(ColorHelper::ColorizeImage(nullptr, colour_), Platform::ArgumentError);
  EXPECT_THROW(ColorHelper::ResizeImage(nullptr, Platform::Size{1, 1}), Platform::ArgumentError);
}

// Only the alpha comes from the source. The light pixel at (1,0), which tinting turns into
// E0,D0,FF, becomes the plain colour here.
TEST_F(ColorImageTest, ColorizePaintsEveryVisiblePixel) {
  auto coloured = ColorHelper::ColorizeImage(pixels_, colour_);
  EXPECT_TRUE(PixelNear(coloured->GetPixel(0, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(coloured->GetPixel(1, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_EQ(coloured->GetPixel(2, 0).Alpha, 0);
  EXPECT_TRUE(PixelNear(coloured->GetPixel(3, 0), {0x80, 0x40, 0xFF, 0x80}, 2));
}

TEST_F(ColorImageTest, ResizeDrawsOverTheWholeRectangleAtScreenScale) {
  auto quad = Image::FromFile(FixtureImagePath("quad.png"));
  ASSERT_TRUE(quad);
  auto resized = ColorHelper::ResizeImage(quad, Platform::Size{20, 10});
  EXPECT_EQ(resized->GetSize(), (Platform::Size{20, 10}));
  EXPECT_EQ(resized->Scale(), 2);
  // Sizes are in points and GetPixel counts pixels: 20 by 10 at scale 2 is 40 by 20, so (39,19) is
  // the last pixel. Four differently coloured corners would expose cropping or flipping.
  EXPECT_EQ(resized->PixelWidth(), 40);
  EXPECT_TRUE(PixelNear(resized->GetPixel(0, 0), {0xFF, 0, 0, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(resized->GetPixel(39, 0), {0, 0xFF, 0, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(resized->GetPixel(0, 19), {0, 0, 0xFF, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(resized->GetPixel(39, 19), {0xFF, 0xFF, 0xFF, 0xFF}, 1));
}

TEST_F(ColorImageTest, TintedBundleImagesComeFromTheirImageSet) {
  auto add = ColorHelper::TintedImageA("add", Color::White());
  ASSERT_TRUE(add);
  EXPECT_EQ(add->Name(), "tool-add");
  EXPECT_EQ(add->Scale(), 2);
  EXPECT_EQ(add->GetSize(), (Platform::Size{22, 22}));
  // At scale 2 the 22 points are 44 pixels a side, which puts the centre at (22,22).
  Pixel centre = add->GetPixel(22, 22);
  EXPECT_TRUE(PixelNear(centre, {0xFF, 0xFF, 0xFF, 0xFF}, 0));  // the black glyph turns white
  EXPECT_EQ(add->GetPixel(0, 0).Alpha, 0);
  EXPECT_EQ(ColorHelper::TintedImageB("add", Color::White()), nullptr);  // the other set has no such image
  EXPECT_EQ(ColorHelper::TintedImageA("no-such-icon", Color::White()), nullptr);
  EXPECT_TRUE(ColorHelper::TintedNamedImage("close", nullptr, ColorHelper::ImageSetA));
  // An absent name gives null, but a path in the name or in the set throws.
  EXPECT_THROW(ColorHelper::TintedImageA("../tool-add", Color::White()), Platform::ArgumentError);
  EXPECT_THROW(ColorHelper::TintedNamedImage("add", Color::White(), "images/tool"), Platform::ArgumentError);
}

TEST_F(ColorImageTest, PrefixedImagesAreTheBackgrounds) {
  auto paper = ColorHelper::LoadPrefixedImage(ImageNames::BackgroundNames[7]);
  ASSERT_TRUE(paper);
  EXPECT_FALSE(paper->IsEmpty());
  EXPECT_EQ(ColorHelper::LoadPrefixedImage("NoSuchPattern"), nullptr);
  EXPECT_THROW(ColorHelper::LoadPrefixedImage("../images/tool-add"), Platform::ArgumentError);
}

TEST(ColorImageNamesTest, EveryNamedImageExists) {
  EXPECT_EQ(QuarnTest::MissingBundleImages(ImageNames::BundleNames()), std::vector<std::string>{});
  // Checks the helper itself: if it returned an empty list for everything, the expectation above
  // would prove nothing.
  EXPECT_EQ(QuarnTest::MissingBundleImages({"no-such-image", "../x"}), (std::vector<std::string>{"no-such-image", "../x"}));
}

}  // namespace
