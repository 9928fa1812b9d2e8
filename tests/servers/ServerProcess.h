// Runs the programs of a test server: set-up commands to their end and the
// server itself in the background, their output going to log files.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace QuarnTest {

class ServerProcess {
 public:
  // Runs the command to its end with standard input read from `input`;
  // std::runtime_error with the end of the log when it fails.
  static void Run(const std::vector<std::string>& command, const std::string& log,
                  const std::string& input = "/dev/null");
  // Starts the command in the background; its process id.
  static pid_t Start(const std::vector<std::string>& command, const std::string& log);
  // True, and the process reaped, when the started process has ended.
  static bool HasEnded(pid_t pid);
  // Waits until the started process has ended.
  static void Wait(pid_t pid);
  // A loopback port no one listens on right now.
  static int FreeLoopbackPort();
  // The last lines of a log file, for failure messages.
  static std::string Tail(const std::string& log);
};

}  // namespace QuarnTest
