// The local file browser through the driver, on a phone and a pad: the
// file-name strip by mode, the save field's refusals, the overwrite
// question, nested levels handing the caller's completion down, folders
// made and deleted through the folder form, browse mode's preview, and the
// selected file mailed as an attachment.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/FileNode.h"
#include "platform/Button.h"
#include "platform/LayoutConstraint.h"
#include "platform/TextField.h"
#include "platform/NavigationController.h"
#include "platform/Sandbox.h"
#include "platform/mail/MailComposer.h"
#include "platform/preview/PreviewController.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "FrontFileBrowser.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "model/validation/MessageTexts.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/FileListModel.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

// Drives the local file browser on a phone and a pad by typing, tapping and running commands, then
// checks the rendered scene, the files on disk and the paths handed to the completion. A test
// writes its files below Documents with Doc, calls Open from the top screen, and reaches the level
// in front through Browser. Row turns a visible name into the id that Tap needs: the bare id
// selects a row, and "d" before it opens or picks it. Picks gather in chosen_, so an unchanged
// count proves that the completion did not run.
class FileBrowserTest : public QuarnTest::FormsDeviceTest {
 protected:
  // Until the last line fills documents_, Doc would give a bare "/name", so test files are written
  // only in the test bodies, after the launch.
  void SetUp() override {
    FormsDeviceTest::SetUp();
    LaunchApp(Device());
    documents_ = Platform::Sandbox::Documents();
  }
  std::string Doc(const std::string& relative) const { return documents_ + "/" + relative; }
  // Opens the browser from the root screen; chosen files are collected.
  void Open(int32_t mode, std::optional<std::string> proposed = std::nullopt) {
    auto root = TopScreen();
    Driver().Run([&] {
      FileBrowserOpeners::OpenLocalFileBrowser(*root, mode, std::move(proposed),
                                               [this](const std::shared_ptr<FileNode>& file) {
                                                 chosen_.push_back(file->FullPath.value_or(""));
                                               },
                                               "Pick");
    });
  }
  // Null when no browser is in front, which the tests use both to stop early and to prove that the
  // browser has closed.
  std::shared_ptr<FileBrowserScreenController> Browser() { return QuarnTest::FrontFileBrowser(TopScreen()); }
  // The grid row whose cells show `name`.
  std::string Row(const std::string& name) {
    const auto scene = Scene();
    for (const auto& row : scene.Front().GridRows)
      for (const auto& cell : row.Cells)
        if (cell == name) return std::to_string(row.Index);
    // Tiles: "name (image)".
    for (const auto& item : scene.Front().Items)
      if (item.Title == name || item.Title.rfind(name + " (", 0) == 0) return item.Id;
    ADD_FAILURE() << "no row " << name << "\n" << Render();
    return "";
  }
  std::string documents_;
  // One entry for each run of the completion, in order; a file without a path adds an empty
  // string, so the count still holds.
  std::vector<std::string> chosen_;
};

TEST_P(FileBrowserTest, TheFileStripShowsOnlyInSaveModeWithTheProposedName) {
  Open(FileBrowserMode::Save, "report.sql");
  auto save = Browser();
  ASSERT_TRUE(save) << Render();
  EXPECT_EQ(save->fileViewLayoutConstraint->Constant(), FileBrowserScreenController::FileStripHeight);
  EXPECT_EQ(save->FileName(), "report.sql");
  EXPECT_NE(Render().find("report.sql"), std::string::npos) << Render();
  // Open starts from whatever screen is on top, so the save browser has to be left before the
  // second one is opened.
  Driver().Run([&] { save->NavigateBack(""); });
  Open(FileBrowserMode::Open, "ignored");
  auto open = Browser();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->fileViewLayoutConstraint->Constant(), 0);
  EXPECT_TRUE(open->buttonSave->Hidden());
  EXPECT_TRUE(open->txtFileName->Hidden());
  EXPECT_EQ(Render().find("ignored"), std::string::npos) << Render();
  // No files: the fixed widths.
  EXPECT_EQ(open->Data->ColumnWidths(), (std::vector<int32_t>{30, 50, 10}));
}

