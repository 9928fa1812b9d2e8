// Image helpers of the tests: the fixture images under tests/fixtures/images
// and the check that image names used by the code exist in the bundle.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace QuarnTest {

// A path under the source tree (compiled in as QUARN_SOURCE_DIR).
std::string SourcePath(const std::string& relative);

// The path of a fixture image (tests/fixtures/images/<file>).
std::string FixtureImagePath(const std::string& file);

// The names among `names` that do not resolve to a bundle image.
std::vector<std::string> MissingBundleImages(const std::vector<std::string>& names);

// Straight channels agree within `tolerance` steps each (cairo keeps
// premultiplied pixels, so translucent pixels may be a step or two off).
::testing::AssertionResult PixelNear(Platform::Pixel actual, Platform::Pixel expected, int tolerance = 2);

}  // namespace QuarnTest
