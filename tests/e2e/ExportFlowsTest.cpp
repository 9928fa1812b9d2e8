// The export flows through the driver on both devices: the column chooser,
// the six-entry choice (a 650 x 340 popup on the pad, pushed on the phone),
// save through the file browser's outlet with an atomic replace and the
// preview offer, mail with the file attached, a filtered grid, the row
// view's one row, and busy coming down after a failed producer.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "records/FileNode.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/BusyIndicator.h"
#include "platform/Errors.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/app/ShellTypes.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/RowDetailScreenController.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "support/ExportReaders.h"
#include "tools/TableDataExtensions.h"
#include "tools/export/ExportTexts.h"
#include "tools/ToolTypes.h"
#include "tools/export/ExportOutlets.h"
#include "tools/export/GridExportHelper.h"

using namespace QuarnLib;

namespace {

// Three people; a hidden column; the search keeps rows whose name holds
// the text.
class People : public BaseListModel {
 public:
  // Builds the same table on every load and ignores the parameter. The inherited member
  // ResultTable hides the type of that name here, hence the qualified QuarnLib::ResultTable.
  void Load(const std::shared_ptr<ChildParameter>&) override {
    ResultTable = std::make_shared<QuarnLib::ResultTable>();
    // Each entry is name, caption and source type. The tests choose and search columns by name,
    // while the exported header rows carry the captions: "City" comes out as "Town".
    const char* columns[][3] = {{"Id", "Number", ShownSourceType}, {"Name", "Full name", ShownSourceType},
                                {"Secret", "Secret", HiddenSourceType}, {"City", "Town", ShownSourceType}};
    for (int i = 0; i < 4; ++i) {
      ResultColumn column;
      column.Name = columns[i][0];
      column.Caption = columns[i][1];
      column.SourceType = columns[i][2];
      // The index is the column's position and the same number that keys the row's cells below, so
      // the two lists must keep one order.
      column.Index = i;
      ResultTable->Columns.push_back(column);
    }
    std::vector<ObjectPtr> rows;
    for (const auto& [id, name, city] : std::vector<std::tuple<int, std::string, std::string>>{
             {17, "Ada", "London"}, {18, "Alan", "Wilmslow, Cheshire"}, {19, "Grace", "New York"}}) {
      auto row = std::make_shared<ResultRowItem>();
      row->Cells = {{0, id}, {1, name}, {2, "hush"}, {3, city}};
      // The table takes a copy while the list shares the row object, so clearing the table's rows
      // later leaves the list's own rows alone.
      ResultTable->Rows.push_back(*row);
      rows.push_back(row);
    }
    SetRows(rows);
  }
  // Case-sensitive search in the name: "A" keeps Ada and Alan but not Grace, whose only a is
  // small. An empty text matches every row, an item of another type none. The value is
  // dereferenced unchecked, so each row needs a Name cell.
  bool Match(const ObjectPtr& item, const std::string& text) override {
    auto row = std::dynamic_pointer_cast<ResultRowItem>(item);
    return row && ResultTable->GetValue(*row, "Name")->get<std::string>().find(text) != std::string::npos;
  }
};

// One call of the mail outlet; the tests count these to tell whether and how often something was
// mailed.
struct Mailed {
  std::string Subject, Body, Bytes, FileName, Recipient;
};

class ExportFlowsTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The types, the substituted list and the outlets have to be in place before LaunchApp, because
  // the launched grid is the one the tests work on.
  void SetUp() override {
    FormsDeviceTest::SetUp();
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    RegisterToolTypes(registry);
    registry.Register<People>("ExportFlowsTest.People", BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<People>();
    });
    registry.SubstituteForTest(TypeNames::BridgeListModel, "ExportFlowsTest.People");
    // The file browser picks the proposed name in the test's folder; the
    // mail composer and the preview are recorded.
    ExportOutlets::Set({
        .OpenFileBrowser =
            [this](const auto&, const std::string& name, const std::string& caption, ExportOutlets::FileChosen chosen) {
              // Name and caption are joined with a bar so that one comparison checks both.
              proposed_.push_back(name + "|" + caption);
              FileNode file;
              file.Name = name;
              // An empty proposal still gets a file name; otherwise the path would be the folder
              // itself.
              file.FullPath = folder_ / (name.empty() ? "unnamed" : name);
              // The choice is answered inside the call, so no browser screen opens and the export
              // goes on at once.
              chosen(file);
            },
        .SendMail = [this](const std::string& subject, const std::string& body, const auto&, const std::string& bytes,
                           const std::string& fileName,
                           const std::string& recipient) { mailed_.push_back({subject, body, bytes, fileName, recipient}); },
        .ShowPreview = [this](const std::string& path, const auto&) { previewed_.push_back(path); },
    });
    LaunchApp(Device());
  }
  // The outlets' lambdas hold this fixture's address, so they are taken out before the fixture
  // goes away.
  void TearDown() override {
    ExportOutlets::Set({});
    FormsDeviceTest::TearDown();
  }

  // Takes the first controller of the stack, not the last, so a screen pushed over the grid is not
  // returned in its place. The result is null if that controller is no grid.
  std::shared_ptr<GridScreenController> Grid() {
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
    return std::dynamic_pointer_cast<GridScreenController>(navigation->ViewControllers().front());
  }
  // The chooser confirmed as shown, then the choice's entry tapped.
  void ExportThrough(const std::string& entry) {
    // A failed ASSERT in this helper ends only the helper; the calling test runs on and then fails
    // at its own checks as well.
    auto grid = Grid();
    Driver().Run([&] { TableDataExtensions::ExportRows(*grid->Data); });
    ASSERT_EQ(FrontTitle(), "Columns");
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_TRUE(TapEntry(entry).Ok) << Render();
    // Lets the export started by the tap finish before the caller looks at what was recorded.
    RunUntilIdle();
  }
  // Taps the open icon of the choice entry with that title, in a popup or
  // on the screen (the icon picks; a tap on the tile only selects it).
  Platform::VerbOutcome TapEntry(const std::string& title) {
    auto scene = Scene();
    const auto& choice = scene.Popups.empty() ? scene.Main : scene.Popups.front().Content;
    for (const auto& item : choice.Items)
      if (item.Title == title) return Tap("d" + item.Id);
    // ADD_FAILURE rather than an ASSERT, since the ASSERT macros return without a value and cannot
    // stand in a function that returns one.
    ADD_FAILURE() << "no entry " << title << "\n" << scene.Render();
    return {};
  }
  // Expects exactly one mail so far. The attachment goes through a file because the reader takes a
  // path; that leaves mailed.csv in the test's folder, which matters to a test that counts files
  // there.
  QuarnTest::Cells MailedCsv() {
    EXPECT_EQ(mailed_.size(), 1u);
    if (mailed_.empty()) return {};
    return QuarnTest::ReadCsv(folder_.WriteFile("mailed.csv", mailed_.back().Bytes));
  }

  QuarnTest::TempFolder folder_;
  std::vector<std::string> proposed_;
  std::vector<Mailed> mailed_;
  std::vector<std::string> previewed_;
};

