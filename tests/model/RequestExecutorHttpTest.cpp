// The executor over HTTP against the loopback test bridge: answers, failed
// answers, exchange failures, unreadable answers, and the order of the
// observer and completion calls.
#include <gtest/gtest.h>

#include "bridge/lib/TestBridge.h"
#include "model/protocol/AnswerLimits.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeMessage.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeQueryMessage.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/HttpTransport.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Background.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/TextRange.h"
#include "model/validation/MessageTexts.h"
#include "support/BridgeFixture.h"

using namespace QuarnLib;
using namespace QuarnTest;
using Platform::Value;

namespace {

// Runs the executor against a real HTTP server on the loopback address. Endpoints and timeout are
// static members of RequestExecutor, so SetUp assigns them anew and a test may change them freely.
// Most tests send a command through Invoke or Query, then compare the result, the alerts and the
// logged callback order.
class RequestExecutorHttpTest : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    operations_.RegisterBridgePeer(peer_);
    // The bridge has to exist before the next line, because its Profile() supplies the address to
    // send to.
    bridge_ = std::make_unique<TestBridge>(peer_);
    RequestExecutor::ConfigureEndpoints(bridge_->Profile());
    RequestExecutor::TimeoutSeconds = 10;
  }
  void TearDown() override {
    bridge_.reset();
    // The transport is static as well. Without this reset, the 64 KB limit that one test installs
    // would carry over into later tests.
    HttpTransport::Set(nullptr);
    BridgeFixture::TearDown();
  }

  // Builds a synchronous command, so Execute returns the finished result itself. Watch has to come
  // before Execute, or the callbacks would miss the call.
  std::shared_ptr<ExecutionResult> Invoke(const std::string& method, std::vector<Value> parameters = {}) {
    auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, method, std::move(parameters), true);
    Watch(command);
    return RequestExecutor::Execute(command);
  }
  // Like Invoke, but for a query. The option list sets members of the query message by name, here
  // PageSize.
  std::shared_ptr<ExecutionResult> Query(const std::string& method) {
    auto command = BridgeCommand::CreateQueryCommand(TestOperations::DataType, method, {}, {{"PageSize", -1}}, true);
    Watch(command);
    return RequestExecutor::Execute(command);
  }
  // The messages of the result's failure, joined by " / ".
  static std::string ErrorText(const ExecutionResult& result) {
    std::string text;
    for (const auto& line : Platform::ExceptionMessages(result.Error)) text += (text.empty() ? "" : " / ") + line;
    return text;
  }
  std::vector<std::string> Calls() const { return *log_; }
  // The callback order expected of a normal run. Comparing the whole list catches a missing call,
  // a repeated call and a wrong order at once.
  static const std::vector<std::string>& OnceEach() {
    static const std::vector<std::string> order{"starting", "finished", "completed"};
    return order;
  }

  // Declared before bridge_, which is built from it, and so destroyed after it.
  Platform::BridgeOperationRegistry peer_;
  std::unique_ptr<TestBridge> bridge_;
};

TEST_F(RequestExecutorHttpTest, SynchronousInvokeAnswersWithTheDataList) {
  // No raw body has been set, so the bridge's dispatcher runs the registered operation.
  auto result = Invoke("List");
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->InvokeAnswer);
  EXPECT_TRUE(result->InvokeAnswer->Success);
  EXPECT_EQ(result->InvokeAnswer->Data, (std::vector<Value>{"alpha", "beta", "gamma"}));
  EXPECT_TRUE(result->InvokeAnswer->Id.has_value());
  EXPECT_FALSE(result->Error);
  EXPECT_FALSE(result->QueryAnswer);
  EXPECT_EQ(Calls(), OnceEach());
  EXPECT_TRUE(alerts_->Lines().empty());
  // The message that went out: no Id, the command's names and parameters.
  ASSERT_TRUE(result->Command->InvokeMessage);
  EXPECT_FALSE(result->Command->InvokeMessage->Id.has_value());
  EXPECT_EQ(result->Command->InvokeMessage->MethodName, "List");
}

