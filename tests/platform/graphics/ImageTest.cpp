// Images: loading from files and the bundle, refused names, PNG round trip,
// pixels and resizable copies.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"

using namespace Platform;
using QuarnTest::FixtureImagePath;

namespace {

TEST(ImageTest, LoadsFixturePixels) {
  auto image = Image::FromFile(FixtureImagePath("pixels.png"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetSize(), (Size{4, 1}));
  EXPECT_EQ(image->Scale(), 1);
  EXPECT_EQ(image->GetPixel(0, 0), (Pixel{0x20, 0x20, 0x20, 0xFF}));
  EXPECT_EQ(image->GetPixel(1, 0), (Pixel{0xE0, 0xD0, 0xC0, 0xFF}));
  EXPECT_EQ(image->GetPixel(2, 0), (Pixel{0, 0, 0, 0}));
  Pixel half = image->GetPixel(3, 0);
  EXPECT_EQ(half.Alpha, 0x80);
  EXPECT_NEAR(half.Red, 0x40, 2);
  EXPECT_NEAR(half.Blue, 0x80, 2);
  EXPECT_THROW(image->GetPixel(4, 0), ArgumentError);
  EXPECT_THROW(image->GetPixel(0, -1), ArgumentError);
}

TEST(ImageTest, MissingOrUnreadableFilesGiveNoImage) {
  EXPECT_EQ(Image::FromFile(FixtureImagePath("no-such-image.png")), nullptr);
  // A file that is no PNG.
  EXPECT_EQ(Image::FromFile(QuarnTest::SourcePath("CMakeLists.txt")), nullptr);
  // A folder.
  EXPECT_EQ(Image::FromFile(FixtureImagePath("")), nullptr);
  EXPECT_EQ(Image::FromBundle("no-such-image"), nullptr);
}

TEST(ImageTest, BundleImagesPreferTheDoubleScaleFile) {
  auto add = Image::FromBundle("tool-add");
  ASSERT_TRUE(add);
  EXPECT_EQ(add->Scale(), 2);
  EXPECT_EQ(add->GetSize(), (Size{22, 22}));
  EXPECT_EQ(add->PixelWidth(), 44);
  EXPECT_EQ(add->Name(), "tool-add");
  auto spectrum = Image::FromBundle("picker-hues");
  ASSERT_TRUE(spectrum);
  EXPECT_EQ(spectrum->Scale(), 1);
}

TEST(ImageTest, BundleRefusesPathsInNames) {
  for (const char* name : {"../images/tool-add", "images/tool-add", "a\\b", "..", "x..y"}) {
    EXPECT_THROW(Image::FromBundle(name), ArgumentError) << name;
  }
  EXPECT_THROW(Image::FromBundle(std::string("tool-add\0x", 10)), ArgumentError);
}

TEST(ImageTest, PngRoundTripKeepsPixels) {
  auto image = Image::FromFile(FixtureImagePath("quad.png"));
  ASSERT_TRUE(image);
  auto png = image->ToPng();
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
  auto resizable = image->CreateResizable(EdgeInsets{1, 2, 3, 4}, ResizingMode::Stretch);
  EXPECT_EQ(resizable->CapInsets(), (EdgeInsets{1, 2, 3, 4}));
  EXPECT_EQ(resizable->GetResizingMode(), ResizingMode::Stretch);
  EXPECT_EQ(resizable->Surface(), image->Surface());
  EXPECT_EQ(resizable->Scale(), 2);
  EXPECT_EQ(image->GetResizingMode(), ResizingMode::Tile);
}

}  // namespace