TEST_P(ExportFlowsTest, TheChoiceHasSixEntriesInAPopupOnThePadAndPushedOnThePhone) {
  auto grid = Grid();
  Driver().Run([&] { TableDataExtensions::ExportRows(*grid->Data); });
  ASSERT_EQ(FrontTitle(), "Columns");
  std::vector<std::string> captions = FormCaptions();
  EXPECT_EQ(captions, (std::vector<std::string>{"Number", "Full name", "Town"})) << "the hidden column is not offered";
  ASSERT_TRUE(TapTitle("Save").Ok);
  auto scene = Scene();
  const std::vector<std::string> entries = {"Save as CSV",  "Save as Spreadsheet", "Save as PDF",
                                            "Mail as CSV", "Mail as Spreadsheet", "Mail as PDF"};
  // Reads the popup with at(), so a missing one throws and fails the test instead of reading past
  // the end.
  const auto& choice = IsPad() ? scene.Popups.at(0).Content : scene.Main;
  std::vector<std::string> shown;
  for (const auto& item : choice.Items) shown.push_back(item.Title);
  EXPECT_EQ(shown, entries);
  if (IsPad()) {
    EXPECT_EQ(scene.Popups[0].Frame.Size.Width, 650);
    EXPECT_EQ(scene.Popups[0].Frame.Size.Height, 340);
  } else {
    EXPECT_TRUE(scene.Popups.empty());
  }
  // The height does not grow with every entry: five and six entries both take 340, two take 210.
  EXPECT_EQ(ExportHelper::PopoverHeight(6), 340.0f);
  EXPECT_EQ(ExportHelper::PopoverHeight(5), 340.0f);
  EXPECT_EQ(ExportHelper::PopoverHeight(2), 210.0f);
}

