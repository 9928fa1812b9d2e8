// The query studio through the driver with a stand-in command class that
// records each request and answers when the test says: the text sent as
// typed, the switch as text, the answer's message and the Table button,
// a tab closed while its query runs, save (with the overwrite question) and
// open through the file browser, mail, the first tab's prefill, a second
// appearance, the answer margins on a notched phone, and the SQL key pad.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "records/ResultTable.h"
#include "platform/Button.h"
#include "platform/LayoutConstraint.h"
#include "platform/Sandbox.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/TypeRegistry.h"
#include "platform/mail/MailComposer.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "tools/ToolTexts.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/studio/QueryStudioScreenController.h"
#include "tools/studio/SqlKeyBoardScreenController.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

// Records the requests; the test completes them.
class StudioCommands : public QueryStudioActions {
 public:
  static constexpr const char* TypeName = "QueryStudioTest.Commands";
  static inline std::vector<QueryRequest> Requests;
  static inline std::vector<BridgeCommand::Completion> Pending;
  void RunQuery(const QueryRequest& request, BridgeCommand::Completion completion) override {
    Requests.push_back(request);
    Pending.push_back(std::move(completion));
  }
};

ExecutionResult Answer(bool success, const std::string& message, int tables) {
  ExecutionResult result;
  result.QueryAnswer = std::make_shared<BridgeQueryResponse>();
  result.QueryAnswer->Success = success;
  result.QueryAnswer->Message = message;
  result.QueryAnswer->Tables.resize(static_cast<std::size_t>(tables));
  return result;
}

class QueryStudioTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    StudioCommands::Requests.clear();
    StudioCommands::Pending.clear();
    auto& registry = Platform::TypeRegistry::App();
    registry.Register<StudioCommands>(StudioCommands::TypeName, QueryStudioActions::TypeName).WithFactory([] {
      return std::make_shared<StudioCommands>();
    });
    registry.SubstituteForTest(std::string(KindTable::PostgreSql.StudioModelType), StudioCommands::TypeName);
  }
  // The studio opened from a PostgreSQL level whose model kept `lastAnswer`.
  std::shared_ptr<QueryStudioScreenController> Open(std::shared_ptr<Platform::Object> lastAnswer = nullptr) {
    LaunchApp(Device());
    auto root = TopScreen();
    auto parent = std::make_shared<ChildParameter>();
    parent->Node = std::make_shared<NodeDescriptor>();
    parent->Node->Name = "TablesNode";
    parent->Node->KindName = std::string(KindTable::PostgreSql.KindName);
    opener_ = std::make_shared<StudioCommands>();
    opener_->LastAnswer = std::move(lastAnswer);
    parent->Data = opener_;
    studio_ = Platform::CheckedCast<QueryStudioScreenController>(
        BaseScreenController::Create(NodeNames::QueryStudioNode, parent));
    Driver().Run([&] { root->Push(studio_); });
    return studio_;
  }
  std::shared_ptr<QueryScreenController> Page() {
    return studio_->CurrentTab ? std::dynamic_pointer_cast<QueryScreenController>(studio_->CurrentTab->Screen)
                               : nullptr;
  }
  void Command(int32_t code) {
    Driver().Run([&] { studio_->Data->RunCommandHandler(code, nullptr); });
  }
  void Complete(std::size_t i, const ExecutionResult& result) {
    Driver().Run([&] { StudioCommands::Pending.at(i)(result); });
  }
  // Types into the query, then hides the keyboard (it covers the buttons).
  void TypeQuery(const std::string& text) {
    ASSERT_TRUE(Type(text, "i1").Ok) << Render();
    ASSERT_TRUE(Tap("acc:Hide keyboard").Ok) << Render();
  }
  std::string AlertMessage() {
    auto scene = Scene();
    return scene.Alert ? scene.Alert->Message : std::string();
  }
  std::shared_ptr<QueryStudioScreenController> studio_;
  std::shared_ptr<StudioCommands> opener_;
};

TEST_P(QueryStudioTest, RunSendsTheTextAsTypedWithTheSwitchAsText) {
  Open();
  ASSERT_TRUE(TapTitle("Run").Ok) << Render();
  EXPECT_EQ(AlertMessage(), ToolTexts::QueryRequiredText());
  Alert("0");
  EXPECT_TRUE(StudioCommands::Requests.empty());
  TypeQuery("   ");
  TapTitle("Run");
  ASSERT_EQ(StudioCommands::Requests.size(), 1u) << Render();
  EXPECT_EQ(StudioCommands::Requests[0].QueryText, "   ");
  EXPECT_EQ(StudioCommands::Requests[0].NonQueryText, FalseText);
  ASSERT_TRUE(Toggle("s").Ok) << Render();
  TapTitle("Run");
  ASSERT_EQ(StudioCommands::Requests.size(), 2u);
  EXPECT_EQ(StudioCommands::Requests[1].NonQueryText, TrueText);
  EXPECT_EQ(Scene().Keyboard, "") << "running hides the keyboard";
}

