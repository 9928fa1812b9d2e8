// The app's own file area: listing order and the hidden names, folder
// creation (quiet and loud), deletes, atomic text saves, the log, and names
// that try to leave the Documents folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/FileNode.h"
#include "model/store/LocalStore.h"
#include "platform/Sandbox.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileNameRule.h"
#include "tools/files/LocalFiles.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

class LocalFilesTest : public QuarnTest::FormsDriverTest {
 protected:
  void SetUp() override {
    FormsDriverTest::SetUp();
    LaunchApp();
    documents_ = Platform::Sandbox::Documents();
  }
  std::string Doc(const std::string& relative) const { return documents_ + "/" + relative; }
  static FileNode Node(const std::string& name, const std::string& path, bool folder) {
    FileNode node;
    node.Name = name;
    node.FullPath = path;
    node.IsDirectory = folder;
    return node;
  }
  // Everything below the sandbox root outside Documents.
  std::set<std::string> OutsideDocuments() const {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(Platform::Sandbox::Root())) {
      const std::string path = entry.path().string();
      if (path.rfind(documents_, 0) != 0) paths.insert(path);
    }
    return paths;
  }
  std::string documents_;
};

// Only the app's own files are hidden, by their paths: the log folder, the
// database and its journal. A user's file that only shares part of a name
// with them is listed.
TEST_F(LocalFilesTest, ChildrenAreFoldersThenFilesWithoutTheAppsOwnFiles) {
  for (const char* folder : {"b", "a", "logs", "Blogs/logs", "Old quarn.SQLITE backups"})
    fs::create_directories(Doc(folder));
  for (const char* file : {"y.txt", "x.csv", "copy of QUARN.sqlite", "weblogs.sql", "catalogs.csv",
                           "quarn.sqlite-journal"})
    QuarnTest::WriteFileBytes(Doc(file), "1");
  auto listed = [](const FileNodePtr& folder) {
    std::vector<std::string> seen;
    for (const auto& child : LocalFiles::GetChildren(folder))
      seen.push_back(*child->Name + (child->IsDirectory ? "/" : "") + (child->Parent ? "" : " (no parent)"));
    return seen;
  };
  ASSERT_TRUE(fs::exists(Doc("quarn.sqlite")));
  EXPECT_EQ(listed(LocalFiles::GetRootNode()),
            (std::vector<std::string>{"Blogs/", "Old quarn.SQLITE backups/", "a/", "b/", "catalogs.csv",
                                      "copy of QUARN.sqlite", "weblogs.sql", "x.csv", "y.txt"}));
  auto blogs = std::make_shared<FileNode>(Node("Blogs", Doc("Blogs"), true));
  EXPECT_EQ(listed(blogs), std::vector<std::string>{"logs/"}) << "only the top folder is the log folder";
}

TEST_F(LocalFilesTest, CreatingAFolderThatExistsIsRefusedQuietlyOrWithTheMessage) {
  FileNode node = Node("Reports", Doc("Reports"), true);
  EXPECT_TRUE(LocalFiles::CreateDirectory(node, false));
  EXPECT_TRUE(fs::is_directory(Doc("Reports")));
  EXPECT_FALSE(LocalFiles::CreateDirectory(node, true));
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << "quiet: no message";
  Driver().Run([&] { EXPECT_FALSE(LocalFiles::CreateDirectory(node, false)); });
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::FolderExistsText());
}

TEST_F(LocalFilesTest, DeleteRemovesAnEmptyFolderOrAFileAndNeverAFolderWithContent) {
  fs::create_directories(Doc("empty"));
  fs::create_directories(Doc("full"));
  QuarnTest::WriteFileBytes(Doc("full/keep.txt"), "keep");
  QuarnTest::WriteFileBytes(Doc("was-a-folder"), "file now");
  LocalFiles::Delete(Node("empty", Doc("empty"), true));
  EXPECT_FALSE(fs::exists(Doc("empty")));
  EXPECT_THROW(LocalFiles::Delete(Node("full", Doc("full"), true)), fs::filesystem_error);
  EXPECT_TRUE(fs::exists(Doc("full/keep.txt")));
  // A folder node whose path now holds a file removes the file.
  LocalFiles::Delete(Node("was-a-folder", Doc("was-a-folder"), true));
  EXPECT_FALSE(fs::exists(Doc("was-a-folder")));
  // Missing: nothing happens.
  EXPECT_NO_THROW(LocalFiles::Delete(Node("gone", Doc("gone"), false)));
}

TEST_F(LocalFilesTest, SavingTheSameNameTwiceLeavesTheSecondText) {
  const std::string first = LocalFiles::SaveTextFile("first", "note.txt");
  const std::string second = LocalFiles::SaveTextFile("second ü", "note.txt");
  EXPECT_EQ(first, second);
  EXPECT_EQ(QuarnTest::ReadFileBytes(second), "second ü");
  EXPECT_EQ(LocalFiles::ReadText(Node("note.txt", second, false)), "second ü");
  EXPECT_EQ(LocalFiles::ReadText(Node("none", Doc("none.txt"), false)), std::nullopt);
}