TEST_P(ExportFlowsTest, MailAsCsvAttachesEveryExportableColumnOfEveryRow) {
  ExportThrough("Mail as CSV");
  // The header holds captions, the Secret column is absent, and the town with a comma has to come
  // back as one cell, which it does only if the writer quoted it.
  EXPECT_EQ(MailedCsv(), (QuarnTest::Cells{{"Number", "Full name", "Town"},
                                           {"17", "Ada", "London"},
                                           {"18", "Alan", "Wilmslow, Cheshire"},
                                           {"19", "Grace", "New York"}}));
  EXPECT_EQ(mailed_[0].FileName, Grid()->Title() + ".csv");
  EXPECT_EQ(mailed_[0].Subject, "Exported data");
  EXPECT_EQ(mailed_[0].Recipient, "");
  // A grid without a busy view counts as not busy.
  EXPECT_EQ(Grid()->BusyView() ? Grid()->BusyView()->IsBusy() : false, false);
}

TEST_P(ExportFlowsTest, AFilteredGridExportsOnlyItsFilteredRowsInTheChosenOrder) {
  auto grid = Grid();
  Driver().Run([&] { grid->FilterRows("A"); });
  auto helper = std::make_shared<GridExportHelper>(grid);
  // Calls the helper with column names directly, past the chooser, in an order other than the
  // table's: City before Name must give Town before Full name.
  Driver().Run([&] { helper->ShowExport({"City", "Name"}); });
  ASSERT_TRUE(TapEntry("Mail as CSV").Ok);
  RunUntilIdle();
  EXPECT_EQ(MailedCsv(), (QuarnTest::Cells{{"Town", "Full name"}, {"London", "Ada"}, {"Wilmslow, Cheshire", "Alan"}}));
}

TEST_P(ExportFlowsTest, SavingReplacesTheFileAtomicallyAndOffersThePreview) {
  const std::string target = folder_ / (Grid()->Title() + ".xlsx");
  // A file already stands at the target, so the save has to replace it rather than create it.
  QuarnTest::WriteFileBytes(target, "old content");
  ExportThrough("Save as Spreadsheet");
  EXPECT_EQ(proposed_, std::vector<std::string>{Grid()->Title() + ".xlsx|Save as Spreadsheet"});
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << scene.Render();
  EXPECT_EQ(scene.Alert->Title, "Saved");
  const auto book = QuarnTest::ReadWorkbook(target);
  // Four rows are the header and the three people; the numbers are read back as text.
  EXPECT_EQ(book["rows"].size(), 4u);
  EXPECT_EQ(book["rows"][1], nlohmann::json({"17", "Ada", "London"}));
  // Only the target is left: no temporary file beside it.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
  ASSERT_TRUE(Alert("Show").Ok);
  EXPECT_EQ(previewed_, std::vector<std::string>{target});
}