TEST_P(QueryStudioTest, TheTableButtonFollowsTheLastAnswer) {
  Open();
  TypeQuery("SELECT 1");
  TapTitle("Run");
  Complete(0, Answer(true, "Done, no rows.", 0));
  EXPECT_EQ(Page()->ResultText(), "Done, no rows.");
  EXPECT_TRUE(Page()->buttonTable->Hidden());
  TapTitle("Run");
  Complete(1, Answer(true, "2 tables", 2));
  EXPECT_FALSE(Page()->buttonTable->Hidden()) << Render();
  TapTitle("Run");
  EXPECT_TRUE(Page()->buttonTable->Hidden()) << "hidden while it runs";
  const auto failed = Answer(false, "syntax error at or near \"SELEC\"", 0);
  Complete(2, failed);
  EXPECT_TRUE(Page()->buttonTable->Hidden());
  EXPECT_EQ(Page()->LastResponse, failed.QueryAnswer);
  EXPECT_EQ(Page()->ResultText(), "syntax error at or near \"SELEC\"");
  // A completion without an answer leaves the text.
  TapTitle("Run");
  Complete(3, ExecutionResult{});
  EXPECT_EQ(Page()->ResultText(), "syntax error at or near \"SELEC\"");
  // A statement's bare count says what it counts; other answers stand.
  const struct {
    bool Success;
    const char* Message;
    const char* Shown;
  } counts[] = {{true, "0", "0 rows changed"},  {true, "1", "1 row changed"}, {true, "25", "25 rows changed"},
                {true, "-1", "-1"},             {false, "0", "0"},            {true, "2 done", "2 done"}};
  std::size_t run = 4;
  for (const auto& count : counts) {
    TapTitle("Run");
    Complete(run++, Answer(count.Success, count.Message, 0));
    EXPECT_EQ(Page()->ResultText(), count.Shown) << count.Message;
  }
}

TEST_P(QueryStudioTest, AClosedTabDropsItsAnswerAndLeavesNothingToSaveOrMail) {
  Open();
  TypeQuery("SELECT pg_sleep(1)");
  TapTitle("Run");
  std::weak_ptr<QueryScreenController> page = Page();
  ASSERT_TRUE(Tap("x0").Ok) << Render();
  EXPECT_TRUE(studio_->Tabs.empty());
  RunUntilIdle();
  Complete(0, Answer(true, "late", 1));
  EXPECT_TRUE(page.expired());
  Command(ActionCode::Export);
  EXPECT_EQ(AlertMessage(), ToolTexts::QueryRequiredText());
  Alert("0");
  Command(ActionCode::Mail);
  EXPECT_EQ(AlertMessage(), ToolTexts::QueryRequiredText());
  Alert("0");
  EXPECT_TRUE(Platform::MailComposer::Outbox().empty());
}

TEST_P(QueryStudioTest, SaveAsksBeforeReplacingAndOpenAddsATab) {
  Open();
  TypeQuery("SELECT 'one';");
  Command(ActionCode::Export);
  // The first tab has the host's default title.
  ASSERT_NE(Render().find("[Query Studio.sql]"), std::string::npos) << Render();
  // On a pad the browser's field is in a popup over the studio's.
  const std::string field = "i50";
  ASSERT_TRUE(Clear(field).Ok);
  Type("report", field);
  TapTitle("Save");
  // Stored with the query-file extension.
  const std::string file = Platform::Sandbox::Documents() + "/report.sql";
  EXPECT_EQ(QuarnTest::ReadFileBytes(file), "SELECT 'one';");
  EXPECT_EQ(studio_->CurrentTab->Title, "report.sql");
  // The message says where the file went.
  EXPECT_EQ(AlertMessage(), "\u201creport.sql\u201d was saved in Documents.") << Render();
  Alert("0");
  // Again: the title keeps its name; the file exists, so the question.
  Page()->SetQueryText("SELECT 'two';");
  Command(ActionCode::Export);
  ASSERT_NE(Render().find("[report.sql]"), std::string::npos) << Render();
  TapTitle("Save");
  EXPECT_EQ(AlertMessage(), ToolTexts::OverwriteText()) << Render();
  Alert("0");
  EXPECT_EQ(QuarnTest::ReadFileBytes(file), "SELECT 'two';");
  Alert("0");
  // Open it into a new tab; the first tab keeps its own text.
  Page()->SetQueryText("changed");
  Command(16);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ASSERT_EQ(studio_->Tabs.size(), 2u) << Render();
  EXPECT_EQ(studio_->CurrentTab->Title, "report.sql");
  EXPECT_EQ(Page()->QueryText(), "SELECT 'two';");
  EXPECT_EQ(std::dynamic_pointer_cast<QueryScreenController>(studio_->Tabs[0]->Screen)->QueryText(), "changed");
  EXPECT_EQ(TopScreen(), studio_) << "the browser is closed";
  // Mailed under the file's own name, as SQL.
  Command(ActionCode::Mail);
  ASSERT_EQ(Platform::MailComposer::Outbox().size(), 1u) << Render();
  const auto& attachment = Platform::MailComposer::Outbox()[0].Draft.Attachment;
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->FileName, "report.sql");
  EXPECT_EQ(attachment->MimeType, "application/sql");
  ASSERT_TRUE(Do("mail cancel").Ok);
}

