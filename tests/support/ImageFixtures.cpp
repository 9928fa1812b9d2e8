/*
 * Finds test files in the source tree, checks that image names resolve in the bundle and compares
 * pixels with a tolerance.
 */
#include "ImageFixtures.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/graphics/Image.h"

namespace QuarnTest {

std::string SourcePath(const std::string& relative) { return std::string(QUARN_SOURCE_DIR) + "/" + relative; }

std::string FixtureImagePath(const std::string& file) { return SourcePath("tests/fixtures/images/" + file); }

// Keeps the order of the names and reports a repeated missing name each time it occurs.
std::vector<std::string> MissingBundleImages(const std::vector<std::string>& names) {
  std::vector<std::string> missing;
  for (const auto& name : names) {
    Platform::ImagePtr image;
    try {
      image = Platform::Image::FromBundle(name);
    } catch (const std::exception&) {
      // A name the bundle refuses counts as missing.
    }
    if (!image || image->IsEmpty()) missing.push_back(name);
  }
  return missing;
}

::testing::AssertionResult PixelNear(Platform::Pixel actual, Platform::Pixel expected, int tolerance) {
  // Takes the channels as int so that the difference can be negative. With a tolerance of 2, 100
  // against 102 passes and 100 against 103 fails.
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.Red, expected.Red) || off(actual.Green, expected.Green) || off(actual.Blue, expected.Blue) ||
      off(actual.Alpha, expected.Alpha)) {
    // The unary plus prints the channels as numbers; byte-sized ones would otherwise come out as
    // characters.
    return ::testing::AssertionFailure() << "pixel (" << +actual.Red << "," << +actual.Green << "," << +actual.Blue
                                         << "," << +actual.Alpha << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace QuarnTest