// A search narrows the choice; the entry tapped is the one that runs, not
// the one at its place in the full list.
TEST_P(ExportFlowsTest, UnderASearchTheTappedEntryRuns) {
  // Each search moves the tapped entry. "PDF" leaves two entries with "Mail as PDF" second, while
  // the second of the full list is "Save as Spreadsheet"; running by the place in the full list
  // would save a file instead of mailing one.
  struct Case {
    const char* Search;
    const char* Entry;
    const char* MailedFile;  // empty: nothing mailed
    const char* Proposed;    // empty: no file browser opened
  };
  const std::string title = Grid()->Title();
  const Case cases[] = {
      {"PDF", "Mail as PDF", ".pdf", ""},
      {"Mail", "Mail as Spreadsheet", ".xlsx", ""},
      // Last: the save ends with an alert over the grid.
      {"sheet", "Save as Spreadsheet", "", ".xlsx|Save as Spreadsheet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Search) + " / " + c.Entry);
    // Emptied for each case, so the counts below cover only that case's tap.
    mailed_.clear();
    proposed_.clear();
    auto grid = Grid();
    Driver().Run([&] { TableDataExtensions::ExportRows(*grid->Data); });
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_TRUE(Search(c.Search).Ok) << Render();
    ASSERT_TRUE(TapEntry(c.Entry).Ok);
    RunUntilIdle();
    // The first character decides: an empty string starts with its terminating zero, which means
    // that nothing is expected.
    EXPECT_EQ(mailed_.size(), *c.MailedFile ? 1u : 0u);
    if (*c.MailedFile && !mailed_.empty()) {
      EXPECT_EQ(mailed_[0].FileName, title + c.MailedFile);
    }
    EXPECT_EQ(proposed_, *c.Proposed ? std::vector<std::string>{title + c.Proposed} : std::vector<std::string>{});
  }
}

TEST_P(ExportFlowsTest, AnEmptyTitleProposesJustTheExtension) {
  auto grid = Grid();
  Driver().Run([&] { grid->SetTitle(""); });
  ExportThrough("Save as PDF");
  // The name is the extension alone. It is not empty, so the outlet's "unnamed" does not apply and
  // the file is really called ".pdf".
  EXPECT_EQ(proposed_, std::vector<std::string>{".pdf|Save as PDF"});
  EXPECT_GE(QuarnTest::ReadPdfInfo(folder_ / ".pdf").Pages, 1);
}

TEST_P(ExportFlowsTest, ARowExportHasExactlyThatRow) {
  auto grid = Grid();
  // Item ids count from 0 here: "1" is the second row, Alan, whose row view is opened next.
  ASSERT_TRUE(Tap("1").Ok);
  Driver().Run([&] { grid->OpenRowDetail(); });
  ASSERT_TRUE(Tap("t20").Ok);
  // The choice follows the tap on t20 directly, with no column chooser between, and the export
  // still has every column that is not hidden.
  ASSERT_TRUE(TapEntry("Mail as CSV").Ok);
  RunUntilIdle();
  EXPECT_EQ(MailedCsv(), (QuarnTest::Cells{{"Number", "Full name", "Town"}, {"18", "Alan", "Wilmslow, Cheshire"}}));
}

TEST_P(ExportFlowsTest, BusyComesDownAndNothingIsSavedWhenTheProducerFails) {
  auto grid = Grid();
  auto helper = std::make_shared<GridExportHelper>(grid);
  const std::string target = folder_ / "kept.csv";
  QuarnTest::WriteFileBytes(target, "kept");
  // The producer throws in place of writing, which stands for any failure while the file is made.
  helper->SaveExportAsync([](const ExportSnapshot&, const std::string&) { throw Platform::Error("disk full"); },
                          target, "t");
  // Busy is already up when the call returns and is checked before the loop runs; after
  // RunUntilIdle it must be down although the producer threw.
  EXPECT_TRUE(grid->BusyView() && grid->BusyView()->IsBusy());
  RunUntilIdle();
  EXPECT_FALSE(grid->BusyView()->IsBusy());
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert);
  EXPECT_NE(scene.Alert->Message.find("disk full"), std::string::npos);
  // The file that stood at the target keeps its bytes, so a failed export costs the user nothing
  // saved before.
  EXPECT_EQ(QuarnTest::ReadFileBytes(target), "kept");
  EXPECT_TRUE(previewed_.empty());
}

TEST_P(ExportFlowsTest, MailingThePageSendsItsRowsAndAnEmptyPageSendsNothing) {
  auto grid = Grid();
  Driver().Run([&] { TableDataExtensions::MailPageAsCsv(*grid->Data); });
  EXPECT_EQ(MailedCsv().size(), 4u);
  EXPECT_EQ(mailed_[0].FileName, "Rows.csv");
  // Empties only the table's rows, which is enough for the page to count as empty.
  grid->Data->ResultTable->Rows.clear();
  Driver().Run([&] { TableDataExtensions::MailPageAsCsv(*grid->Data); });
  // Still the one mail from the first call; the second added none.
  EXPECT_EQ(mailed_.size(), 1u);
  // No draft opens, and the message says why.
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, ExportTexts::NoRowsToMailText());
}

// Every test above runs once for each device, with its own SetUp and app launch.
INSTANTIATE_TEST_SUITE_P(Devices, ExportFlowsTest, ::testing::Values("phone", "pad"));

}  // namespace