// A failed answer is never silent: its message, or one that names the
// operation the bridge refused.
TEST_F(RequestExecutorHttpTest, FailedAnswersShowTheirMessageOrNameTheRefusedOperation) {
  struct Case {
    const char* Name;
    int Status;
    const char* Body;  // null: the dispatcher answers
    std::vector<std::string> Alerts;
  };
  // Expected where Message is missing, null, empty or only whitespace. It contains the method name
  // because the body gives nothing else to show.
  const std::string noReason = "error: The bridge refused Fail and gave no reason.";
  const Case cases[] = {
      {"operation failed", 200, nullptr, {"error: the disk is full\n"}},
      {"no message", 200, R"({"Success":false,"Message":null,"Data":[],"Id":"x"})", {noReason}},
      {"empty message", 200, R"({"Success":false,"Message":"","Data":[]})", {noReason}},
      {"blank message", 200, R"({"Success":false,"Message":" \n\t"})", {noReason}},
      {"an empty object", 200, "{}", {noReason}},
      {"no success flag", 200, R"({"Message":null,"Data":["x"]})", {noReason}},
      {"status 500 with an answer", 500, R"({"Success":false,"Message":"bridge trouble","Data":null})",
       {"error: bridge trouble"}},
      {"status 500 with an answer without a message", 500, R"({"Success":false})", {noReason}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // All cases share one fixture, so the log and alerts of the previous case have to go first.
    ClearRecords();
    // Only the dispatcher case makes use of the parameter passed to Invoke; a raw body is sent as
    // it stands.
    if (c.Body) bridge_->AnswerRaw(c.Status, c.Body);
    else bridge_->ClearRawAnswer();
    auto result = Invoke("Fail", {"the disk is full"});
    ASSERT_TRUE(result->InvokeAnswer);
    EXPECT_FALSE(result->InvokeAnswer->Success);
    // A refusal is still an answer: InvokeAnswer is set with Success false and Error stays empty,
    // even with status 500.
    EXPECT_FALSE(result->Error);
    EXPECT_EQ(alerts_->Lines(), c.Alerts);
    EXPECT_EQ(Calls(), OnceEach());
  }
}

// Only a 2xx answer can succeed: a success body that came with another
// status is a failure that names the status, for both kinds of answer.
TEST_F(RequestExecutorHttpTest, ASuccessBodyWithAStatusOutside2xxIsAFailure) {
  struct Case {
    int Status;
    bool Succeeds;
  };
  // 299 is the last status that can succeed. 307 shows that a redirect status does not count as
  // success either.
  const Case cases[] = {{200, true}, {201, true}, {299, true}, {307, false}, {404, false}, {500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Status);
    for (const bool query : {false, true}) {
      ClearRecords();
      // The body has to fit the kind of command: a query answer carries Id and Tables, an invoke
      // answer carries Data.
      bridge_->AnswerRaw(c.Status, query ? R"({"Success":true,"Id":"q","Tables":[]})"
                                         : R"({"Success":true,"Data":["token-text"]})");
      auto result = query ? Query("List") : Invoke("List");
      EXPECT_EQ(Calls(), OnceEach());
      if (c.Succeeds) {
        EXPECT_FALSE(result->Error);
        // The two answers are pointers of different types, so each becomes a bool to give the
        // conditional one type.
        EXPECT_TRUE(query ? bool(result->QueryAnswer) : bool(result->InvokeAnswer));
        EXPECT_TRUE(alerts_->Lines().empty());
        continue;
      }
      // Neither answer is handed out although the body was well formed and claimed success, so a
      // caller cannot use its data by mistake.
      EXPECT_FALSE(result->InvokeAnswer);
      EXPECT_FALSE(result->QueryAnswer);
      ASSERT_TRUE(result->Error);
      EXPECT_THROW(std::rethrow_exception(result->Error), Platform::ExchangeFailure);
      EXPECT_EQ(alerts_->Lines(), std::vector<std::string>{"info: " + ExecutionSteps::NotASuccessStatus(c.Status)});
    }
  }
}

TEST_F(RequestExecutorHttpTest, UnreadableAnswersGoThroughTheExceptionPathWithoutQuotingTheBody) {
  // Four ways to be unreadable: not JSON, no body, JSON that is not an object, and a member of the
  // wrong type. Two of them carry a marker text that must not turn up in the alert.
  const char* bodies[] = {"<html>secret-token-123</html>", "", "[1,2]", R"({"Success":"secret-token-123"})"};
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    ClearRecords();
    bridge_->AnswerRaw(200, body);
    auto result = Invoke("List");
    EXPECT_FALSE(result->InvokeAnswer);
    ASSERT_TRUE(result->Error);
    EXPECT_THROW(std::rethrow_exception(result->Error), Platform::FormatError);
    auto lines = alerts_->Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(lines[0].rfind("exception: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("secret-token-123"), std::string::npos) << lines[0];
    EXPECT_EQ(Calls(), OnceEach());
  }
}

TEST_F(RequestExecutorHttpTest, RefusedConnectionIsAnExchangeFailureShownAsText) {
  BridgeProfile profile = bridge_->Profile();
  // Changes a copy of the profile, so only the executor is pointed at the port where nobody
  // listens.
  profile.Port = UnusedLoopbackPort();
  RequestExecutor::ConfigureEndpoints(profile);
  auto result = Invoke("List");
  ASSERT_TRUE(result->Error);
  EXPECT_THROW(std::rethrow_exception(result->Error), Platform::ExchangeFailure);
  EXPECT_FALSE(result->InvokeAnswer);
  auto lines = alerts_->Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Exchange failures are shown as "info", while unreadable answers are shown as "exception".
  EXPECT_EQ(lines[0].rfind("info: ", 0), 0u) << lines[0];
  EXPECT_EQ(Calls(), OnceEach());
}

TEST_F(RequestExecutorHttpTest, UnansweredRequestTimesOutAsAnExchangeFailure) {
  // Shortens the 10 seconds from SetUp so that the test does not have to wait that long.
  RequestExecutor::TimeoutSeconds = 1;
  bridge_->HoldAnswers();
  auto result = Invoke("List");
  // Comes before the first ASSERT, which could leave the test early with the bridge still holding
  // its answers.
  bridge_->ReleaseAnswers();
  ASSERT_TRUE(result->Error);
  EXPECT_THROW(std::rethrow_exception(result->Error), Platform::ExchangeFailure);
  ASSERT_EQ(alerts_->Lines().size(), 1u);
  EXPECT_EQ(alerts_->Lines()[0].rfind("info: ", 0), 0u);
  EXPECT_EQ(Calls(), OnceEach());
}

TEST_F(RequestExecutorHttpTest, NoAddressOrNoTimeoutBeforeLoginIsAClearFailure) {
  struct Case {
    bool ClearUrl;
    int Timeout;
  };
  // One case without an address and two with a timeout that is not positive. 10 is the usual
  // timeout, so the first case can fail only because of the missing address.
  for (auto c : {Case{true, 10}, Case{false, 0}, Case{false, -5}}) {
    ClearRecords();
    // Puts back the InvokeUrl that the first case removed. Otherwise the timeout cases would fail
    // for the wrong reason.
    RequestExecutor::ConfigureEndpoints(bridge_->Profile());
    if (c.ClearUrl) RequestExecutor::InvokeUrl.reset();
    RequestExecutor::TimeoutSeconds = c.Timeout;
    auto result = Invoke("List");
    ASSERT_TRUE(result->Error);
    EXPECT_THROW(std::rethrow_exception(result->Error), Platform::InvalidOperation);
    EXPECT_EQ(alerts_->Lines().size(), 1u);
    // The settings are checked before anything is sent, so the bridge sees no request.
    EXPECT_EQ(bridge_->Requests(), 0);
    EXPECT_EQ(Calls(), OnceEach());
  }
}

TEST_F(RequestExecutorHttpTest, AsynchronousCommandReportsOnTheMainLoopOnceEachInOrder) {
  auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "Scalar", {}, false);
  std::shared_ptr<BridgeResponse> answer;
  command->SetCallbacks(observer_, [&](const ExecutionResult& result) {
    // The thread goes into the logged text, so a completion on the wrong thread also breaks the
    // comparison with OnceEach().
    log_->push_back(Platform::Loop::IsMainThread() ? "completed" : "completed off main");
    answer = result.InvokeAnswer;
  });
  // An asynchronous command has no result to return yet. Only "starting" is reported before
  // Execute returns; the other two calls wait until the main loop runs.
  EXPECT_EQ(RequestExecutor::Execute(command), nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"starting"}));
  RunLoop();
  EXPECT_EQ(Calls(), OnceEach());
  EXPECT_TRUE(observer_->AllOnMainThread);
  ASSERT_TRUE(answer);
  // A single value also arrives as a list, here with the one element 42.
  EXPECT_EQ(answer->Data, (std::vector<Value>{42}));
}

