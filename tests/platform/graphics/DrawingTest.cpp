// Drawing into image contexts: the blend modes the app's image operations
// use, scaled drawing, pattern fills, rounded paths and linear gradients.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/graphics/Gradient.h"
#include "platform/graphics/ImageContext.h"
#include "support/ImageFixtures.h"

using namespace Platform;
using QuarnTest::FixtureImagePath;
using QuarnTest::PixelNear;

namespace {

// Draws into small image contexts and reads single pixels back, so that blend modes, scaling,
// tiling, clipping and gradients are checked by value. The fixture loads two images and holds one
// colour and a rectangle covering the four-pixel row. A test creates a context, draws in a fixed
// order, takes an image and compares pixels; the order matters because a blend mode acts on what
// is already there. Exact results use tolerance 0, while half-transparent or interpolated ones are
// given some room.
class DrawingTest : public ::testing::Test {
 protected:
  // Dark, light, transparent, half-transparent (0x40, 0x60, 0x80).
  ImagePtr pixels_ = Image::FromFile(FixtureImagePath("pixels.png"));
  // Four by four pixels in quadrants: red top left, green top right, blue bottom left, white
  // bottom right.
  ImagePtr quad_ = Image::FromFile(FixtureImagePath("quad.png"));
  ColorPtr colour_ = Color::FromRGB(0x80 / 255.0, 0x40 / 255.0, 1.0);
  Rect all_{0, 0, 4, 1};

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests may dereference both
    // images without checking.
    ASSERT_TRUE(pixels_);
    ASSERT_TRUE(quad_);
  }
};

