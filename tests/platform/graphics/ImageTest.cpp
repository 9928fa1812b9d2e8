// Images: loading from files and the bundle, refused names, PNG round trip,
// pixels, resizable copies, and drawn images made when first read.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"
#include "support/ImageFixtures.h"

using namespace Platform;
using QuarnTest::FixtureImagePath;

namespace {

// Checks how images come into being and what they report: read from a file, found by name in the
// bundle, copied with resizing caps, or painted by a callback. Failed loads give null, while
// malformed names, sizes and pixel positions throw. Sizes are in points, which are pixels divided
// by scale, and pixel access counts raw pixels. Copies share one surface with their source, so a
// deferred painting happens once for both.
TEST(ImageTest, LoadsFixturePixels) {
  auto image = Image::FromFile(FixtureImagePath("pixels.png"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetSize(), (Size{4, 1}));
  EXPECT_EQ(image->Scale(), 1);
  EXPECT_EQ(image->GetPixel(0, 0), (Pixel{0x20, 0x20, 0x20, 0xFF}));
  EXPECT_EQ(image->GetPixel(1, 0), (Pixel{0xE0, 0xD0, 0xC0, 0xFF}));
  EXPECT_EQ(image->GetPixel(2, 0), (Pixel{0, 0, 0, 0}));
  // Alpha must be exact, while the colour channels of a half-transparent pixel may be off by 2.
  Pixel half = image->GetPixel(3, 0);
  EXPECT_EQ(half.Alpha, 0x80);
  EXPECT_NEAR(half.Red, 0x40, 2);
  EXPECT_NEAR(half.Blue, 0x80, 2);
  // Column 4 is one past the last; positions outside the image throw and are not clamped to the
  // edge.
  EXPECT_THROW(image->GetPixel(4, 0), ArgumentError);
  EXPECT_THROW(image->GetPixel(0, -1), ArgumentError);
}

TEST(ImageTest, MissingOrUnreadableFilesGiveNoImage) {
  EXPECT_EQ(Image::FromFile(FixtureImagePath("no-such-image.png")), nullptr);
  // A file that is no PNG.
  EXPECT_EQ(Image::FromFile(QuarnTest::SourcePath("CMakeLists.txt")), nullptr);
  // A folder.
  EXPECT_EQ(Image::FromFile(FixtureImagePath("")), nullptr);
  // A well-formed name without a file gives null, unlike a refused name, which throws.
  EXPECT_EQ(Image::FromBundle("no-such-image"), nullptr);
}

TEST(ImageTest, BundleImagesPreferTheDoubleScaleFile) {
  auto add = Image::FromBundle("tool-add");
  ASSERT_TRUE(add);
  EXPECT_EQ(add->Scale(), 2);
  // 44 pixels at scale 2 make 22 points. The name stays as requested, without the @2x suffix.
  EXPECT_EQ(add->GetSize(), (Size{22, 22}));
  EXPECT_EQ(add->PixelWidth(), 44);
  EXPECT_EQ(add->Name(), "tool-add");
  auto spectrum = Image::FromBundle("picker-hues");
  ASSERT_TRUE(spectrum);
  EXPECT_EQ(spectrum->Scale(), 1);
  // Its size comes from the file's header; the pixels, decoded when read,
  // are the file's.
  auto file = Image::FromFile(Image::BundleFolder() + "/tool-add@2x.png", 2);
  ASSERT_TRUE(file);
  EXPECT_EQ(add->ToPng(), file->ToPng());
}

TEST(ImageTest, BundleRefusesPathsInNames) {
  // Both kinds of slash are refused, and so is a double dot inside a name, as in "x..y", even
  // where it forms no path.
  for (const char* name : {"../images/tool-add", "images/tool-add", "a\\b", "..", "x..y"}) {
    EXPECT_THROW(Image::FromBundle(name), ArgumentError) << name;
  }
  // The length of 10 keeps the embedded null character and the x after it. Without it the string
  // would end at the null and be the valid name "tool-add".
  EXPECT_THROW(Image::FromBundle(std::string("tool-add\0x", 10)), ArgumentError);
}

TEST(ImageTest, PngRoundTripKeepsPixels) {
  auto image = Image::FromFile(FixtureImagePath("quad.png"));
  ASSERT_TRUE(image);
  auto png = image->ToPng();
  // The assertion guards the index below; a PNG begins with an 8-byte signature whose second byte
  // is 'P'.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(Image::Empty()->ToPng().size(), 0u);
  EXPECT_TRUE(Image::Empty()->IsEmpty());
  EXPECT_EQ(Image::Empty()->GetSize(), (Size{0, 0}));
}

TEST(ImageTest, ResizableCopyRecordsCapsAndSharesPixels) {
  auto image = Image::FromFile(FixtureImagePath("quad.png"), 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetSize(), (Size{2, 2}));
  // Four different insets reveal a swapped side. The original must keep its Tile mode, so the copy
  // carries its own caps and mode.
  auto resizable = image->CreateResizable(EdgeInsets{1, 2, 3, 4}, ResizingMode::Stretch);
  EXPECT_EQ(resizable->CapInsets(), (EdgeInsets{1, 2, 3, 4}));
  EXPECT_EQ(resizable->GetResizingMode(), ResizingMode::Stretch);
  EXPECT_EQ(resizable->Surface(), image->Surface());
  EXPECT_EQ(resizable->Scale(), 2);
  EXPECT_EQ(image->GetResizingMode(), ResizingMode::Tile);
}

TEST(ImageTest, ADrawnImageIsPaintedOnceWhenItsPixelsAreFirstRead) {
  int paints = 0;
  // The callback holds the counter by reference and may run long after the image is made, so the
  // counter has to outlive the image.
  auto paint = [&paints](GraphicsContext& g) {
    ++paints;
    g.FillRect({0, 0, 1, 2}, *Color::FromRGBA(1, 0, 0, 1));
  };
  auto image = Image::Drawn({2, 2}, false, 2, "red-left", paint);
  ASSERT_TRUE(image);
  // Size, scale and name are known without painting.
  EXPECT_EQ(image->GetSize(), (Size{2, 2}));
  EXPECT_EQ(image->PixelWidth(), 4);
  EXPECT_EQ(image->Name(), "red-left");
  EXPECT_FALSE(image->IsEmpty());
  EXPECT_EQ(paints, 0);
  // The copy is made before anything is painted, so it has to share the pending painting and not
  // only a finished surface.
  auto resizable = image->CreateResizable(EdgeInsets{1, 1, 1, 1}, ResizingMode::Stretch);
  // The fill is 1 point wide, which is 2 pixels at scale 2: column 1 is the last red one and
  // column 2 is untouched.
  EXPECT_EQ(image->GetPixel(1, 3), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image->GetPixel(2, 0), (Pixel{}));
  EXPECT_EQ(resizable->GetPixel(0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(resizable->Surface(), image->Surface());
  EXPECT_EQ(paints, 1);

  // The same drawing in an image context gives the same pixels.
  ImageContext context({2, 2}, false, 2);
  paint(context.Context());
  EXPECT_EQ(context.GetImage()->ToPng(), image->ToPng());

  // No pixels: the empty image, never painted. Scale 0 is the screen's, read
  // when the image is made.
  EXPECT_EQ(Image::Drawn({0, 3}, false, 1, "", paint), Image::Empty());
  // 1.5 points at the screen's scale of 2 give 3 pixels, and asking for the width does not paint.
  EXPECT_EQ(Image::Drawn({1.5, 1}, true, 0, "", paint)->PixelWidth(), 3);
  // One painting came from the first image and one from the direct call on the context; the later
  // images added none.
  EXPECT_EQ(paints, 2);
  EXPECT_THROW(Image::Drawn({-1, 1}, false, 1, "", paint), ArgumentError);
}

}  // namespace