TEST_P(FileBrowserTest, SaveRefusesBadNamesAndAsksBeforeReplacingAFile) {
  fs::create_directories(Doc("folder"));
  QuarnTest::WriteFileBytes(Doc("old.sql"), "old");
  Open(FileBrowserMode::Save, "");
  // Empty, with a separator, the parent folder, and the name of a folder made above: all four get
  // the same message.
  for (const char* bad : {"", "a/b", "..", "folder"}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(Clear("i50").Ok) << Render();
    // The empty case types nothing; the field cleared just above is already the input under test.
    if (*bad) {
      ASSERT_TRUE(Type(bad, "i50").Ok);
    }
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, ToolTexts::BadFileNameText());
    Alert("0");
  }
  EXPECT_TRUE(chosen_.empty());
  // An existing file: the question; cancelling calls nothing.
  Clear("i50");
  Type("old.sql", "i50");
  TapTitle("Save");
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::OverwriteText());
  // It asks to replace the file, never to delete it.
  EXPECT_EQ(Scene().Alert->Title, "Replace");
  EXPECT_EQ(Scene().Alert->Actions, (std::vector<std::string>{"Replace", "Cancel"}));
  // The argument is the position in Actions: "1" is Cancel here, and "0" further down confirms
  // Replace.
  Alert("1");
  EXPECT_TRUE(chosen_.empty());
  // Tapping the existing file's row asks too; confirming hands it over.
  ASSERT_TRUE(Tap("d" + Row("old.sql")).Ok) << Render();
  ASSERT_TRUE(Scene().Alert);
  Alert("0");
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(fs::path(chosen_[0]).filename(), "old.sql");
  // A new name goes straight to the completion.
  Clear("i50");
  Type("new.sql", "i50");
  // The field still takes input after the first pick because the completion only records the path
  // and leaves the browser open.
  TapTitle("Save");
  EXPECT_FALSE(Scene().Alert) << Render();
  ASSERT_EQ(chosen_.size(), 2u);
  // weakly_canonical accepts a last part that does not exist, so the expected path can be worked
  // out without the file being there.
  EXPECT_EQ(chosen_[1], fs::weakly_canonical(Doc("new.sql")).string());
}

// A save never replaces the app's own files: typed or tapped, the name is
// refused with a message before the overwrite question, and the live
// database stays as it was.
TEST_P(FileBrowserTest, TheAppsOwnFilesAreRefusedBeforeTheOverwriteQuestion) {
  const std::string database = Doc("quarn.sqlite");
  ASSERT_TRUE(fs::is_regular_file(database));
  // Kept to compare at the end: a refusal message alone would not prove that nothing had been
  // written.
  const std::string before = QuarnTest::ReadFileBytes(database);
  // The link's name looks like a user's file, so a check on the typed name alone would let a save
  // through to the database.
  fs::create_symlink(database, Doc("db-link"));
  QuarnTest::WriteFileBytes(Doc("quarn.sqlite-journal"), "journal");
  Open(FileBrowserMode::Save, "");
  // The upper-case spelling shows that letter case does not get round the check, and the -wal name
  // is refused though this test never creates that file.
  for (const char* name : {"quarn.sqlite", "QUARN.SQLITE", "quarn.sqlite-journal", "quarn.sqlite-wal", "db-link",
                           "Logs"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Clear("i50").Ok) << Render();
    ASSERT_TRUE(Type(name, "i50").Ok);
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    ASSERT_TRUE(Scene().Alert) << Render();
    // The log folder, once made, is a folder: no file name at all.
    EXPECT_EQ(Scene().Alert->Message,
              fs::is_directory(Doc(name)) ? ToolTexts::BadFileNameText() : ToolTexts::OwnFileRefused(name));
    ASSERT_TRUE(Alert("0").Ok);
    EXPECT_FALSE(Scene().Alert) << "no overwrite question follows";
  }
  // The link is listed (its name is the user's) and refused when tapped.
  ASSERT_TRUE(Tap("d" + Row("db-link")).Ok) << Render();
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::OwnFileRefused("db-link"));
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_TRUE(chosen_.empty());
  EXPECT_EQ(QuarnTest::ReadFileBytes(database), before);
  EXPECT_EQ(QuarnTest::ReadFileBytes(Doc("quarn.sqlite-journal")), "journal");
}

