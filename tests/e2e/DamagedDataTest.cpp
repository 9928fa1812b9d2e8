// Damaged data folders through the terminal program, as a user meets them:
// a database that is no database, a malformed one, a folder in its place or
// a read-only one ends
// the launch with a message that names the file and what to do, and leaves
// the folder as it was; a damaged or missing key file keeps the profiles
// listed, says so once, and never sends or replaces what it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/store/SqliteConnection.h"
#include "model/validation/MessageTexts.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

constexpr const char* Password = "pw-of-ada";

// Every file under the folder with its bytes and mode.
std::map<std::string, std::pair<std::string, unsigned>> Snapshot(const std::string& folder) {
  std::map<std::string, std::pair<std::string, unsigned>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().string()] = {QuarnTest::ReadFileBytes(entry.path().string()),
                                      QuarnTest::FileMode(entry.path().string())};
  return files;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// What the program printed before it read its first verb.
std::string LaunchPart(const std::string& output) { return output.substr(0, output.find("\n> ")); }

std::string Text(const std::optional<std::string>& text, const std::string& argument = "") {
  return fmt::format(fmt::runtime(text.value_or("")), argument);
}

class DamagedDataTest : public ::testing::Test {
 protected:
  // A data folder holding one bridge profile with a stored password.
  void SetUp() override {
    const auto run = Run(
        "tap t1\ntype f1 127.0.0.1\ntype f6 ada\nreturn\ntype " + std::string(Password) + "\nreturn\ntap \"Save\"\nquit\n");
    ASSERT_EQ(run.Status, 0) << run.Output;
    ASSERT_TRUE(fs::exists(KeyFile())) << run.Output;
  }
  QuarnTest::ProgramRun Run(const std::string& script) {
    return QuarnTest::RunQuarnScript(QUARN_PROGRAM, Data(), temp.WriteFile("script.quarn", script));
  }
  std::string Data() const { return temp / "data"; }
  std::string Database() const { return Data() + "/Documents/quarn.sqlite"; }
  std::string KeyFile() const { return Data() + "/Library/Keys/LocalStore.key"; }
  // The bridge profiles' hosts and passwords as the file holds them.
  std::vector<std::string> StoredProfiles() const {
    SqliteConnection db(Database());
    auto rows = db.Prepare("SELECT Host || ' ' || Password FROM BridgeProfile ORDER BY Id");
    std::vector<std::string> found;
    while (rows.Step()) found.push_back(rows.Column(0).get<std::string>());
    return found;
  }

  QuarnTest::TempFolder temp;
};

struct UnusableCase {
  const char* Name;
  void (*Damage)(const std::string& database);
  std::optional<std::string> (*Message)();
  const char* Cause;
};

void WriteNoDatabase(const std::string& database) {
  QuarnTest::WriteFileBytes(database, std::string(4096, 'x') + "this is no database");
}

// A page of a table gets a page type that does not exist.
void BreakATablePage(const std::string& database) {
  auto bytes = QuarnTest::ReadFileBytes(database);
  ASSERT_GT(bytes.size(), 3u * 4096);
  bytes[2 * 4096] = '\x7f';
  QuarnTest::WriteFileBytes(database, bytes);
}

void ReplaceWithFolder(const std::string& database) {
  fs::remove(database);
  fs::create_directory(database);
}

void MakeReadOnly(const std::string& database) { fs::permissions(database, fs::perms(0444)); }

void MakeFolderReadOnly(const std::string& database) { fs::permissions(fs::path(database).parent_path(), fs::perms(0500)); }

const UnusableCase UnusableCases[] = {
    {.Name = "NoDatabase", .Damage = WriteNoDatabase, .Message = MessageTexts::DatabaseDamagedText,
     .Cause = "file is not a database"},
    {.Name = "Malformed", .Damage = BreakATablePage, .Message = MessageTexts::DatabaseDamagedText,
     .Cause = "malformed"},
    {.Name = "Folder", .Damage = ReplaceWithFolder, .Message = MessageTexts::DatabaseNotAFileText,
     .Cause = "it is a folder"},
    {.Name = "ReadOnlyFile", .Damage = MakeReadOnly, .Message = MessageTexts::DatabaseReadOnlyText,
     .Cause = "the file is read-only"},
    {.Name = "ReadOnlyFolder", .Damage = MakeFolderReadOnly, .Message = MessageTexts::DatabaseReadOnlyText,
     .Cause = "is read-only"},
};

class UnusableDatabaseTest : public DamagedDataTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableDatabaseTest, TheLaunchEndsWithAMessageNamingTheFileAndLeavesTheFolderAsItWas) {
  GetParam().Damage(Database());
  const auto before = Snapshot(Data());

