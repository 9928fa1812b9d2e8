// Every image name the shell can ask for exists in the bundle.
#include <gtest/gtest.h>

#include "colours/ColorHelper.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "shell/nodes/CommandTexts.h"
#include "shell/theme/ShellImages.h"

using namespace QuarnLib;

namespace {

// Loads each name that ShellImages::BundleNames lists and expects an image with some width, then
// checks that every command's icon can be tinted and how themed icon names are built.
TEST(ShellImages, EveryNamedImageExistsInTheBundle) {
  auto names = ShellImages::BundleNames();
  // The floor on the count keeps the loop below from passing on an empty list.
  EXPECT_GT(names.size(), 60u);
  for (const auto& name : names) {
    auto image = Platform::Image::FromBundle(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_GT(image->GetSize().Width, 0) << name;
  }
}

TEST(ShellImages, ToolbarIconsResolveThroughTheColourHelpersTintedSet) {
  for (const auto& entry : CommandEntries)
    EXPECT_NE(ColorPicker::ColorHelper::TintedImageA(entry.IconName, Platform::Color::White()), nullptr)
        << entry.IconName;
  EXPECT_EQ(ShellImages::ThemedIconBundleName("mysql"), "icon-mysql");
  EXPECT_EQ(ShellImages::DefaultIconBundleName(), "icon-default");
}

}  // namespace
