/*
 * Fills a stored script with a test's values, runs it through the terminal program in the test's
 * folder and reads the transcript. Failed checks are recorded with the program's output, which
 * RunScriptedWalk returns even then.
 */
#include "support/ScriptedWalk.h"

#include <gtest/gtest.h>

#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace QuarnTest {

std::string FillScript(std::string text, const ScriptValues& values, const std::string& device) {
  // The pairs go in order and ${CANCEL} goes last, so a value may itself hold ${CANCEL}.
  for (const auto& [key, value] : values) text = Substitute(text, "${" + key + "}", value);
  return Substitute(text, "${CANCEL}", device == "pad" ? "tap \"Cancel\"" : "back\nalert Discard");
}

std::string RunScriptedWalk(const std::string& program, const std::string& name, const ScriptValues& values,
                            const TempFolder& folder, const std::string& device) {
  const auto text = FillScript(ReadFileBytes(SourcePath("tests/e2e/scripts/" + name)), values, device);
  const auto run = RunQuarnScript(program, folder / "data", folder.WriteFile("script.quarn", text), device);
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
  return run.Output;
}

void ExpectInOrder(const std::string& output, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const auto& text : texts) {
    auto next = output.find(text, at);
    // ASSERT_NE leaves just this function: the first missing text ends the check, and the calling
    // test goes on.
    ASSERT_NE(next, std::string::npos) << "missing or out of order: " << text << "\n" << output;
    at = next;
  }
}

}  // namespace QuarnTest