  const auto run = Run("render\nquit\n");
  EXPECT_EQ(run.Status, 1) << run.Output;
  const std::string message = Text(GetParam().Message(), Database());
  EXPECT_NE(run.Output.find("the application did not start: " + message), std::string::npos) << run.Output;
  EXPECT_NE(message.find("move the file aside"), std::string::npos);
  EXPECT_NE(run.Output.find(GetParam().Cause), std::string::npos) << run.Output;
  EXPECT_EQ(run.Output.find("(no window)"), std::string::npos) << "the program does not go on without a window";
  EXPECT_EQ(Snapshot(Data()), before) << "no file was changed, replaced or added";
  fs::permissions(fs::path(Database()).parent_path(), fs::perms(0700));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDatabaseTest, ::testing::ValuesIn(UnusableCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Ways the key file can be damaged: each keeps the rows listed, is told once
// at launch, and refuses to save a password; the file is never replaced.
struct DamagedKeyCase {
  const char* Name;
  void (*Damage)(const std::string& keyFile);
};

const DamagedKeyCase DamagedKeyCases[] = {
    {"WrongLength", [](const std::string& key) { QuarnTest::WriteFileBytes(key, std::string(16, 'k')); }},
    {"Folder",
     [](const std::string& key) {
       fs::remove(key);
       fs::create_directory(key);
     }},
    // Even a link to a sound key is not followed.
    {"SymbolicLink",
     [](const std::string& key) {
       const std::string target = key + ".elsewhere";
       fs::rename(key, target);
       fs::create_symlink(target, key);
     }},
};

class DamagedKeyTest : public DamagedDataTest, public ::testing::WithParamInterface<DamagedKeyCase> {};

TEST_P(DamagedKeyTest, TheRowsStayListedTheLaunchSaysSoOnceAndSavingAPasswordIsRefused) {
  GetParam().Damage(KeyFile());
  const auto key = Snapshot(fs::path(KeyFile()).parent_path().string());
  const auto stored = StoredProfiles();

  const auto run = Run(
      "alert OK\ntap t1\ntype f1 second.example\ntype f6 bob\nreturn\ntype other-pw\nreturn\ntap \"Save\"\nquit\n");
  EXPECT_EQ(run.Status, 0) << run.Output;
  const std::string damaged = Text(MessageTexts::KeyDamagedText(), KeyFile());
  EXPECT_EQ(Count(LaunchPart(run.Output), damaged), 1u) << run.Output;
  EXPECT_NE(run.Output.find("127.0.0.1", run.Output.find("> alert OK")), std::string::npos) << "the row is listed";
  EXPECT_NE(run.Output.find(damaged, run.Output.find("> tap \"Save\"")), std::string::npos)
      << "saving says the same\n" << run.Output;
  EXPECT_EQ(Snapshot(fs::path(KeyFile()).parent_path().string()), key) << "the key file is never replaced";
  EXPECT_EQ(fs::is_symlink(KeyFile()), std::string(GetParam().Name) == "SymbolicLink");
  EXPECT_EQ(StoredProfiles(), stored);
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedKeyTest, ::testing::ValuesIn(DamagedKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A stored row that cannot be read (text in its Port) is left out with one
// alert that says how many and why; the readable rows are listed.
TEST_F(DamagedDataTest, ARowThatCannotBeReadIsLeftOutWithOneAlertAndTheOthersAreListed) {
  {
    SqliteConnection db(Database());
    db.Execute("INSERT INTO BridgeProfile (Host, Port, UserName) VALUES ('bad.example', 'eighty', 'x')");
    db.Execute("INSERT INTO BridgeProfile (Host, Port, UserName) VALUES ('good.example', 81, 'x')");
  }
  const auto run = Run("render\nalert OK\nquit\n");
  EXPECT_EQ(run.Status, 0) << run.Output;
  const std::string launch = LaunchPart(run.Output);
  const std::string told = "Saved profiles that cannot be read are left out of this list: 1 ";
  EXPECT_EQ(Count(launch, told), 1u) << run.Output;
  EXPECT_NE(launch.find("BridgeProfile.Port"), std::string::npos) << launch;
  const std::string listed = run.Output.substr(run.Output.find("> alert OK"));
  EXPECT_EQ(listed.find(told), std::string::npos) << "told once\n" << listed;
  EXPECT_NE(listed.find("127.0.0.1"), std::string::npos) << listed;
  EXPECT_NE(listed.find("good.example"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("bad.example"), std::string::npos) << listed;
}

TEST_F(DamagedDataTest, AKeyFileOthersCouldReadIsNarrowedAndTheLaunchSaysSoOnce) {
  fs::permissions(KeyFile(), fs::perms(0644));
  const auto key = QuarnTest::ReadFileBytes(KeyFile());
  const std::string narrowed = Text(MessageTexts::KeyModeRepairedText(), KeyFile());

  const auto first = Run("quit\n");
  EXPECT_EQ(first.Status, 0) << first.Output;
  EXPECT_EQ(Count(first.Output, narrowed), 1u) << first.Output;
  EXPECT_EQ(QuarnTest::FileMode(KeyFile()), 0600u);
  EXPECT_EQ(QuarnTest::ReadFileBytes(KeyFile()), key);
  const auto second = Run("quit\n");
  EXPECT_EQ(second.Output.find(narrowed), std::string::npos) << second.Output;
}

TEST_F(DamagedDataTest, AMissingKeyIsToldOnceAndTheLoginAsksForThePasswordInsteadOfSendingIt) {
  fs::remove(KeyFile());
  const auto stored = StoredProfiles();

  // No bridge listens: a login that went out would end in an exchange failure.
  const auto run = Run("alert OK\ntap d0\nrender\nquit\n");
  EXPECT_EQ(run.Status, 0) << run.Output;
  const std::string unreadable = Text(MessageTexts::PasswordsUnreadableText());
  EXPECT_EQ(Count(LaunchPart(run.Output), unreadable), 1u) << run.Output;
  const std::string afterLogin = run.Output.substr(run.Output.find("> tap d0"));
  EXPECT_NE(afterLogin.find(Text(MessageTexts::PasswordUnreadableText())), std::string::npos) << afterLogin;
  EXPECT_NE(afterLogin.find("== Edit Settings =="), std::string::npos) << afterLogin;
  EXPECT_EQ(afterLogin.find("== Databases =="), std::string::npos);
  EXPECT_EQ(Count(run.Output, unreadable), Count(LaunchPart(run.Output), unreadable)) << "told once";
  EXPECT_FALSE(fs::exists(KeyFile())) << "no key is made silently";
  EXPECT_EQ(StoredProfiles(), stored);
}

}  // namespace