TEST_P(FileBrowserTest, NestedLevelsPassTheCallersCompletionDown) {
  fs::create_directories(Doc("A/B"));
  QuarnTest::WriteFileBytes(Doc("A/B/deep.sql"), "select 1");
  Open(FileBrowserMode::Open);
  EXPECT_EQ(FrontTitle(), "Pick");
  ASSERT_TRUE(Tap("d" + Row("A")).Ok) << Render();
  EXPECT_EQ(FrontTitle(), "A");
  ASSERT_TRUE(Tap("d" + Row("B")).Ok) << Render();
  EXPECT_EQ(FrontTitle(), "B");
  // The file is picked two levels below the one that was given the completion, so it arrives only
  // if A and B each pass it on.
  ASSERT_TRUE(Tap("d" + Row("deep.sql")).Ok) << Render();
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0], Doc("A/B/deep.sql"));
  // Back leaves every level at once.
  auto browser = Browser();
  ASSERT_TRUE(browser);
  Driver().Run([&] { browser->Data->OnCode12(); });
  EXPECT_FALSE(Browser()) << Render();
}

TEST_P(FileBrowserTest, FoldersAreMadeInTheFormAndDeletedAfterTheQuestion) {
  Open(FileBrowserMode::Browse);
  auto browser = Browser();
  ASSERT_TRUE(browser);
  Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Add, nullptr); });
  // Joined to Documents unchecked, this name would make a folder one level up, which is where the
  // check after the alert looks.
  ASSERT_TRUE(Type("../escape", "f0").Ok) << Render();
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::InvalidNameText());
  Alert("0");
  EXPECT_FALSE(fs::exists(Platform::Sandbox::Root() + "/escape"));
  // The refusal leaves the form open, so the same field takes the second name.
  Clear("f0");
  Type("Reports", "f0");
  TapTitle("Save");
  EXPECT_TRUE(fs::is_directory(Doc("Reports"))) << Render();
  ASSERT_TRUE(Tap(Row("Reports")).Ok) << Render();
  Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Delete, nullptr); });
  ASSERT_TRUE(Scene().Alert) << Render();
  Alert("0");
  EXPECT_FALSE(fs::exists(Doc("Reports"))) << Render();
}

TEST_P(FileBrowserTest, ANewFolderIsSelectedWhereTheListPutsItAndEachDeleteNamesWhatGoes) {
  QuarnTest::WriteFileBytes(Doc("a.csv"), "a");
  QuarnTest::WriteFileBytes(Doc("b.csv"), "b");
  Open(FileBrowserMode::Open);
  auto browser = Browser();
  ASSERT_TRUE(browser);
  // Reads the selection anew at each call, since adding and deleting move the rows; "(none)" also
  // covers an item that is not a file node.
  auto selectedName = [&] {
    auto node = std::dynamic_pointer_cast<FileNode>(browser->SelectedIndex >= 0
                                                        ? browser->Data->GetItem(browser->SelectedIndex)
                                                        : nullptr);
    return node ? node->Name.value_or("") : std::string("(none)");
  };
  // Folders come first: the new folder is not where the old count points.
  Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Add, nullptr); });
  ASSERT_TRUE(Type("zeta", "f0").Ok) << Render();
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_TRUE(fs::is_directory(Doc("zeta"))) << Render();
  // With a.csv and b.csv at 0 and 1, the old count is 2. Once zeta sorts to 0, index 2 is b.csv,
  // so selecting by the old count would aim the next delete at the wrong file.
  EXPECT_EQ(selectedName(), "zeta") << Render();

  const struct {
    const char* Name;
    const char* Question;
  } deletes[] = {{"zeta", "Delete the folder zeta?"}, {"b.csv", "Delete the file b.csv?"}};
  for (const auto& target : deletes) {
    // zeta comes first and is not tapped, so its delete relies on the selection left by the form;
    // b.csv does need the tap.
    if (selectedName() != target.Name) {
      ASSERT_TRUE(Tap(Row(target.Name)).Ok) << Render();
    }
    Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Delete, nullptr); });
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, target.Question);
    ASSERT_TRUE(Alert("0").Ok);
    EXPECT_FALSE(fs::exists(Doc(target.Name))) << target.Name;
  }
  // Only what the questions named went.
  EXPECT_TRUE(fs::exists(Doc("a.csv")));
}

