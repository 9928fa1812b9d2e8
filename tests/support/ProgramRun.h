// Runs a program through the shell and collects what it printed.
#pragma once

#include <string>

namespace QuarnTest {

struct ProgramRun {
  // The exit status (-1 when it did not end normally).
  int Status = -1;
  // Standard output and standard error, interleaved.
  std::string Output;
};

// Runs the command line with standard error joined to standard output.
ProgramRun RunCommand(const std::string& command);

// The program the roads run: the command in QUARN_TEST_PROGRAM when it is
// set (the release build's quarn, or quarn under valgrind, as scripts/test
// runs them), else `built`, the quarn of the build the tests belong to.
std::string QuarnProgram(const std::string& built);

// The terminal program (as QuarnProgram chooses it) on a data folder and a
// script file, on the virtual clock and the given device profile, with
// further options.
ProgramRun RunQuarnScript(const std::string& program, const std::string& data, const std::string& scriptFile,
                          const std::string& device = "phone", const std::string& options = "");

}  // namespace QuarnTest
