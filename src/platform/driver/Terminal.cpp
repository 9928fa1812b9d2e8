/*
 * Runs one session of the application over text streams. The arguments, the device and the script
 * file are checked first, so a mistake there ends with status 2 before anything is launched. After
 * the launch a loop reads a line, has the driver execute it, prints the errors and output, and
 * renders the screen again, until a verb quits or the input ends. The exit status is put together
 * from two flags, one for failures along the way and one for unsaved changes lost at the end.
 */
#include "platform/driver/Terminal.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/Sandbox.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverVerbs.h"
#include "platform/driver/SceneBuilder.h"
#include "platform/driver/ShownText.h"

namespace Platform {

namespace {
struct Options {
  // Empty stands for Sandbox::DefaultRoot(), which Run fills in.
  std::string Data;
  std::string Device = "phone";
  bool VirtualClock = false;
  // Empty means the verbs come from the stream handed to Run; Run also tests this to tell an
  // interactive session from a scripted one.
  std::string Script;
  bool Help = false;
};

// The whole list is read before Run looks at Help, so `--help --bogus` is still an error. An
// option given twice keeps its last value.
Options Parse(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& arg = args[i];
    // Advances the index of the outer loop, so the value isn't read as an option afterwards. It
    // takes whatever comes next: `--data --help` names a folder "--help".
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw ArgumentError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") options.Help = true;
    else if (arg == "--data") options.Data = value();
    else if (arg == "--device") options.Device = value();
    else if (arg == "--virtual-clock") options.VirtualClock = true;
    else if (arg == "--script") options.Script = value();
    else throw ArgumentError("unknown option " + arg);
  }
  return options;
}

// Reads one line from a terminal or pipe; the loop runs (timers fire) while
// it waits on a real clock.
bool ReadLine(std::istream& in, bool interactive, std::string& line) {
  // Characters already in the stream's buffer are invisible to poll, so with some there the wait
  // is skipped. The zero timeout makes poll return at once and leaves the waiting to the loop. End
  // of input and a poll error also end the wait, and getline then decides the result.
  if (interactive && &in == &std::cin && in.rdbuf()->in_avail() <= 0) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (::poll(&fd, 1, 0) == 0) Loop::Main().WaitAndRun(std::chrono::milliseconds(50));
  }
  return static_cast<bool>(std::getline(in, line));
}
}  // namespace

const char* const Terminal::HelpHint = "type help for the verbs";

std::string Terminal::Usage() {
  return "usage: quarn [--data DIR] [--device phone|pad|phone-notch] [--virtual-clock] [--script FILE] [--help]\n"
         "\n"
         "Runs the application on the platform layer and shows its screen as text.\n"
         "  --data DIR        the sandbox folder (Documents, Library, Outbox, tmp);\n"
         "                    default $XDG_DATA_HOME/quarn, else ~/.local/share/quarn\n"
         "  --device NAME     phone (320 x 568, the default), pad (768 x 1024) or phone-notch\n"
         "  --virtual-clock   time moves only by `wait` (for repeatable runs); waits on the\n"
         "                    network (the bridge) still take real time\n"
         "  --script FILE     read the verbs from FILE instead of standard input; exits with 1\n"
         "                    when any verb failed\n"
         "  --help            this text\n"
         "Input that ends (Ctrl-D, the end of a script) on a form with unsaved changes\n"
         "drops them, says so, and exits with 3.\n"
         "\n" +
         DriverVerbs::Help();
}

