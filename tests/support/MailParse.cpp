/*
 * Runs the mail parser script on a draft and turns its printed JSON into a value.
 */
#include "support/MailParse.h"

#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

namespace QuarnTest {

nlohmann::json ParseMailDraft(const std::string& path) {
  if (RunCommand("command -v python3").Status != 0) {
    ADD_FAILURE() << "python3 is missing: install the Debian package python3";
    return nullptr;
  }
  const auto run = RunCommand("python3 '" + SourcePath("tests/support/parse-mail.py") + "' '" + path + "'");
  if (run.Status != 0) {
    // RunCommand merges standard error into the output, so the message also carries the script's
    // traceback.
    ADD_FAILURE() << "the mail parser failed on " << path << ":\n" << run.Output;
    return nullptr;
  }
  // Unlike the failures above, output that is not JSON throws here.
  return nlohmann::json::parse(run.Output);
}

}  // namespace QuarnTest