// The query file's name is complete before the overwrite question: a file
// named without the extension is not the one asked about, and the file
// asked about is the one written.
TEST_P(QueryStudioTest, TheOverwriteQuestionNamesTheQueryFileThatIsWritten) {
  Open();
  const std::string bare = Platform::Sandbox::Documents() + "/notes";
  const std::string file = bare + ".sql";
  QuarnTest::WriteFileBytes(bare, "the user's notes");
  TypeQuery("SELECT 'one';");
  // Saves the query shown under the name typed into the browser's field.
  auto saveAsNotes = [this] {
    Command(ActionCode::Export);
    ASSERT_TRUE(Clear("i50").Ok);
    ASSERT_TRUE(Type("notes", "i50").Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
  };
  saveAsNotes();
  // notes.sql is new: nothing to ask.
  EXPECT_EQ(AlertMessage(), ToolTexts::FileSaved("notes.sql", "Documents")) << Render();
  Alert("0");
  EXPECT_EQ(QuarnTest::ReadFileBytes(file), "SELECT 'one';");
  EXPECT_EQ(QuarnTest::ReadFileBytes(bare), "the user's notes");
  // Now notes.sql exists: one question, and cancelling writes nothing.
  Page()->SetQueryText("SELECT 'two';");
  saveAsNotes();
  EXPECT_EQ(AlertMessage(), ToolTexts::OverwriteText()) << Render();
  Alert("1");
  EXPECT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(QuarnTest::ReadFileBytes(file), "SELECT 'one';");
}

TEST_P(QueryStudioTest, MailAttachesTheQueryAsAFile) {
  Open();
  TypeQuery("SELECT 'ä';");
  Command(ActionCode::Mail);
  ASSERT_EQ(Platform::MailComposer::Outbox().size(), 1u) << Render();
  const auto& draft = Platform::MailComposer::Outbox()[0].Draft;
  EXPECT_EQ(draft.Subject, ToolTexts::DefaultTabTitle());
  EXPECT_EQ(draft.Body, ToolTexts::QueryMailBody());
  ASSERT_TRUE(draft.Attachment);
  EXPECT_EQ(draft.Attachment->FileName, ToolTexts::QueryFileName());
  EXPECT_EQ(draft.Attachment->MimeType, "application/sql");
  EXPECT_EQ(draft.Attachment->Bytes, "SELECT 'ä';");
  ASSERT_TRUE(Do("mail send").Ok);
}

TEST_P(QueryStudioTest, TheFirstTabTakesTheOpenersTextAndASecondAppearanceAddsNoTab) {
  Open(std::make_shared<AnswerValue>(Platform::Value("SELECT * FROM \"t\";")));
  ASSERT_EQ(studio_->Tabs.size(), 1u);
  EXPECT_EQ(Page()->QueryText(), "SELECT * FROM \"t\";");
  ASSERT_TRUE(Tap("tab+").Ok) << Render();
  EXPECT_EQ(studio_->CurrentTab->Title, ToolTexts::DefaultTabTitle());
  // Away and back.
  auto other = std::make_shared<QueryScreenController>();
  Driver().Run([&] { studio_->Push(other); });
  Driver().Run([&] { other->NavigateBack(""); });
  EXPECT_EQ(studio_->Tabs.size(), 2u);
}

TEST_P(QueryStudioTest, AnOpenerWithoutATextGivesAnEmptyFirstTab) {
  Open(std::make_shared<AnswerValue>(Platform::Value(42)));
  EXPECT_EQ(Page()->QueryText(), "");
}

// The query node's screen on its own: preset texts after the view-load
// step, runs through its own model, save and mail on its own query;
// Query brings the SQL keyboard.
TEST_P(QueryStudioTest, TheStandaloneQueryScreenWorksThroughItsOwnModel) {
  LaunchApp(Device());
  auto root = TopScreen();
  auto parent = std::make_shared<ChildParameter>();
  parent->Node = std::make_shared<NodeDescriptor>();
  parent->Node->KindName = std::string(KindTable::PostgreSql.KindName);
  auto screen = Platform::CheckedCast<QueryScreenController>(BaseScreenController::Create(NodeNames::QueryNode, parent));
  screen->SetPresetTexts("SELECT 42", "preset answer");
  Driver().Run([&] { root->Push(screen); });
  EXPECT_EQ(screen->QueryText(), "SELECT 42");
  EXPECT_EQ(screen->ResultText(), "preset answer");
  ASSERT_TRUE(std::dynamic_pointer_cast<StudioCommands>(screen->Data));
  // The screen's own Run button (the toolbar's is Run too).
  ASSERT_TRUE(Tap("b:Run").Ok) << Render();
  ASSERT_EQ(StudioCommands::Requests.size(), 1u) << Render();
  EXPECT_EQ(StudioCommands::Requests[0].QueryText, "SELECT 42");
  Driver().Run([&] { screen->Data->RunCommandHandler(ActionCode::Mail, nullptr); });
  ASSERT_EQ(Platform::MailComposer::Outbox().size(), 1u) << Render();
  EXPECT_EQ(Platform::MailComposer::Outbox()[0].Draft.Attachment->Bytes, "SELECT 42");
  // Query: the query text with the SQL keyboard, also when tapped again.
  ASSERT_TRUE(Do("mail cancel").Ok) << Render();
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(Tap("t5").Ok) << Render();
    EXPECT_EQ(Scene().Keyboard, "custom") << Render();
  }
  ASSERT_TRUE(Do("key FROM").Ok) << Render();
  EXPECT_EQ(screen->QueryText(), "SELECT 42FROM ");
}

