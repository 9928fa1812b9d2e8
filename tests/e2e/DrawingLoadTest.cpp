// The drawing libraries are opened at the first picture, not at launch: a
// script that only quits never loads them; one that takes a shot does.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

// The libraries the dynamic linker opened while the program ran a script.
std::string OpenedLibraries(QuarnTest::TempFolder& folder, const std::string& script) {
  auto run = QuarnTest::RunCommand("LD_DEBUG=files '" QUARN_PROGRAM "' --virtual-clock --data '" + folder / "data" +
                                   "' --script '" + folder.WriteFile("script", script) + "'");
  EXPECT_EQ(run.Status, 0) << run.Output;
  // The store's library is always there: the linker did report.
  EXPECT_NE(run.Output.find("libsqlite3"), std::string::npos) << run.Output;
  return run.Output;
}

TEST(DrawingLoadTest, TheDrawingLibrariesOpenAtTheFirstPictureNotAtLaunch) {
  QuarnTest::TempFolder folder;
  const std::string launch = OpenedLibraries(folder, "quit\n");
  const std::string picture = OpenedLibraries(folder, "shot \"" + folder / "root.png" + "\"\nquit\n");
  for (const char* library : {"libcairo", "libpango"}) {
    EXPECT_EQ(launch.find(library), std::string::npos) << library;
    EXPECT_NE(picture.find(library), std::string::npos) << library;
  }
}

}  // namespace
