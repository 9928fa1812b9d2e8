// The terminal program: options, a script of verbs with a render after
// each, and the exit code when a verb names nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "DemoApp.h"
#include "platform/Application.h"
#include "platform/Background.h"
#include "platform/Sandbox.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/Driver.h"
#include "platform/driver/ShownText.h"
#include "platform/driver/Terminal.h"
#include "support/TempFolder.h"

using namespace Platform;
using ::testing::HasSubstr;

namespace {

// Runs the terminal program in-process on the demo application, with string streams for its input,
// output and errors, and checks the transcript and the exit code. Run writes a script to a
// temporary folder and passes it with a virtual clock and a sandbox in that folder; other tests
// call Terminal::Run themselves to try options or standard input. Output gathers in shared members
// for the length of a test. The ShownText cases check the escaping of control bytes on its own,
// and a later test checks it in the transcript.
class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    // The executor is shared by the whole process, so the mode is set for every test here and put
    // back to Pool in TearDown.
    Executor::Default().SetMode(Executor::Mode::Manual);
    DemoApp::RegisterTypes(TypeRegistry::App());
  }
  void TearDown() override {
    Application::Reset();
    Sandbox::Clear();
    Executor::Default().SetMode(Executor::Mode::Pool);
  }
  // Extra options go behind the fixed ones. Returns the exit code: 0 when the verbs worked, 1 when
  // one failed.
  int Run(const std::string& script, std::vector<std::string> extra = {}) {
    data.WriteFile("script.quarn", script);
    std::vector<std::string> args{"--virtual-clock", "--data", data / "sandbox", "--script", data / "script.quarn"};
    args.insert(args.end(), extra.begin(), extra.end());
    // Left empty, as the verbs come from the script file.
    std::istringstream in;
    return Terminal::Run(args, "DemoDelegate", in, out, err);
  }
  QuarnTest::TempFolder data;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(TerminalTest, AScriptRunsItsVerbsAndPrintsEachRender) {
  int code = Run("# comment lines and blank lines are skipped\n\ntap 1\ntype f0 !\ndone\nquit\n", {"--device", "pad"});
  EXPECT_EQ(code, 0) << out.str();
  std::string text = out.str();
  EXPECT_THAT(text, ::testing::StartsWith("== People ==\n"));
  EXPECT_THAT(text, HasSubstr("> tap 1\n== Edit Person ==  [Done]  [Save]\n"));
  EXPECT_THAT(text, HasSubstr("> type f0 !\n"));
  // The typed mark is added to the name already in f0, and the star after the bracket shows that
  // f0 has the focus.
  EXPECT_THAT(text, HasSubstr("f0   Name    [Alan Turing!]*"));
  EXPECT_THAT(text, HasSubstr("keyboard: system 264 | accessory: prev next hide"));
  EXPECT_THAT(text, HasSubstr("> done\n== People ==\n"));
  EXPECT_TRUE(std::filesystem::is_directory(data / "sandbox/Documents"));
}

TEST_F(TerminalTest, AnUnknownIdFailsTheScriptWithAClearMessageAndTheProgramGoesOn) {
  int code = Run("tap b:Nothing\ntap 0\nquit\n");
  // The failed first verb decides the exit code, even though the script goes on and the later tap
  // works.
  EXPECT_EQ(code, 1);
  EXPECT_THAT(out.str(), HasSubstr("> tap b:Nothing\nerror: nothing on screen is named b:Nothing\n"));
  EXPECT_THAT(out.str(), HasSubstr("> tap 0\n== Edit Person =="));
}

TEST_F(TerminalTest, OptionsAreCheckedAndHelpDescribesThem) {
  std::istringstream in;
  EXPECT_EQ(Terminal::Run({"--help"}, "DemoDelegate", in, out, err), 0);
  for (const char* option : {"--data", "--device", "--virtual-clock", "--script", "--help"})
    EXPECT_THAT(out.str(), HasSubstr(option));
  // Wrong options give 2, apart from the 1 of a failed verb. The messages of the three runs gather
  // in err, so they are checked together at the end.
  EXPECT_EQ(Terminal::Run({"--device", "watch"}, "DemoDelegate", in, out, err), 2);
  EXPECT_EQ(Terminal::Run({"--colour"}, "DemoDelegate", in, out, err), 2);
  EXPECT_EQ(Terminal::Run({"--script", data / "missing"}, "DemoDelegate", in, out, err), 2);
  EXPECT_THAT(err.str(), HasSubstr("unknown device watch"));
  EXPECT_THAT(err.str(), HasSubstr("unknown option --colour"));
}

TEST_F(TerminalTest, VerbsComeFromStandardInputWithoutAScript) {
  data.WriteFile("x", "");
  std::istringstream in("search grace\nquit\n");
  int code = Terminal::Run({"--virtual-clock", "--data", data / "sandbox"}, "DemoDelegate", in, out, err);
  EXPECT_EQ(code, 0);
  // Row numbers count the rows on screen: Grace Hopper was row 2 and is row 0 once the search has
  // filtered the grid, while her Id stays 19.
  EXPECT_THAT(out.str(), HasSubstr("search: [grace] [Cancel] *\n   | Id | Name         | City\n 0 | 19 | Grace Hopper"));
}

