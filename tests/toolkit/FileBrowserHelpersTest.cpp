// Folder listing and file changes, confined to the base folder.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/TempFolder.h"
#include "toolkit/AppPaths.h"
#include "toolkit/DataTableHelpers.h"
#include "toolkit/FileBrowserHelpers.h"

using namespace QuarnLib::Toolkit;
namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// A base folder "root" inside a temporary folder, with "outside" beside it.
class FileBrowserTest : public ::testing::Test {
 protected:
  // The base folder is set for the whole process, not for this object. The folder "outside" is a
  // sibling of the root, so ../outside names something that really exists, and a refusal can't be
  // mistaken for a missing folder.
  void SetUp() override {
    fs::create_directories(Root());
    fs::create_directories(Temp() / "outside");
    AppPaths::SetBaseFolder(Root().string());
  }
  // Clears the process-wide setting so that the next test doesn't inherit a path from this one.
  void TearDown() override { AppPaths::SetBaseFolder(std::nullopt); }

  fs::path Temp() const { return temp_.Path(); }
  fs::path Root() const { return Temp() / "root"; }
  // Joins with the path operator, so At("") is the root with a trailing separator and At("..")
  // keeps its dots unresolved for the code under test to deal with.
  std::string At(const fs::path& relative) const { return (Root() / relative).string(); }

  static Texts Column(const Platform::DataTable& table, const char* column) {
    return DataTableHelpers::SelectColumnValues<std::string>(table, column);
  }

  // GoogleTest builds a new fixture object for each test, so files written in one test aren't seen
  // through this member in another.
  QuarnTest::TempFolder temp_;
};

TEST_F(FileBrowserTest, ListsVisibleFoldersThenMatchingFilesInNameOrder) {
  // The names are created out of order and mixed with dot names, so the expected lists prove both
  // the sorting and the hiding.
  for (const char* folder : {"b", "a", ".git"}) fs::create_directories(Root() / "d" / folder);
  // The file inside "a" must not turn up in a listing of "d", which shows that the listing doesn't
  // descend into subfolders.
  for (const char* file : {"y.txt", "x.txt", "z.csv", "A.csv", ".hidden.csv", "a/inner.csv"}) {
    temp_.Write(std::string("root/d/") + file, "");
  }
  auto all = FileBrowserHelpers::ListFolder(At("d"), "");
  EXPECT_EQ(Column(*all, "Name"), (Texts{"a", "b", "A.csv", "x.txt", "y.txt", "z.csv"}));
  EXPECT_EQ(Column(*all, "Kind"), (Texts{"Folder", "Folder", "File", "File", "File", "File"}));
  EXPECT_EQ(Column(*all, "FullPath").front(), At("d/a"));
  EXPECT_EQ(all->Name(), FileBrowserHelpers::TableName);

  // The pattern applies to files alone: folders a and b appear in every result. Matching is
  // case-sensitive, so *.CSV finds neither A.csv nor z.csv.
  const std::pair<const char*, Texts> patterns[] = {
      {"*.csv", {"a", "b", "A.csv", "z.csv"}},
      {"?.txt", {"a", "b", "x.txt", "y.txt"}},
      {"*.CSV", {"a", "b"}},
      {"x*", {"a", "b", "x.txt"}},
  };
  for (const auto& [pattern, expected] : patterns) {
    EXPECT_EQ(Column(*FileBrowserHelpers::ListFolder(At("d"), pattern), "Name"), expected) << pattern;
  }
  EXPECT_EQ(Column(*FileBrowserHelpers::ListFolder("d", ""), "Name").size(), 6u) << "relative to the root";
  EXPECT_THROW(FileBrowserHelpers::ListFolder(At("missing"), ""), fs::filesystem_error);
}

TEST_F(FileBrowserTest, AnEmptyPathListsTheRoot) {
  // The single row is the root with its full path as the name. It doesn't match *.txt, so the
  // pattern has no say here.
  auto roots = FileBrowserHelpers::ListFolder("", "*.txt");
  EXPECT_EQ(Column(*roots, "Name"), (Texts{Root().string()}));
  EXPECT_EQ(Column(*roots, "Kind"), (Texts{"Root"}));
}

