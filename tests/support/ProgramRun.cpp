#include "ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace QuarnTest {

ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.Output.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  return run;
}

ProgramRun RunQuarnScript(const std::string& program, const std::string& data, const std::string& scriptFile,
                          const std::string& device, const std::string& options) {
  return RunCommand(program + " --virtual-clock --device " + device + " --data '" + data + "' --script '" +
                    scriptFile + "'" + (options.empty() ? "" : " " + options));
}

}  // namespace QuarnTest
