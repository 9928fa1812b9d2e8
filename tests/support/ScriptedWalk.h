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

// The script's text with its ${NAME}s filled in: each of `values` by its
// name, and ${CANCEL} by the verbs that leave a changed form unsaved on the
// device (a pad's popup by its Cancel, a phone's screen by the back button,
// answering the form's question with Discard).
std::string FillScript(std::string text, const ScriptValues& values, const std::string& device);

// Runs the script on the folder's "data" folder; the run must end well and
// print no error line. The transcript.
std::string RunScriptedWalk(const std::string& program, const std::string& name, const ScriptValues& values,
                            const TempFolder& folder, const std::string& device);

// `texts` appear in `output` in this order.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& texts);

}  // namespace QuarnTest