TEST_F(LocalFilesTest, TheLogIsEmptyUntilSomethingIsLoggedThenOneLinePerEntry) {
  EXPECT_EQ(LocalFiles::ReadLog(), std::nullopt);
  LocalFiles::AppendLog("first\nline");
  LocalFiles::AppendLog("second");
  const auto log = LocalFiles::ReadLog();
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("first\\nline\n"), std::string::npos) << *log;
  EXPECT_EQ(std::count(log->begin(), log->end(), '\n'), 2);
}

// The app's own files by path: the live database and what SQLite keeps
// beside it (any letter case), the key files and the log folder, also
// through links; look-alikes elsewhere are the user's.
TEST_F(LocalFilesTest, TheAppsOwnFilesAreKnownByPathAlsoThroughLinks) {
  ASSERT_EQ(fs::path(LocalStore::DatabasePath()).parent_path(), fs::path(documents_));
  fs::create_directories(Doc("sub"));
  fs::create_directories(Doc("Logs"));
  fs::create_directories(Platform::Sandbox::Keys());
  fs::create_symlink(Doc("quarn.sqlite"), Doc("db-link"));
  fs::create_symlink(Doc("Logs"), Doc("sub/logs-link"));
  fs::create_symlink(Platform::Sandbox::Keys(), Doc("keys-link"));
  struct Case {
    std::string Path;
    bool Own;
  };
  const Case cases[] = {
      {Doc("quarn.sqlite"), true},
      {Doc("QUARN.SQLite"), true},
      {Doc("quarn.sqlite-journal"), true},
      {Doc("quarn.sqlite-wal"), true},
      {Doc("quarn.sqlite-shm"), true},
      {Doc("sub/../quarn.sqlite"), true},
      {Doc("db-link"), true},
      {Doc("Logs"), true},
      {Doc("logs/today.log"), true},
      {Doc("sub/logs-link/today.log"), true},
      {Doc("keys-link/secrets.key"), true},
      {Platform::Sandbox::Keys() + "/secrets.key", true},
      {Doc("quarn.sqlite.bak"), false},
      {Doc("quarn.sqlite-old"), false},
      {Doc("sub/quarn.sqlite"), false},
      {Doc("sub/Logs/today.log"), false},
      {Doc("Logsbook.txt"), false},
      {Doc("report.csv"), false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalFiles::IsOwnFile(c.Path), c.Own) << c.Path;
  // Every writer refuses them, whatever the flow that reached it.
  const std::string before = QuarnTest::ReadFileBytes(LocalStore::DatabasePath());
  for (const char* name : {"quarn.sqlite", "db-link", "quarn.sqlite-wal"})
    EXPECT_THROW(LocalFiles::WriteText(Node(name, Doc(name), false), "x"), Platform::InvalidOperation) << name;
  EXPECT_EQ(QuarnTest::ReadFileBytes(LocalStore::DatabasePath()), before);
  EXPECT_FALSE(fs::exists(Doc("quarn.sqlite-wal")));
}

TEST_F(LocalFilesTest, HostileNamesNeverReachOutsideDocuments) {
  const auto before = OutsideDocuments();
  using namespace std::string_literals;
  const std::string names[] = {"", ".", "..", "../x", "a/b", "line\nbreak", "nul\0x"s, "/etc/passwd", "tab\there"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FileNameRule::IsValid(name));
    EXPECT_THROW(FileNameRule::Join(documents_, name), Platform::ArgumentError);
    EXPECT_THROW(LocalFiles::SaveTextFile("x", name), Platform::ArgumentError);
    Driver().Run([&] { EXPECT_FALSE(LocalFiles::CreateDirectory(Node(name, documents_ + "/" + name, true), true)); });
    Alert("0");
  }
  // A link inside Documents that points outside is not followed.
  fs::create_directory_symlink(Platform::Sandbox::Root(), Doc("escape"));
  EXPECT_THROW(FileNameRule::Join(Doc("escape"), "x.txt"), Platform::ArgumentError);
  EXPECT_THROW(LocalFiles::WriteText(Node("x", Doc("escape/x.txt"), false), "x"), Platform::ArgumentError);
  // Deleting the link removes the link, not what it points to.
  LocalFiles::Delete(Node("escape", Doc("escape"), false));
  EXPECT_FALSE(fs::exists(Doc("escape")));
  EXPECT_EQ(OutsideDocuments(), before);
  for (const char* good : {"report", "report.sql", "Bericht ü", ".hidden", "a..b"})
    EXPECT_TRUE(FileNameRule::IsValid(std::string(good))) << good;
}

}  // namespace
