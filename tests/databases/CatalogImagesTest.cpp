// Every image a catalogue names is drawn: the row images of every node (in
// both navigation modes) resolve to a themed icon of the bundle, not to the
// default icon.
#include <set>

#include "CatalogTestSupport.h"
#include "shell/theme/ShellImages.h"
#include "support/ImageFixtures.h"

namespace {

using namespace CatalogTest;

TEST(CatalogImagesTest, EveryImageACatalogueNamesIsInTheBundle) {
  std::set<std::string> names;
  for (const Kind& kind : Kinds()) {
    names.insert(ShellImages::ThemedIconBundleName(kind.Info->ImageName));
    for (const NodeRow& row : kind.Tables.Nodes)
      for (std::string_view image : {row.Image, row.CompactImage})
        if (!image.empty()) names.insert(ShellImages::ThemedIconBundleName(image));
  }
  EXPECT_GT(names.size(), 30u);
  EXPECT_EQ(QuarnTest::MissingBundleImages({names.begin(), names.end()}), std::vector<std::string>{});
}

}  // namespace