TEST_F(FileBrowserTest, RefusesPathsOutsideTheRoot) {
  temp_.Write("outside/secret.txt", "s");
  temp_.Write("root/keep.txt", "k");
  // By its text the link lies inside the root, so only a check that resolves links can see that it
  // leads out.
  fs::create_directory_symlink(Temp() / "outside", Root() / "link");
  // The path of "rootx" begins with the whole text of the root path. A plain prefix comparison
  // that ignored the separator would let it in.
  fs::create_directories(Temp() / "rootx");
  const std::string outside[] = {(Temp() / "outside").string(), At(".."), At("../outside"), "../outside",
                                 At("link"), At("link/../.."), (Temp() / "rootx").string(), "/"};
  for (const auto& path : outside) {
    EXPECT_THROW(FileBrowserHelpers::ListFolder(path, ""), Platform::ArgumentError) << path;
    EXPECT_THROW(FileBrowserHelpers::CreateFolder(path, "new"), Platform::ArgumentError) << path;
  }
  // The folder path is valid here and the name climbs out, so the combined path has to be checked
  // and not just the first argument. The rename calls below do the same with a relative and an
  // absolute new name.
  EXPECT_THROW(FileBrowserHelpers::CreateFolder(At(""), "../escape"), Platform::ArgumentError);
  EXPECT_THROW(FileBrowserHelpers::DeleteEntry((Temp() / "outside/secret.txt").string(), "f"), Platform::ArgumentError);
  EXPECT_THROW(FileBrowserHelpers::DeleteEntry(At("link/secret.txt"), "f"), Platform::ArgumentError);
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("keep.txt"), "../keep.txt", "f"), Platform::ArgumentError);
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("keep.txt"), (Temp() / "outside/k.txt").string(), "f"),
               Platform::ArgumentError);
  EXPECT_THROW(FileBrowserHelpers::DeleteEntry(At(""), ""), Platform::ArgumentError) << "never the root itself";
  // An exception alone doesn't show that nothing happened first, so the disk is checked as well.
  EXPECT_TRUE(fs::exists(Temp() / "outside/secret.txt"));
  EXPECT_TRUE(fs::exists(Root() / "keep.txt"));
  EXPECT_FALSE(fs::exists(Temp() / "outside/new"));

  // Deleting a link inside the root removes the link, not what it points to.
  EXPECT_EQ(FileBrowserHelpers::DeleteEntry(At("link"), "f"), "File deleted.");
  EXPECT_TRUE(fs::exists(Temp() / "outside/secret.txt"));
}

TEST_F(FileBrowserTest, UnsetBaseFolderIsAnError) {
  // Undoes what SetUp did. TearDown clears the setting again, which does no harm.
  AppPaths::SetBaseFolder(std::nullopt);
  EXPECT_THROW(FileBrowserHelpers::ListFolder("d", ""), Platform::InvalidOperation);
  EXPECT_THROW(FileBrowserHelpers::ListRoots(), Platform::InvalidOperation);
  EXPECT_THROW(AppPaths::FirstSubfolder(), Platform::InvalidOperation);
}

TEST_F(FileBrowserTest, CreatesFoldersWithTheirParents) {
  // Neither p nor q exists yet, so the call has to create the whole chain.
  EXPECT_EQ(FileBrowserHelpers::CreateFolder(At("p/q"), "new"), FileBrowserHelpers::FolderCreatedText);
  EXPECT_TRUE(fs::is_directory(Root() / "p/q/new"));
  // The try block is there to compare the message text, which EXPECT_THROW can't do. FAIL stops
  // the test if no exception comes.
  try {
    FileBrowserHelpers::CreateFolder(At("p/q"), "new");
    FAIL() << "an existing folder is refused";
  } catch (const Platform::Error& error) {
    EXPECT_STREQ(error.what(), FileBrowserHelpers::FolderExistsText);
  }
  // A file already holding the name gives a filesystem error, not the message for an existing
  // folder.
  temp_.Write("root/p/file", "");
  EXPECT_THROW(FileBrowserHelpers::CreateFolder(At("p"), "file"), fs::filesystem_error);
}