TEST_F(RequestExecutorHttpTest, BackgroundThreadsHandTheAnswerBackToTheMainLoop) {
  // Pool mode puts the work on real background threads, so the moment of the answer is unknown.
  // The test therefore runs the main loop until all three calls are logged.
  Platform::Executor::Default().SetMode(Platform::Executor::Mode::Pool);
  auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "List", {}, false);
  Watch(command);
  RequestExecutor::Execute(command);
  while (log_->size() < 3) Platform::Loop::Main().WaitAndRun(std::chrono::seconds(1));
  EXPECT_EQ(Calls(), OnceEach());
  EXPECT_TRUE(observer_->AllOnMainThread);
}

TEST_F(RequestExecutorHttpTest, CompletionRunsWhenTheObserverThrows) {
  for (bool synchronous : {true, false}) {
    SCOPED_TRACE(synchronous);
    ClearRecords();
    // The observer still logs "finished" when it throws. The exception turns into one alert, and
    // the completion must follow all the same.
    observer_->ThrowOnFinished = true;
    auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "List", {}, synchronous);
    Watch(command);
    RequestExecutor::Execute(command);
    // Needed for the asynchronous round, whose remaining calls run only on the main loop.
    RunLoop();
    EXPECT_EQ(Calls(), OnceEach());
    EXPECT_EQ(alerts_->Lines(), (std::vector<std::string>{"exception: observer failed"}));
  }
}