TEST_P(FileBrowserTest, BrowseModePreviewsAFileAndCallsNothing) {
  // The space makes the URL need escaping, and the two lines are 8 and 6 bytes, the 14 that the
  // preview must show.
  QuarnTest::WriteFileBytes(Doc("rows 1.csv"), "Id,Name\n1,Ada\n");
  auto root = TopScreen();
  Driver().Run([&] { FileBrowserOpeners::OpenFolderBrowser(*root); });
  ASSERT_TRUE(Tap("d" + Row("rows 1.csv")).Ok) << Render();
  const auto& shown = Platform::PreviewController::Last();
  ASSERT_TRUE(shown) << Render();
  // "rows%201.csv" has 12 characters, so finding it at size minus 12 means that the URL ends with
  // it.
  EXPECT_EQ(shown->Url.find("rows%201.csv"), shown->Url.size() - 12) << shown->Url;
  EXPECT_NE(Render().find("Preview: rows 1.csv (CSV, 14 bytes) \"Id,Name\""), std::string::npos) << Render();
  // The bar names the file previewed.
  EXPECT_NE(Render().find("== rows 1.csv =="), std::string::npos) << Render();
  EXPECT_TRUE(chosen_.empty());
}

TEST_P(FileBrowserTest, MailAttachesTheSelectedFilesExactBytes) {
  fs::create_directories(Doc("Reports"));
  // The length is given because a plain C string would end at the zero byte and leave just "id";
  // the other bytes would show any text or line-end conversion.
  const std::string bytes("id\0\xff\r\n", 6);
  QuarnTest::WriteFileBytes(Doc("rows.bin"), bytes);
  Open(FileBrowserMode::Open);
  auto browser = Browser();
  ASSERT_TRUE(browser);
  // A folder, or nothing selected: a message and no draft.
  struct Case {
    const char* Name;
    std::string Select;  // empty: nothing selected
    std::string Message;
  };
  // The order matters: tapping Reports leaves it selected, so the case with no selection has to
  // run first.
  const Case refused[] = {
      {"nothing selected", "", MessageTexts::NoSelectionText().value_or("")},
      {"a folder", "Reports", ToolTexts::ChooseFileText()},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Name);
    if (!c.Select.empty()) {
      ASSERT_TRUE(Tap(Row(c.Select)).Ok) << Render();
    }
    Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Mail, nullptr); });
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, c.Message);
    Alert("0");
  }
  // Checked before the valid mail, so that the single draft counted below can only come from
  // rows.bin.
  EXPECT_TRUE(Platform::MailComposer::Outbox().empty());
  ASSERT_TRUE(Tap(Row("rows.bin")).Ok) << Render();
  Driver().Run([&] { browser->Data->RunCommandHandler(ActionCode::Mail, nullptr); });
  const auto& outbox = Platform::MailComposer::Outbox();
  ASSERT_EQ(outbox.size(), 1u) << Render();
  const auto& draft = outbox[0].Draft;
  EXPECT_EQ(draft.Subject, "rows.bin");
  EXPECT_EQ(draft.Body, ToolTexts::FileMailBody());
  ASSERT_TRUE(draft.Attachment);
  EXPECT_EQ(draft.Attachment->FileName, "rows.bin");
  EXPECT_EQ(draft.Attachment->Bytes, bytes);
  // Nothing was chosen: mailing is no pick.
  EXPECT_TRUE(chosen_.empty());
}

// Each test runs once per device, so it has to hold both for a browser on the navigation stack and
// for one inside a popup.
INSTANTIATE_TEST_SUITE_P(Devices, FileBrowserTest, ::testing::Values("phone", "pad"));

}  // namespace
