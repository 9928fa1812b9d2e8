// A walk of the terminal program by a script of tests/e2e/scripts: its
// ${NAME}s filled in, run on a data folder and a device profile, and the
// transcript read for texts in the order they must appear.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace QuarnTest {

class TempFolder;

using ScriptValues = std::vector<std::pair<std::string, std::string>>;

// Runs the script on the folder's "data" folder; the run must end well and
// print no error line. The transcript.
std::string RunScriptedWalk(const std::string& program, const std::string& name, const ScriptValues& values,
                            const TempFolder& folder, const std::string& device);

// `texts` appear in `output` in this order.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& texts);

}  // namespace QuarnTest