TEST_F(RequestExecutorHttpTest, FailuresOfTheStartAndOfTheCompletionAreShownAndTheRestStillRuns) {
  // Fails in CommandStarting before it logs anything, which is why "starting" is missing from the
  // expected calls. It writes to the fixture's log so that its entry and the completion's appear
  // in one order.
  struct Starter : CommandObserver {
    std::shared_ptr<std::vector<std::string>> Log;
    void CommandStarting(const BridgeCommand&) override { throw Platform::InvalidOperation("busy indicator failed"); }
    void CommandFinished(const ExecutionResult&) override { Log->push_back("finished"); }
  };
  auto starter = std::make_shared<Starter>();
  starter->Log = log_;
  auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "List", {}, true);
  command->SetCallbacks(starter, [&](const ExecutionResult&) {
    log_->push_back("completed");
    throw Platform::InvalidOperation("handler failed");
  });
  auto result = RequestExecutor::Execute(command);
  // The failed start becomes the result's Error and the request is never sent, yet the observer
  // and the completion still hear of the end.
  EXPECT_TRUE(result->Error);
  EXPECT_EQ(bridge_->Requests(), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"finished", "completed"}));
  // The two failures give two alerts in the order they happened; the second does not replace the
  // first.
  EXPECT_EQ(alerts_->Lines(),
            (std::vector<std::string>{"exception: busy indicator failed", "exception: handler failed"}));
}

