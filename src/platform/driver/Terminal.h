// The terminal program: launches the application registered as the
// delegate, prints the render, then reads one verb per line (from standard
// input or a script file) and prints the render after each. Options belong
// to the platform, like a device simulator's:
//   --data DIR          the sandbox root (default $XDG_DATA_HOME/quarn or
//                       ~/.local/share/quarn)
//   --device NAME       phone (default), pad or phone-notch
//   --virtual-clock     time moves only by `wait` (the real clock otherwise)
//   --script FILE       verbs from FILE; the exit code is 1 when one failed
//   --help
// A verb that names nothing on screen prints an error and the program goes on.
// While a verb waits on the network (real time, also with --virtual-clock),
// the screen of the wait is printed, then "(waiting...)", then the result.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Platform {

class Terminal {
 public:
  // Returns the exit code.
  static int Run(const std::vector<std::string>& args, const std::string& delegateName, std::istream& in,
                 std::ostream& out, std::ostream& err);
  static std::string Usage();
  // The line an interactive start prints under the first screen.
  static const char* const HelpHint;
};

}  // namespace Platform