TEST_F(FileBrowserTest, DeletesFilesAndFoldersWithContents) {
  temp_.Write("root/d/sub/deep.txt", "");
  temp_.Write("root/f.txt", "");
  EXPECT_EQ(FileBrowserHelpers::DeleteEntry(At("f.txt"), "file"), "File deleted.");
  EXPECT_FALSE(fs::exists(Root() / "f.txt"));
  // The file is written again so that the first refused case meets an existing path and fails
  // because of the marker, not because nothing is there.
  temp_.Write("root/f.txt", "");
  const std::pair<std::string, std::string> refused[] = {
      {At("f.txt"), FileBrowserHelpers::FolderMissingText},  // a file path with an empty marker names a folder
      {At("nothing"), FileBrowserHelpers::FolderMissingText},
  };
  for (const auto& [path, text] : refused) {
    try {
      FileBrowserHelpers::DeleteEntry(path, "");
      ADD_FAILURE() << path;
    } catch (const Platform::Error& error) {
      EXPECT_EQ(error.what(), text);
    }
  }
  // The opposite mismatch: a non-empty marker asks for a file, so an existing folder is reported
  // as a missing file and kept.
  try {
    FileBrowserHelpers::DeleteEntry(At("d"), "x");
    ADD_FAILURE() << "a folder with a file marker";
  } catch (const Platform::Error& error) {
    EXPECT_STREQ(error.what(), FileBrowserHelpers::FileMissingText);
  }
  // The folder still holds sub/deep.txt, so the deletion has to be recursive.
  EXPECT_EQ(FileBrowserHelpers::DeleteEntry(At("d"), ""), "Directory deleted.");
  EXPECT_FALSE(fs::exists(Root() / "d"));
  EXPECT_TRUE(fs::exists(Root() / "f.txt"));
}

TEST_F(FileBrowserTest, RenamesAndMovesButNeverOverwrites) {
  temp_.Write("root/d/a.txt", "A");
  fs::create_directories(Root() / "d/sub");
  fs::create_directories(Root() / "e");
  // A bare name is taken relative to the entry's own folder, so the file stays in d instead of
  // moving to the root.
  EXPECT_EQ(FileBrowserHelpers::RenameEntry(At("d/a.txt"), "b.txt", "f"), "File renamed.");
  EXPECT_TRUE(fs::exists(Root() / "d/b.txt"));
  FileBrowserHelpers::RenameEntry(At("d/b.txt"), At("d/sub/c.txt"), "f");
  EXPECT_TRUE(fs::exists(Root() / "d/sub/c.txt")) << "a new name inside the folder keeps its path";
  FileBrowserHelpers::RenameEntry(At("d/sub/c.txt"), At("e/c.txt"), "f");
  EXPECT_TRUE(fs::exists(Root() / "e/c.txt")) << "an absolute name elsewhere moves the file";

  // A plain POSIX rename would silently replace an existing file. The target's content and the
  // source are both checked, so a refused rename must leave the two files as they were.
  temp_.Write("root/e/taken.txt", "keep me");
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("e/c.txt"), "taken.txt", "f"), fs::filesystem_error);
  EXPECT_EQ(temp_.Read("root/e/taken.txt"), "keep me");
  EXPECT_TRUE(fs::exists(Root() / "e/c.txt"));

  EXPECT_EQ(FileBrowserHelpers::RenameEntry(At("d/sub"), "renamed", ""), "Directory renamed.");
  EXPECT_TRUE(fs::is_directory(Root() / "d/renamed"));
  // An existing folder as target is refused too: the call neither replaces e nor moves the entry
  // into it.
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("d/renamed"), At("e"), ""), fs::filesystem_error);
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("d/missing.txt"), "x.txt", "f"), fs::filesystem_error);
  EXPECT_THROW(FileBrowserHelpers::RenameEntry(At("d/renamed"), "x", "f"), fs::filesystem_error)
      << "a folder named as a file";
}

