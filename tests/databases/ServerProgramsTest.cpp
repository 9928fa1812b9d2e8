// The test servers' programs: a missing one fails with the package to
// install, never a silent skip.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "servers/ServerPrograms.h"
#include "support/TempFolder.h"

using QuarnTest::ServerPrograms;

namespace {

// Turns the expected exception into its text. Any exception that is not a runtime_error passes
// through and fails the test, and an action that succeeds gives a text that matches no expected
// message.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(ServerPrograms, AMissingProgramNamesItsPackage) {
  QuarnTest::TempFolder empty;
  // Only the empty folder is given to search, so the result must not depend on what the machine
  // has installed.
  EXPECT_EQ(FailureOf([&] { ServerPrograms::Find("mariadbd", {empty.Path()}, "mariadb-server"); }),
            "The program mariadbd is missing: install the Debian package mariadb-server (scripts/install-deps)");
  EXPECT_NE(FailureOf([&] { ServerPrograms::PostgreSqlBinFolder(empty.Path()); })
                .find("install the Debian package postgresql (scripts/install-deps)"),
            std::string::npos);
}

TEST(ServerPrograms, PicksTheNewestPostgreSqlVersionFolder) {
  QuarnTest::TempFolder root;
  // Versions have to be compared as numbers: as texts, "9" would come after "15". "notes" is no
  // version at all, though it holds the same program.
  for (const char* version : {"9", "15", "13", "notes"}) {
    const std::string initdb = root.WriteFile(std::string(version) + "/bin/initdb", "#!/bin/sh\n");
    std::filesystem::permissions(initdb, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  }
  root.WriteFile("16/bin/README");  // a version folder without the server programs
  EXPECT_EQ(ServerPrograms::PostgreSqlBinFolder(root.Path()), root / "15/bin");
}

}  // namespace
