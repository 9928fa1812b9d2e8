/*
 * Splits the sample file into statements at blank lines and executes them one by one.
 */
#include "support/MySqlSample.h"

#include <sstream>
#include <string>

#include "servers/MariaDbServer.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

namespace QuarnTest {

void MySqlSample::Load(const MariaDbServer& server) {
  std::istringstream lines(ReadFileBytes(SourcePath("tests/fixtures/mysql/sample.sql")));
  std::string line, statement;
  auto run = [&] {
    // Several blank lines in a row run nothing twice, because the text is cleared after each run.
    if (!statement.empty()) server.Execute(statement);
    statement.clear();
  };
  while (std::getline(lines, line)) {
    // A comment line is dropped without ending the statement around it.
    if (line.rfind("--", 0) == 0) continue;
    if (line.empty()) {
      run();
      continue;
    }
    statement += (statement.empty() ? "" : "\n") + line;
  }
  // Runs the last statement when no blank line follows it.
  run();
}

}  // namespace QuarnTest