TEST_F(TerminalTest, AnInteractiveStartPointsToHelpAndHelpAndDashHelpListEveryVerb) {
  std::istringstream in("help\nquit\n");
  ASSERT_EQ(Terminal::Run({"--virtual-clock", "--data", data / "sandbox"}, "DemoDelegate", in, out, err), 0);
  const std::string text = out.str();
  const auto hint = text.find("screen: portrait 320x568\ntype help for the verbs\n");
  ASSERT_NE(hint, std::string::npos) << text;
  // Cut at the hint, so the verbs are looked for only in what help printed and not in the first
  // render.
  const std::string help = text.substr(hint);
  std::ostringstream usage;
  ASSERT_EQ(Terminal::Run({"--help"}, "DemoDelegate", in, usage, err), 0);
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GE(Driver::VerbNames().size(), 30u);
  for (const auto& verb : Driver::VerbNames()) {
    // The line break, the two spaces and the space behind pin the verb to the start of its own
    // help line, so a verb inside another word or a description does not count.
    EXPECT_THAT(help, HasSubstr("\n  " + verb + " ")) << verb;
    EXPECT_THAT(usage.str(), HasSubstr("\n  " + verb + " ")) << verb;
  }
  // A script is no person: no hint.
  out.str("");
  Run("quit\n");
  EXPECT_THAT(out.str(), ::testing::Not(HasSubstr("type help")));
}

TEST_F(TerminalTest, TypedTextNeverShowsWhenItsInputIsUnknownOrSecret) {
  // The order matters: the first type must run before any input has the focus. f9 does not exist,
  // f2 is the secret row and f0 an ordinary one, so only the last text may be shown.
  int code = Run("type s3cret\ntype f9 s3cret\ntap 1\ntype f2 s3cret\ntype f0 visible\nquit\n");
  EXPECT_EQ(code, 1);
  const std::string text = out.str();
  EXPECT_THAT(text, HasSubstr("> type ••••\nerror: no input has the focus\n"));
  EXPECT_THAT(text, HasSubstr("> type f9 ••••\nerror: nothing on screen is named f9\n"));
  EXPECT_THAT(text, HasSubstr("> type f2 ••••\n"));
  EXPECT_THAT(text, HasSubstr("> type f0 visible\n"));
  // Looks through the whole output, so the renders and error messages must not hold the secret
  // either.
  EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
}

TEST(ShownTextTest, ControlsBidiControlsAndBrokenBytesAreEscapedAndTheRestIsKept) {
  struct Case {
    std::string Text;
    std::string Shown;
  };
  const Case cases[] = {
      {"plain text, \\ and é and 🙂", "plain text, \\ and é and 🙂"},
      {"tab\tand\nline feed", "tab\tand\nline feed"},
      {"\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
      {"bell\a, cr\r, bs\b", "bell\\x07, cr\\x0d, bs\\x08"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x80 \xc2\x85 \xc2\x9b \xc2\x9f", "c1 \\u0080 \\u0085 \\u009b \\u009f"},
      {"\xc2\xa0 after C1 is kept", "\xc2\xa0 after C1 is kept"},
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae", "\\u202a\\u202b\\u202c\\u202d\\u202e"},
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
      {"kept: \xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x80\x8f", "kept: \xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x80\x8f"},
      {"lone \x9b and \xff", "lone \\x9b and \\xff"},
      {"cut \xe2\x80", "cut \\xe2\\x80"},
      {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
  };
  for (const auto& c : cases) {
    // This holds because a backslash is kept and not doubled: the second pass finds only plain
    // characters in \x1b.
    EXPECT_EQ(ShownText(c.Text), c.Shown) << c.Shown;
    // Printed twice, the text stays as it was printed once.
    EXPECT_EQ(ShownText(ShownText(c.Text)), c.Shown) << c.Shown;
  }
}

// Typed text reaches the terminal in the transcript and in the form's row:
// escaped there, never as the raw bytes.
TEST_F(TerminalTest, OutsideTextIsPrintedEscapedNeverRaw) {
  // The length of 15 is given because the text has a zero byte in it, at which a string made from
  // the bare literal would end.
  const std::string hostile = std::string("x\x1b[2J\a\r\0\x7f\xc2\x9b\xe2\x80\xaey", 15);
  EXPECT_EQ(Run("tap 1\nclear f0\ntype f0 " + hostile + "\nquit\n"), 0) << out.str();
  const std::string text = out.str();
  const std::string shown = "x\\x1b[2J\\x07\\x0d\\x00\\x7f\\u009b\\u202ey";
  EXPECT_THAT(text, HasSubstr("> type f0 " + shown + "\n"));
  EXPECT_THAT(text, HasSubstr("[" + shown + "]"));
  // Read as unsigned char, since bytes from 0x80 up could be negative as plain char and fail the
  // comparison with 0x20.
  for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\t') << int(c);
  // These pass the check above, as their bytes are all 0x20 or more, so they are searched for by
  // themselves.
  for (const char* raw : {"\x7f", "\xc2\x9b", "\xe2\x80\xae"}) EXPECT_EQ(text.find(raw), std::string::npos) << raw;
}

TEST_F(TerminalTest, AVerbWaitingOnTheNetworkShowsTheBusyScreenThenItsResult) {
  // Replaces the Manual mode of SetUp, so that the job runs on another thread and the program has
  // something to wait for.
  Executor::Default().SetMode(Executor::Mode::Pool);
  EXPECT_EQ(Run("tap t3\nquit\n"), 0);
  EXPECT_THAT(out.str(), HasSubstr("> tap t3\n== People ==  [busy]\n"));
  // The line break right after the title shows that the busy mark is gone in the render that
  // follows the wait.
  EXPECT_THAT(out.str(), HasSubstr("(waiting...)\n== People ==\n"));
}

}  // namespace