TEST(AppPaths, SafeFileNamesAndFixedFolders) {
  EXPECT_EQ(AppPaths::MakeSafeFileName("report 2024-01.csv"), "report 2024-01.csv");
  // Each separator, reserved character and control character becomes one underscore, with none
  // merged or dropped. The escape \x01 ends before the l because l isn't a hex digit.
  EXPECT_EQ(AppPaths::MakeSafeFileName("a\\b/c:d*e?f\"g<h>i|j\tk\x01l"), "a_b_c_d_e_f_g_h_i_j_k_l");
  EXPECT_EQ(AppPaths::MakeSafeFileName("Überblick"), "Überblick");
  EXPECT_TRUE(AppPaths::ApplicationFolder().ends_with('/'));
  EXPECT_EQ(AppPaths::ApplicationFile(), AppPaths::ApplicationFolder() + AppPaths::ApplicationFileName);
  AppPaths::SetBaseFolder("/base/app");
  EXPECT_EQ(AppPaths::FirstSubfolder(), "/base/app/Logs");
  EXPECT_EQ(AppPaths::ThirdSubfolder(), "/base/app/Temp");
  // The shared folder hangs off the parent of the base folder: /base/app leads to /base/Shared,
  // beside the application and not inside it.
  EXPECT_EQ(AppPaths::SiblingFolder(), "/base/Shared");
  // These tests have no fixture to clean up after them, so each resets the process-wide base
  // folder itself.
  AppPaths::SetBaseFolder(std::nullopt);
}

TEST(AppPaths, FindsTheDataFileInThreePlaces) {
  QuarnTest::TempFolder temp;
  AppPaths::SetBaseFolder(temp / "app");
  fs::create_directories(temp / "app");
  EXPECT_THROW(AppPaths::FindDataFile(), Platform::Error);
  // The files are added from the lowest priority to the highest, and the earlier ones stay in
  // place. Each new file must therefore win over those already there: Shared first, then Data,
  // then the base folder itself. Adding them in another order would prove less.
  temp.Write("Shared/Quarn.data", "");
  EXPECT_EQ(AppPaths::FindDataFile(), temp / "Shared/Quarn.data");
  temp.Write("app/Data/Quarn.data", "");
  EXPECT_EQ(AppPaths::FindDataFile(), temp / "app/Data/Quarn.data");
  temp.Write("app/Quarn.data", "");
  EXPECT_EQ(AppPaths::FindDataFile(), temp / "app/Quarn.data");
  AppPaths::SetBaseFolder(std::nullopt);
}

TEST(AppPaths, ReadsResourceTextsInTheirEncoding) {
  QuarnTest::TempFolder module;
  module.Write("plain.txt", "Grüße");
  module.Write("bom8.txt", "\xEF\xBB\xBFGrüße");
  // The length is given because the text holds zero bytes, where a plain C string would end. The
  // 16 bytes are the FF FE mark, five letters of two bytes each and the surrogate pair D83D DE00,
  // which must be joined into the single four-byte UTF-8 character expected below.
  module.Write("utf16le.txt", std::string("\xFF\xFEG\0r\0\xFC\0\xDF\0e\0=\xD8\x00\xDE", 16));
  module.Write("utf16be.txt", std::string("\xFE\xFF\0G\0r", 6));
  EXPECT_EQ(AppPaths::ReadResourceText(module.Path(), "plain.txt"), "Grüße");
  EXPECT_EQ(AppPaths::ReadResourceText(module.Path(), "bom8.txt"), "Grüße");
  EXPECT_EQ(AppPaths::ReadResourceText(module.Path(), "utf16le.txt"), "Grüße\xF0\x9F\x98\x80");
  EXPECT_EQ(AppPaths::ReadResourceText(module.Path(), "utf16be.txt"), "Gr");
  // Having no module folder gives no value, while a missing file in a given folder is an error.
  EXPECT_EQ(AppPaths::ReadResourceText(std::nullopt, "plain.txt"), std::nullopt);
  EXPECT_THROW(AppPaths::ReadResourceText(module.Path(), "missing.txt"), Platform::NotFound);
  EXPECT_THROW(AppPaths::ReadResourceText(module.Path(), "../x"), Platform::ArgumentError);
}

}  // namespace
