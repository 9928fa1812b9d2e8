// Image helpers of the tests: the fixture images under tests/fixtures/images
// and the check that image names used by the code exist in the bundle.
#pragma once

#include <string>
#include <vector>

namespace QuarnTest {

// A path under the source tree (QUARN_SOURCE_DIR, else the working folder).
std::string SourcePath(const std::string& relative);

// The path of a fixture image (tests/fixtures/images/<file>).
std::string FixtureImagePath(const std::string& file);

// The names among `names` that do not resolve to a bundle image.
std::vector<std::string> MissingBundleImages(const std::vector<std::string>& names);

}  // namespace QuarnTest