TEST_F(DrawingTest, LightenKeepsTheLighterChannel) {
  ImageContext context(pixels_->GetSize(), false, 1);
  context.Context().DrawImage(*pixels_, all_);
  // Lighten takes the larger value per channel. Pixel 1 is (E0, D0, C0) and the colour is (80, 40,
  // FF), which gives (E0, D0, FF).
  context.Context().FillRect(all_, *colour_, BlendMode::Lighten);
  auto image = context.GetImage();
  EXPECT_TRUE(PixelNear(image->GetPixel(0, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(image->GetPixel(1, 0), {0xE0, 0xD0, 0xFF, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(image->GetPixel(2, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));  // over nothing: the colour
}

TEST_F(DrawingTest, DestinationInKeepsTheImageShape) {
  ImageContext context(pixels_->GetSize(), false, 1);
  context.Context().FillRect(all_, *colour_);
  // The fill has to come first: DestinationIn keeps the colour already drawn and multiplies its
  // alpha by the image's. Alpha 0 therefore erases pixel 2, and pixel 3 keeps the colour at alpha
  // 0x80.
  context.Context().DrawImage(*pixels_, all_, BlendMode::DestinationIn, 1.0);
  auto image = context.GetImage();
  EXPECT_TRUE(PixelNear(image->GetPixel(0, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_EQ(image->GetPixel(2, 0).Alpha, 0);
  EXPECT_TRUE(PixelNear(image->GetPixel(3, 0), {0x80, 0x40, 0xFF, 0x80}));
}

TEST_F(DrawingTest, SourceAtopPaintsOnlyWhereTheImageIs) {
  ImageContext context(pixels_->GetSize(), false, 1);
  context.Context().DrawImage(*pixels_, all_);
  // SourceAtop leaves the destination's alpha as it was. The opaque colour replaces pixel 3's
  // colour, yet its alpha stays 0x80, and the empty pixel 2 stays empty.
  context.Context().FillRect(all_, *colour_, BlendMode::SourceAtop);
  auto image = context.GetImage();
  EXPECT_TRUE(PixelNear(image->GetPixel(0, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(image->GetPixel(1, 0), {0x80, 0x40, 0xFF, 0xFF}, 0));
  EXPECT_EQ(image->GetPixel(2, 0).Alpha, 0);
  EXPECT_TRUE(PixelNear(image->GetPixel(3, 0), {0x80, 0x40, 0xFF, 0x80}));
}

TEST_F(DrawingTest, DrawWithAlphaAndOpaqueContexts) {
  ImageContext translucent(Size{1, 1}, false, 1);
  // The offset of -1 puts image pixel 1 on the context's single pixel. Alpha 0.5 halves 0xFF to
  // 0x80 and leaves the colour channels as they were.
  translucent.Context().DrawImage(*pixels_, Rect{-1, 0, 4, 1}, BlendMode::Normal, 0.5);
  EXPECT_TRUE(PixelNear(translucent.GetImage()->GetPixel(0, 0), {0xE0, 0xD0, 0xC0, 0x80}));
  // An opaque context starts as solid black, a non-opaque one as fully transparent.
  ImageContext opaque(Size{1, 1}, true, 1);
  EXPECT_EQ(opaque.GetImage()->GetPixel(0, 0), (Pixel{0, 0, 0, 0xFF}));
  ImageContext clear(Size{1, 1}, false, 1);
  EXPECT_EQ(clear.GetImage()->GetPixel(0, 0), (Pixel{0, 0, 0, 0}));
}

TEST_F(DrawingTest, ScaledDrawingAtScreenScale) {
  EXPECT_EQ(ImageContext::ScreenScale(), 2);
  // Scale 0 stands for the screen's scale, here 2, so 8 points become 16 pixels and one source
  // pixel covers 4 by 4 of them. Pixel (5, 5) has its centre at 5.5 / 4 = 1.375 in the source,
  // still between red pixels, so smoothing cannot tint it.
  ImageContext context(Size{8, 8}, false, 0);
  context.Context().DrawImage(*quad_, Rect{0, 0, 8, 8});
  auto image = context.GetImage("quad");
  EXPECT_EQ(image->Scale(), 2);
  EXPECT_EQ(image->PixelWidth(), 16);
  EXPECT_EQ(image->GetSize(), (Size{8, 8}));
  EXPECT_EQ(image->Name(), "quad");
  EXPECT_TRUE(PixelNear(image->GetPixel(0, 0), {0xFF, 0, 0, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(image->GetPixel(5, 5), {0xFF, 0, 0, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(image->GetPixel(15, 0), {0, 0xFF, 0, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(image->GetPixel(0, 15), {0, 0, 0xFF, 0xFF}, 1));
  EXPECT_TRUE(PixelNear(image->GetPixel(15, 15), {0xFF, 0xFF, 0xFF, 0xFF}, 1));
}

TEST_F(DrawingTest, ImagesTakenAreSnapshotsAndEndReleases) {
  ImageContext context(Size{1, 1}, false, 1);
  // Taken before the fill, this image must stay transparent; sharing the context's live pixels
  // would turn it white.
  auto before = context.GetImage();
  context.Context().FillRect(Rect{0, 0, 1, 1}, *Color::White());
  EXPECT_EQ(before->GetPixel(0, 0).Alpha, 0);
  EXPECT_EQ(context.GetImage()->GetPixel(0, 0).Alpha, 0xFF);
  context.End();
  // Ending twice is allowed. Afterwards GetImage gives null, whereas asking for the drawing
  // context throws.
  context.End();
  EXPECT_EQ(context.GetImage(), nullptr);
  EXPECT_THROW(context.Context(), InvalidOperation);
  // A zero side is accepted and gives an empty image; a negative one is refused.
  EXPECT_TRUE(ImageContext(Size{0, 5}, false, 1).GetImage()->IsEmpty());
  EXPECT_THROW(ImageContext(Size{-1, 5}, false, 1), ArgumentError);
}

TEST_F(DrawingTest, PatternColoursTile) {
  ImageContext context(Size{8, 4}, false, 1);
  // The tile is 4 pixels wide and starts at the origin, so pixel (6, 1) shows tile pixel (2, 1),
  // which is green, and (7, 3) shows (3, 3), which is white.
  context.Context().FillRect(Rect{0, 0, 8, 4}, *Color::FromPatternImage(quad_));
  auto image = context.GetImage();
  EXPECT_TRUE(PixelNear(image->GetPixel(4, 0), {0xFF, 0, 0, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(image->GetPixel(6, 1), {0, 0xFF, 0, 0xFF}, 0));
  EXPECT_TRUE(PixelNear(image->GetPixel(7, 3), {0xFF, 0xFF, 0xFF, 0xFF}, 0));
}

TEST_F(DrawingTest, RoundedPathClipsFillsAndStrokes) {
  ImageContext context(Size{20, 20}, false, 1);
  auto& g = context.Context();
  // The path is added once and serves Clip, Fill and Stroke in turn, so none of the three may
  // discard it.
  g.AddRoundedRect(Rect{0, 0, 20, 20}, 5);
  g.Clip();
  g.Fill(*Color::FromRGB(1, 0, 0));
  // A stroke of width 2 reaches one unit to either side of the edge. The clip removes the outer
  // unit, and the inner one covers exactly pixel row 0. Unclipped, the stroke would reach radius 6
  // at the corners and touch pixel (0, 0).
  g.Stroke(*Color::FromRGB(0, 0, 1), 2);
  auto image = context.GetImage();
  EXPECT_EQ(image->GetPixel(0, 0).Alpha, 0);                                // outside the corner
  EXPECT_TRUE(PixelNear(image->GetPixel(10, 10), {0xFF, 0, 0, 0xFF}, 0));       // inside
  EXPECT_TRUE(PixelNear(image->GetPixel(10, 0), {0, 0, 0xFF, 0xFF}, 0));        // the stroke's inner half
}

TEST_F(DrawingTest, LinearGradients) {
  const Rgba red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  auto draw = [](const Gradient& gradient, double from, double to) {
    ImageContext context(Size{200, 2}, false, 1);
    context.Context().DrawLinearGradient(gradient, Point{from, 0}, Point{to, 0});
    return context.GetImage();
  };
  auto both = draw(Gradient({red, blue}), 0, 200);
  EXPECT_TRUE(PixelNear(both->GetPixel(0, 1), {0xFF, 0, 0, 0xFF}, 2));
  EXPECT_TRUE(PixelNear(both->GetPixel(199, 0), {0, 0, 0xFF, 0xFF}, 2));
  // The pixel's centre lies at 100.5 / 200 = 0.5025, so blue is about 128 (0x80) and red about 127
  // (0x7F).
  EXPECT_TRUE(PixelNear(both->GetPixel(100, 0), {0x7F, 0, 0x80, 0xFF}, 2));

  // A single colour has nothing to blend towards and fills the whole span evenly.
  auto solid = draw(Gradient({blue}), 0, 200);
  for (int x : {0, 57, 199}) EXPECT_TRUE(PixelNear(solid->GetPixel(x, 0), {0, 0, 0xFF, 0xFF}, 0));

  // A gradient without colours draws nothing and does not throw.
  EXPECT_EQ(draw(Gradient(std::vector<Rgba>{}), 0, 200)->GetPixel(100, 0).Alpha, 0);

  // No extension before the start or after the end.
  auto middle = draw(Gradient({red, blue}), 50, 150);
  EXPECT_EQ(middle->GetPixel(10, 0).Alpha, 0);
  EXPECT_EQ(middle->GetPixel(190, 0).Alpha, 0);
  EXPECT_EQ(middle->GetPixel(60, 0).Alpha, 0xFF);
}

}  // namespace
