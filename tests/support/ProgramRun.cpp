/*
 * Runs shell commands for tests, collecting their output and exit code, and builds the command
 * line for a scripted run of the program.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace QuarnTest {

ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.Output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // Only a normal exit sets the status; otherwise it keeps its initial value, as it does when
  // popen fails.
  if (status != -1 && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  return run;
}

std::string QuarnProgram(const std::string& built) {
  const char* chosen = std::getenv("QUARN_TEST_PROGRAM");
  // An empty variable counts as unset, so the built program is used.
  return chosen && *chosen ? chosen : built;
}

ProgramRun RunQuarnScript(const std::string& program, const std::string& data, const std::string& scriptFile,
                          const std::string& device, const std::string& options) {
  // The options are added unquoted, so one string can carry several arguments.
  return RunCommand(QuarnProgram(program) + " --virtual-clock --device " + device + (options.empty() ? "" : " " + options) +
                    " --data '" + data + "' --script '" + scriptFile + "'");
}

}  // namespace QuarnTest