int Terminal::Run(const std::vector<std::string>& args, const std::string& delegateName, std::istream& in,
                  std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = Parse(args);
  } catch (const Error& e) {
    err << "quarn: " << ShownText(e.what()) << "\n" << Usage();
    return 2;
  }
  if (options.Help) {
    out << Usage();
    return 0;
  }
  auto profile = DeviceProfile::Named(options.Device);
  if (!profile) {
    err << "quarn: unknown device " << ShownText(options.Device) << " (phone, pad, phone-notch)\n";
    return 2;
  }
  std::ifstream script;
  if (!options.Script.empty()) {
    script.open(options.Script);
    if (!script) {
      err << "quarn: cannot read the script " << ShownText(options.Script) << "\n";
      return 2;
    }
  }
  std::istream& verbs = options.Script.empty() ? in : script;
  LaunchSettings settings;
  settings.Profile = *profile;
  settings.Options = LaunchOptions{delegateName, options.Data.empty() ? Sandbox::DefaultRoot() : options.Data};
  settings.VirtualClock = options.VirtualClock;
  Driver driver;
  // Whatever way the run ends, the application goes before the program does.
  struct ShutdownAtEnd {
    // Declared after the driver and so destroyed before it: the shutdown runs while the driver
    // still exists, also on the early return when the launch fails.
    ~ShutdownAtEnd() { Application::Shutdown(); }
  } shutdownAtEnd;
  try {
    driver.Launch(settings);
  } catch (const std::exception& e) {
    err << "quarn: the application did not start: ";
    // The first message continues the line begun above; further ones get a line each.
    for (const auto& message : ExceptionMessages(e)) err << ShownText(message) << "\n";
    return 1;
  }
  // A verb that waits on the network shows the screen of the wait (the
  // busy indicator) before the screen of its result.
  // Every text printed below may hold outside text (names, values, typed
  // text, the bridge's messages): each goes out through ShownText.
  driver.SetWaitingHandler([&] { out << ShownText(driver.Render()) << "(waiting...)\n" << std::flush; });
  out << ShownText(driver.Render());
  if (options.Script.empty()) out << HelpHint << "\n";
  out << std::flush;
  bool failed = false;
  std::string line;
  while (!driver.QuitRequested() && ReadLine(verbs, options.Script.empty(), line)) {
    auto first = line.find_first_not_of(" \t\r");
    // Blank lines and `#` comments cause no verb and no render. `\r` is among the skipped
    // characters, so an empty line of a file with CRLF endings counts as blank.
    if (first == std::string::npos || line[first] == '#') continue;
    if (!options.Script.empty()) out << "> " << ShownText(driver.Transcript(line)) << "\n";
    VerbOutcome outcome;
    try {
      outcome = driver.Execute(line);
    } catch (const std::exception& e) {
      // An exception becomes a failed outcome, so the session goes on with the next line and the
      // failure still counts towards the exit status.
      outcome = VerbOutcome::Failure(e.what());
    }
    if (!outcome.Ok) {
      failed = true;
      out << "error: " << ShownText(outcome.Error) << "\n";
    }
    if (!outcome.CoveredBy.empty()) out << "(the touch went to " << ShownText(outcome.CoveredBy) << ")\n";
    for (const auto& error : Loop::Main().UnhandledErrors())
      out << "error in the application: " << ShownText(error) << "\n";
    // An error in the application counts as a failure even when the verb itself succeeded. The
    // list is cleared after this test, so that the next verb doesn't report the same errors again.
    if (!Loop::Main().UnhandledErrors().empty()) failed = true;
    Loop::Main().ClearUnhandledErrors();
    if (!outcome.Output.empty()) out << ShownText(outcome.Output);
    if (!driver.QuitRequested()) out << ShownText(driver.Render());
    out << std::flush;
  }
  // Input that ends (Ctrl-D, the end of a script) on a screen with unsaved
  // changes drops them; the person is told, and the status says so.
  bool dropped = false;
  // A verb that quit skips this block, so status 3 arises only when the input ran out. The unsaved
  // screens are collected before Quit, while they are still shown.
  if (!driver.QuitRequested()) {
    for (const auto& title : SceneBuilder::UnsavedScreens()) {
      err << "quarn: the input ended; the unsaved changes on " << ShownText(title.empty() ? "the screen shown" : title)
          << " were dropped\n";
      dropped = true;
    }
    driver.Quit();
  }
  // Takes precedence over failed verbs: a script with a failed verb and dropped changes exits with
  // 3, not 1. An interactive session that drops nothing exits with 0 even after failures.
  if (dropped) return 3;
  return options.Script.empty() ? 0 : (failed ? 1 : 0);
}

}  // namespace Platform