INSTANTIATE_TEST_SUITE_P(Devices, QueryStudioTest, ::testing::Values("phone", "pad"));

class QueryScreenInsetTest : public QueryStudioTest {};

TEST_P(QueryScreenInsetTest, ALeftInsetOf44Gives49And44And44) {
  Open();
  ASSERT_TRUE(Rotate("left").Ok);
  RunUntilIdle();
  EXPECT_EQ(Page()->resultLeadingConstraint->Constant(), 49);
  EXPECT_EQ(Page()->queryTextLeadingConstraint->Constant(), 44);
  EXPECT_EQ(Page()->resultTextLeadingConstraint->Constant(), 44);
}

INSTANTIATE_TEST_SUITE_P(Notch, QueryScreenInsetTest, ::testing::Values("phone-notch"));

// The key pad on its own: inserts by code point, with a separator in a text
// view and none in a text field.
TEST(SqlKeyPad, InsertsTheKeyAtTheCaret) {
  struct Case {
    const char* Text;
    Platform::TextRange Selection;
    const char* Key;
    const char* Expected;
    std::size_t Caret;
  };
  const Case cases[] = {
      {"", {0, 0}, "SELECT", "SELECT ", 7},
      {"ab", {1, 0}, "*", "a* b", 3},
      {"äöü", {1, 0}, "=", "ä= öü", 3},
      {"abcdef", {1, 3}, "X", "aX bcdef", 3},
      {"ab", {9, 4}, "X", "abX ", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Platform::TextView view;
    view.SetText(c.Text);
    view.SetSelectedRange(c.Selection);
    SqlKeyBoardScreenController::InsertIntoTextView(view, c.Key);
    EXPECT_EQ(view.Text(), c.Expected);
    EXPECT_EQ(view.SelectedRange(), (Platform::TextRange{c.Caret, 0}));
    EXPECT_TRUE(view.ScrollEnabled());
  }
}

class SqlKeyPadDriverTest : public QueryStudioTest {};

TEST_P(SqlKeyPadDriverTest, TheNavigatorsKeyboardButtonTypesKeysIntoTheQuery) {
  Open();
  ASSERT_TRUE(Tap("i1").Ok);
  auto scene = Scene();
  EXPECT_EQ(scene.AccessoryItems.size(), 4u) << Render();
  ASSERT_TRUE(Do("tap \"Query\"").Ok) << Render();
  EXPECT_EQ(Scene().Keyboard, "custom") << Render();
  ASSERT_TRUE(Do("key SELECT").Ok) << Render();
  ASSERT_TRUE(Do("key *").Ok) << Render();
  EXPECT_EQ(Page()->QueryText(), "SELECT * ");
  // A key pad whose input is gone types nothing.
  auto field = std::make_shared<Platform::TextField>();
  auto pad = std::make_shared<SqlKeyBoardScreenController>(field);
  field.reset();
  EXPECT_NO_THROW(pad->InsertKey("FROM"));
  // A text field gets the key without a separator.
  auto kept = std::make_shared<Platform::TextField>();
  SqlKeyBoardScreenController(kept).InsertKey("FROM");
  EXPECT_EQ(kept->Text(), "FROM");
}

INSTANTIATE_TEST_SUITE_P(Phone, SqlKeyPadDriverTest, ::testing::Values("phone"));

}  // namespace
