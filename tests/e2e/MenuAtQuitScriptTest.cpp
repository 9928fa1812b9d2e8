// Quitting the terminal program while a popup menu is open: the program
// ends cleanly. In the sanitizer build a menu left behind at the end is a
// reported leak, which ends the program with a failure status.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuAtQuitScriptTest, QuittingWithTheMenuOpenLeavesNothingBehind) {
  QuarnTest::TempFolder temp;
  // The bridge list's menu, then quit with it open.
  const auto run =
      QuarnTest::RunQuarnScript(QUARN_PROGRAM, temp / "data", temp.WriteFile("menu.quarn", "tap t30\nquit\n"));
  EXPECT_NE(run.Output.find("(popup "), std::string::npos) << run.Output;
  EXPECT_EQ(run.Status, 0) << run.Output;
}

}  // namespace