TEST_F(RequestExecutorHttpTest, QueryOptionsSetMessageMembersByName) {
  // Asks for page 2 of Customers with 3 rows, while the message as a whole gets PageSize 4. The
  // first table therefore comes back as page 2 with 3 rows, and the second, which has no page
  // request, with 4. The option with an unknown name is skipped and does no harm.
  Value page = {{"Name", "Customers"}, {"Filters", Value::array()}, {"Sorts", Value::array()},
                {"PageNumber", 2},     {"PageSize", 3}};
  auto command = BridgeCommand::CreateQueryCommand(
      TestOperations::DataType, "Tables", {},
      {{"PageSize", 4}, {"NoSuchMember", "skipped"}, {"PageRequests", Value::array({page})}}, true);
  auto result = RequestExecutor::Execute(command);
  ASSERT_TRUE(command->QueryMessage);
  EXPECT_EQ(command->QueryMessage->PageSize, 4);
  ASSERT_TRUE(command->QueryMessage->PageRequests);
  EXPECT_EQ(command->QueryMessage->PageRequests->at(0).PageNumber, 2);
  ASSERT_TRUE(result->QueryAnswer);
  ASSERT_EQ(result->QueryAnswer->Tables.size(), 2u);
  EXPECT_EQ(result->QueryAnswer->Tables[0].PageNumber, 2);
  EXPECT_EQ(result->QueryAnswer->Tables[0].Rows.size(), 3u);
  EXPECT_EQ(result->QueryAnswer->Tables[1].Rows.size(), 4u);

  // A value of the wrong kind reaches the caller before anything starts.
  auto wrong = BridgeCommand::CreateQueryCommand(TestOperations::DataType, "Tables", {}, {{"PageSize", "four"}}, true);
  // Watched so that the empty log at the end proves that no callback ran.
  Watch(wrong);
  log_->clear();
  EXPECT_THROW(RequestExecutor::Execute(wrong), Platform::ArgumentError);
  auto noOptions = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "Tables", {}, true);
  // Switching the mode afterwards gives a query command that was created without query options.
  // Execute throws here as well, instead of putting the failure into a result.
  noOptions->Mode = CommandMode::Query;
  EXPECT_THROW(RequestExecutor::Execute(noOptions), Platform::ArgumentError);
  EXPECT_TRUE(log_->empty());
}

TEST_F(RequestExecutorHttpTest, CommandsOfAnUnknownModeAreIgnored) {
  auto command = BridgeCommand::CreateInvokeCommand(TestOperations::DataType, "List", {}, true);
  // The cast makes a value that is neither Invoke nor Query. Execute returns null even though the
  // command is synchronous, with no callback and no request.
  command->Mode = static_cast<CommandMode>(7);
  Watch(command);
  EXPECT_EQ(RequestExecutor::Execute(command), nullptr);
  EXPECT_TRUE(log_->empty());
  EXPECT_EQ(bridge_->Requests(), 0);
}

TEST_F(RequestExecutorHttpTest, GeneratedIdCommandGoesOutAsAnAsynchronousInvoke) {
  std::shared_ptr<BridgeCommand> sent;
  std::shared_ptr<BridgeResponse> answer;
  // The command is made inside the call, so the test gets hold of it through the result.
  RequestExecutor::ExecuteWithGeneratedId(observer_, [&](const ExecutionResult& result) {
    sent = result.Command;
    answer = result.InvokeAnswer;
  });
  RunLoop();
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->Synchronous);
  ASSERT_EQ(sent->Parameters.size(), 1u);
  EXPECT_EQ(sent->Parameters[0].get<std::string>().size(), 36u);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Success);
}

// Nested(2) gives "[[]]": the argument is the number of levels the value adds.
std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// An answer's depth counts its own object: Data holds depth 2 of an invoke
// answer, a cell's Value depth 8 of a query answer.
std::string InvokeAnswerWith(const std::string& element) { return R"({"Success":true,"Data":[)" + element + "]}"; }
// Levels down to the cell's value: answer object 1, Tables 2, table 3, Rows 4, row 5, Cells 6,
// cell 7. A nested value therefore begins at 8.
std::string QueryAnswerWithCell(const std::string& value) {
  return R"({"Success":true,"Id":"q","Tables":[{"Name":"T","Columns":[{"Name":"C","Index":0}],)"
         R"("Rows":[{"Cells":[{"ColumnIndex":0,"Value":)" +
         value + R"(}],"Index":0}],"PageNumber":1,"PageCount":1}]})";
}

TEST_F(RequestExecutorHttpTest, AnswersNestedDeeperThanTheLimitAreRefusedBeforeAnythingIsBuilt) {
  const size_t limit = AnswerLimits::MaxDepth;
  // Brackets inside strings, also after an escaped quote, are no nesting.
  const std::string bracketText = "\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"";
  struct Case {
    const char* Name;
    CommandMode Mode;
    std::string Body;
    bool Read;
  };
  // With a limit of 64, Nested(62) inside Data, which is level 2, ends at exactly 64 and is read,
  // while Nested(63) reaches 65 and is refused. For a cell, 7 + 57 is the last depth that passes.
  // The cases with 100000 levels would be a danger to a recursive reader's stack, so the refusal
  // has to come before any value is built.
  const Case cases[] = {
      {"invoke at the limit", CommandMode::Invoke, InvokeAnswerWith(Nested(limit - 2)), true},
      {"invoke one level deeper", CommandMode::Invoke, InvokeAnswerWith(Nested(limit - 1)), false},
      {"invoke 100000 levels", CommandMode::Invoke, InvokeAnswerWith(Nested(100000)), false},
      {"objects 100000 levels", CommandMode::Invoke,
       InvokeAnswerWith([] {
         // Builds {"a":{"a":...1}}, because objects have to count as levels just as arrays do.
         std::string text;
         for (int i = 0; i < 100000; ++i) text += R"({"a":)";
         return text + "1" + std::string(100000, '}');
       }()),
       false},
      {"brackets in a string", CommandMode::Invoke, InvokeAnswerWith(bracketText), true},
      {"cell value at the limit", CommandMode::Query, QueryAnswerWithCell(Nested(limit - 7)), true},
      {"cell value one level deeper", CommandMode::Query, QueryAnswerWithCell(Nested(limit - 6)), false},
      {"cell value 100000 levels", CommandMode::Query, QueryAnswerWithCell(Nested(100000)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearRecords();
    bridge_->AnswerRaw(200, c.Body);
    auto result = c.Mode == CommandMode::Invoke ? Invoke("List") : Query("Tables");
    EXPECT_EQ(Calls(), OnceEach());
    if (c.Read) {
      EXPECT_FALSE(result->Error);
      EXPECT_TRUE(result->InvokeAnswer || result->QueryAnswer);
      EXPECT_TRUE(alerts_->Lines().empty());
      continue;
    }
    EXPECT_FALSE(result->InvokeAnswer || result->QueryAnswer);
    ASSERT_TRUE(result->Error);
    EXPECT_THROW(std::rethrow_exception(result->Error), Platform::FormatError);
    // The text contains the number 64, so a change of MaxDepth has to be followed here.
    EXPECT_EQ(alerts_->Lines(),
              (std::vector<std::string>{"exception: The bridge's answer is nested deeper than 64 levels and was not read"}));
  }
}

TEST_F(RequestExecutorHttpTest, AnswersLargerThanTheSizeLimitEndTheExchangeWithAClearMessage) {
  EXPECT_EQ(AnswerLimits::DefaultMaxBytes, 256u * 1024 * 1024);
  // A limit of 65,536 bytes lets the test go over it without sending hundreds of megabytes.
  HttpTransport::Set(std::make_shared<CurlTransport>(64 * 1024));
  struct Case {
    const char* Name;
    bool Endless;
    std::string Body;
  };
  // The first body has 65,536 characters of text plus 28 around them, so its length alone is
  // reason to refuse it. The endless one announces no length and has to be stopped while its bytes
  // come in.
  const Case cases[] = {
      {"announced length above the limit", false, InvokeAnswerWith("\"" + std::string(64 * 1024, 'x') + "\"")},
      {"endless chunked answer", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearRecords();
    if (c.Endless) bridge_->AnswerEndlessly();
    else bridge_->AnswerRaw(200, c.Body);
    auto result = Invoke("List");
    ASSERT_TRUE(result->Error);
    EXPECT_THROW(std::rethrow_exception(result->Error), Platform::ExchangeFailure);
    EXPECT_FALSE(result->InvokeAnswer);
    // The exact text matters, because a timeout would also be an ExchangeFailure. It shows that
    // the size limit ended the exchange.
    EXPECT_EQ(alerts_->Lines(),
              (std::vector<std::string>{"info: The bridge's answer is larger than 64 KB and was not read"}));
    EXPECT_EQ(Calls(), OnceEach());
  }
  // An answer within the limit still comes through on the same transport.
  bridge_->ClearRawAnswer();
  ClearRecords();
  auto result = Invoke("List");
  EXPECT_FALSE(result->Error);
  ASSERT_TRUE(result->InvokeAnswer);
}

TEST_F(RequestExecutorHttpTest, AlertsShowTheStartOfALongBridgeMessageWithANoteThatItWasCut) {
  const size_t shown = AnswerLimits::MaxShownMessageLength;
  // The fallback "?" keeps a missing text from throwing here; the comparison below would fail
  // instead.
  const std::string note = "… " + MessageTexts::MessageCutText().value_or("?");
  // std::string can repeat only a single char, and "ä" takes two bytes in UTF-8.
  auto repeat = [](const std::string& unit, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += unit;
    return text;
  };
  struct Case {
    std::string Message;
    std::string Alert;
  };
  // A message of exactly the limit is shown whole, and one more character brings the cut and the
  // note. The last case would show only half as many letters if the limit counted bytes.
  const Case cases[] = {
      {repeat("a", shown), repeat("a", shown)},
      {repeat("a", shown + 1), repeat("a", shown) + note},
      {repeat("b", 100000), repeat("b", shown) + note},
      // Characters, not bytes: no sequence is split.
      {repeat("ä", shown + 50), repeat("ä", shown) + note},
  };
  for (const auto& c : cases) {
    ClearRecords();
    // Lets the JSON library write the body, so the message is quoted and escaped correctly.
    bridge_->AnswerRaw(200, Value{{"Success", false}, {"Message", c.Message}}.dump());
    auto result = Invoke("List");
    ASSERT_TRUE(result->InvokeAnswer);
    EXPECT_EQ(*result->InvokeAnswer->Message, c.Message);  // the answer keeps it whole
    EXPECT_EQ(alerts_->Lines(), (std::vector<std::string>{"error: " + c.Alert}));
  }
}

TEST_F(RequestExecutorHttpTest, AnErrorStatusWithoutAReadableAnswerNamesTheStatus) {
  struct Case {
    int Status;
    const char* Body;
    const char* Message;
  };
  // Each text joins two messages with " / ": first the status, then why the body could not be
  // read. Both are needed, since the second alone would hide that the bridge had reported an
  // error.
  const Case cases[] = {
      {502, "<html>Bad Gateway secret-token-123</html>",
       "The bridge answered with HTTP status 502 / The bridge's answer is not valid JSON"},
      {404, "Not Found", "The bridge answered with HTTP status 404 / The bridge's answer is not valid JSON"},
      {500, "", "The bridge answered with HTTP status 500 / The bridge answered without a body"},
      {503, "[1,2]", "The bridge answered with HTTP status 503 / The bridge's answer could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Status);
    ClearRecords();
    bridge_->AnswerRaw(c.Status, c.Body);
    auto result = Invoke("List");
    ASSERT_TRUE(result->Error);
    // Stays a FormatError although the status is named. A readable success body with such a status
    // gives an ExchangeFailure instead.
    EXPECT_THROW(std::rethrow_exception(result->Error), Platform::FormatError);
    // Compares only the beginning, so further detail may follow the expected text.
    EXPECT_EQ(ErrorText(*result).rfind(c.Message, 0), 0u) << ErrorText(*result);
    auto lines = alerts_->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(std::string("exception: ") + c.Message, 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("secret-token-123"), std::string::npos) << lines[0];
  }
}

}  // namespace
