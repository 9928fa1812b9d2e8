// The in-process road: the dispatcher resolves only registered operations,
// answers lists, scalars and failures, and pages query results from the
// shared cache without running the operation again.
#include <gtest/gtest.h>

#include <quarn/BuildSettings.h>

#include <atomic>
#include <map>
#include <thread>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/TablePage.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/MethodCallRequest.h"
#include "records/bridge/QueryResponse.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Loop.h"
#include "platform/data/DataTable.h"
#include "support/BridgeFixture.h"

using namespace QuarnLib;
using namespace QuarnTest;
using Platform::Value;
using namespace std::chrono_literals;

namespace {

// Runs commands through RequestExecutor with the in-process setting on and hands back the answers.
// The base fixture supplies the settings, log, alerts, clock and registered test operations that
// the tests inspect.
class InProcessBridgeTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because settings_ belongs to it and is used on the next line.
    BridgeFixture::SetUp();
    settings_->InProcess = true;
  }

  std::shared_ptr<BridgeResponse> Invoke(const std::string& type, const std::string& method,
                                         std::vector<Value> parameters = {}) {
    // The last argument, true, asks for a synchronous run, so Execute returns a result whose
    // answer can be read at once. With false it returns a null pointer, as the asynchronous test
    // below shows.
    auto command = BridgeCommand::CreateInvokeCommand(type, method, std::move(parameters), true);
    // Watch goes before Execute because the tests expect "starting" as the first log entry of a
    // command.
    Watch(command);
    return RequestExecutor::Execute(command)->InvokeAnswer;
  }
  std::shared_ptr<BridgeQueryResponse> Query(const std::string& method, Value options) {
    return QueryOf(TestOperations::DataType, method, std::move(options));
  }
  std::shared_ptr<BridgeQueryResponse> QueryOf(const std::string& type, const std::string& method, Value options) {
    // The empty braces are the operation's parameters. Page size, answer Id and page requests
    // travel separately, in options.
    auto command = BridgeCommand::CreateQueryCommand(type, method, {}, std::move(options), true);
    Watch(command);
    return RequestExecutor::Execute(command)->QueryAnswer;
  }
  // Goes through the TablePage record instead of hand-written JSON, so the member names are the
  // ones the record itself writes.
  static Value PageRequest(const std::string& table, int number, int size) {
    TablePage page;
    page.Name = table;
    page.PageNumber = number;
    page.PageSize = size;
    return Platform::ToJson(page);
  }
  // "name page/count: first id..last id" of every table of an answer.
  static std::vector<std::string> Pages(const BridgeQueryResponse& answer) {
    std::vector<std::string> pages;
    for (const auto& table : answer.Tables) {
      std::string text = table.Name.value_or("?") + " " + std::to_string(table.PageNumber) + "/" +
                         std::to_string(table.PageCount) + ":";
      // Id is dereferenced without a check, so each table passed in needs an Id column. The value
      // is printed as JSON: numbers appear bare, as in "Customers 2/4: 4 5 6", while a text would
      // carry quotes.
      for (const auto& row : table.Rows) text += " " + table.GetValue(row, "Id")->dump();
      pages.push_back(text);
    }
    return pages;
  }
};

TEST_F(InProcessBridgeTest, InvokeAnswersListsAndScalarsWithoutAnyUrl) {
  // With no URL set there is no remote address to fall back on, so the answers below must come
  // from inside the process.
  ASSERT_FALSE(RequestExecutor::InvokeUrl);
  auto list = Invoke(TestOperations::DataType, "List");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Success);
  EXPECT_EQ(list->Data, (std::vector<Value>{"alpha", "beta", "gamma"}));
  auto scalar = Invoke(TestOperations::DataType, "Scalar");
  EXPECT_EQ(scalar->Data, (std::vector<Value>{42}));
  EXPECT_TRUE(alerts_->Lines().empty());
  // Two commands leave three entries each, and the second starts after the first has completed.
  EXPECT_EQ(*log_, (std::vector<std::string>{"starting", "finished", "completed", "starting", "finished", "completed"}));
}

TEST_F(InProcessBridgeTest, UnresolvedOrFailingOperationsAnswerFailureWithAnId) {
  struct Case {
    const char* Type;
    const char* Method;
    std::vector<Value> Parameters;
    const char* Message;
  };
  // The cases cover an unknown type, an unknown operation on a known type, a wrong argument count,
  // an operation that fails with its own text, and one that yields no value. Messages are searched
  // for as parts of the answer's text, so wording around them may vary.
  const Case cases[] = {
      {"Platform.TypeRegistry", "Create", {}, "Type Platform.TypeRegistry not found"},
      {TestOperations::DataType, "Shutdown", {}, "Operation Shutdown not found on type QuarnTest.Data"},
      {TestOperations::DataType, "Scalar", {1}, "takes 0 arguments"},
      {TestOperations::DataType, "Fail", {"disk full"}, "disk full"},
      {TestOperations::DataType, "Nothing", {}, BridgeProtocol::NoValueText.data()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Method);
    // Each round expects exactly one alert. Without clearing, the second case would already count
    // two.
    ClearRecords();
    auto answer = Invoke(c.Type, c.Method, c.Parameters);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success);
    // Data must be present but empty on failure, so a reader can go through it without first
    // checking for a missing list.
    ASSERT_TRUE(answer->Data);
    EXPECT_TRUE(answer->Data->empty());
    ASSERT_TRUE(answer->Id);
    EXPECT_FALSE(answer->Id->empty());
    ASSERT_TRUE(answer->Message);
    EXPECT_NE(answer->Message->find(c.Message), std::string::npos) << *answer->Message;
    ASSERT_EQ(alerts_->Lines().size(), 1u);
  }
}

TEST_F(InProcessBridgeTest, DispatcherOwnOperationsAndTheLoginAreCallableByName) {
  std::string type(BridgeProtocol::DispatcherType);
  EXPECT_EQ(Invoke(type, std::string(BridgeProtocol::AlwaysTrueMethod))->Data, (std::vector<Value>{true}));
  EXPECT_EQ(Invoke(type, std::string(BridgeProtocol::FixedTextMethod))->Data,
            (std::vector<Value>{std::string(BridgeProtocol::FixedTextAnswer)}));
  EXPECT_EQ(Invoke(type, std::string(BridgeProtocol::FixedTextForMethod), {"ignored"})->Data,
            (std::vector<Value>{std::string(BridgeProtocol::FixedTextForAnswer)}));
  std::string own(BridgeProtocol::DispatcherVersion);
  // The number of items tells the outcome: a matching version gives one item, the version itself.
  // Another version gives two, a text that names the version sent and then the dispatcher's own.
  EXPECT_EQ(Invoke(type, std::string(BridgeProtocol::CompareVersionMethod), {own})->Data, (std::vector<Value>{own}));
  auto other = Invoke(type, std::string(BridgeProtocol::CompareVersionMethod), {"2.1.0.7"})->Data;
  ASSERT_EQ(other->size(), 2u);
  EXPECT_NE((*other)[0].get<std::string>().find("2.1.0.7"), std::string::npos);
  EXPECT_EQ((*other)[1], own);
  // A version needs four numeric parts, as in 2.1.0.7. These have three parts, five parts, a
  // letter, a negative number and nothing at all, and each must come back as a failed answer.
  for (const char* bad : {"1.0.0", "1.0.0.0.0", "1.a.0.0", "-1.0.0.0", ""})
    EXPECT_FALSE(Invoke(type, std::string(BridgeProtocol::CompareVersionMethod), {bad})->Success) << bad;

  std::string session(BridgeProtocol::BridgeSessionType), login(BridgeProtocol::LoginMethod);
  // Two logins with the same arguments must give different tokens, since cached query results are
  // kept apart by token.
  auto first = Invoke(session, login, {QuarnBuild::InProcessLoginText, QuarnBuild::InProcessLoginText});
  auto second = Invoke(session, login, {QuarnBuild::InProcessLoginText, QuarnBuild::InProcessLoginText});
  ASSERT_TRUE(first->Success);
  ASSERT_EQ(first->Data->size(), 1u);
  EXPECT_GE(first->Data->at(0).get<std::string>().size(), 16u);
  EXPECT_NE(first->Data->at(0), second->Data->at(0));
  // One extra character on either argument is enough for a refusal, so both are compared and a
  // matching beginning does not suffice.
  std::string nearly = std::string(QuarnBuild::InProcessLoginText) + "x";
  EXPECT_FALSE(Invoke(session, login, {QuarnBuild::InProcessLoginText, nearly})->Success);
  EXPECT_FALSE(Invoke(session, login, {nearly, QuarnBuild::InProcessLoginText})->Success);
}

TEST_F(InProcessBridgeTest, QueryPagesEveryTableByItsRequestOrByTheRequestPageSize) {
  // Customers has a request of its own: 10 rows at 3 a page make 4 pages, and page 2 holds ids 4
  // to 6. Orders has none, so the general size of 4 applies and its 7 rows make 2 pages, of which
  // the first is sent.
  auto answer = Query("Tables", {{"PageSize", 4}, {"PageRequests", Value::array({PageRequest("Customers", 2, 3)})}});
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Success);
  EXPECT_EQ(Pages(*answer), (std::vector<std::string>{"Customers 2/4: 4 5 6", "Orders 1/2: 100 101 102 103"}));
  ASSERT_EQ(answer->Tables[0].Columns.size(), 3u);
  EXPECT_EQ(answer->Tables[0].Columns[1].Name, "Name");
}

TEST_F(InProcessBridgeTest, QueryResultShapes) {
  struct Case {
    const char* Method;
    int PageSize;
    bool Success;
    std::vector<std::string> Pages;
    std::optional<std::string> Message;
  };
  // A size of -1 puts the whole table on one page. Page counts round up: at 5 a page, 10 rows and
  // 7 rows both take 2 pages; at 7 a page they take 2 and 1. A single table, a set and a wrapped
  // set are accepted as results, but a scalar is refused as a query answer.
  const Case cases[] = {
      {"Table", -1, true, {"Customers 1/1: 1 2 3 4 5 6 7 8 9 10"}, std::nullopt},
      {"TableOfSet", 5, true, {"Customers 1/2: 1 2 3 4 5", "Orders 1/2: 100 101 102 103 104"}, std::nullopt},
      {"Wrapped", 7, true, {"Customers 1/2: 1 2 3 4 5 6 7", "Orders 1/1: 100 101 102 103 104 105 106"}, "two tables"},
      {"Scalar", -1, false, {}, std::nullopt},
      {"Tables", 0, false, {}, std::nullopt},  // a page size of 0 is refused, never divided by
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Method);
    ClearRecords();
    auto answer = Query(c.Method, {{"PageSize", c.PageSize}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, c.Success);
    EXPECT_EQ(Pages(*answer), c.Pages);
    // A success must match its message exactly, including having none. A failure just needs some
    // text.
    if (c.Success) EXPECT_EQ(answer->Message, c.Message);
    else EXPECT_TRUE(answer->Message && !answer->Message->empty());
  }
}

TEST_F(InProcessBridgeTest, LaterPagesWithTheAnswerIdComeFromTheCacheUntilItExpires) {
  auto first = Query("Counted", {{"PageSize", 3}});
  ASSERT_TRUE(first && first->Success);
  EXPECT_EQ(operations_.CountedCalls(), 1);
  auto id = *first->Id;
  // Repeats the query with the first answer's Id, which is what lets the cache serve it; only the
  // page number changes.
  auto page = [&](int number) {
    return Query("Counted", {{"PageSize", 3},
                             {"Id", id},
                             {"PageRequests", Value::array({PageRequest("Customers", number, 3)})}});
  };

  // The same Id and an unchanged call count together show that page 2 was cut from the stored
  // result.
  auto second = page(2);
  EXPECT_EQ(operations_.CountedCalls(), 1);
  EXPECT_EQ(*second->Id, id);
  EXPECT_EQ(Pages(*second)[0], "Customers 2/4: 4 5 6");

  // Each use re-arms the three minutes.
  clock_->Advance(2min);
  // Page 4 is asked four minutes after the first answer, past the three-minute limit. It is still
  // served because page 3 was asked at two minutes and restarted the limit.
  page(3);
  clock_->Advance(2min);
  EXPECT_EQ(Pages(*page(4))[0], "Customers 4/4: 10");
  EXPECT_EQ(operations_.CountedCalls(), 1);

  // Exactly three minutes without use is already enough to expire. The operation then runs a
  // second time, but its result keeps the Id the caller sent, so the caller can go on paging with
  // it.
  clock_->Advance(3min);
  auto again = page(1);
  EXPECT_TRUE(again->Success);
  EXPECT_EQ(operations_.CountedCalls(), 2);
  EXPECT_EQ(*again->Id, id);

  // A query without Id always runs the operation.
  Query("Counted", {{"PageSize", 3}});
  EXPECT_EQ(operations_.CountedCalls(), 3);
}

TEST_F(InProcessBridgeTest, ACachedResultServesOnlyTheRegisteredOperationThatMadeIt) {
  // The whole table is fetched as one page, so the later comparison covers all its rows.
  auto first = Query("Counted", {{"PageSize", -1}});
  ASSERT_TRUE(first && first->Success);
  const auto id = *first->Id;
  const auto counted = Pages(*first);
  struct Case {
    const char* Type;
    const char* Method;
    bool Success;
    std::string Message;  // the start of the answer's message
    size_t Tables;
  };
  // Each case sends the Id of the cached "Counted" result. Type and operation are still resolved
  // first, so the two unknown ones fail even though rows exist under that Id.
  const Case cases[] = {
      {"Unregistered.Type", "Counted", false, "Type Unregistered.Type not found", 0},
      {TestOperations::DataType, "NoSuchMethod", false, "Operation NoSuchMethod not found", 0},
      // Another registered operation runs itself instead of being served the
      // cached rows of "Counted".
      {TestOperations::DataType, "Table", true, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Method);
    auto answer = QueryOf(c.Type, c.Method, {{"PageSize", -1}, {"Id", id}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, c.Success);
    // rfind with position 0 tests whether the message begins with the expected text. An empty
    // expectation matches any message, which suits the successful case.
    EXPECT_EQ(answer->Message.value_or("").rfind(c.Message, 0), 0u) << answer->Message.value_or("");
    EXPECT_EQ(answer->Tables.size(), c.Tables);
    if (!answer->Tables.empty()) {
      EXPECT_NE(Pages(*answer), counted);
    }
    // The Id sent comes back on failures as well as on success.
    EXPECT_EQ(*answer->Id, id);
  }
  EXPECT_EQ(operations_.CountedCalls(), 1);
  // The result stays with its own operation.
  auto again = Query("Counted", {{"PageSize", -1}, {"Id", id}});
  EXPECT_EQ(Pages(*again), counted);
  EXPECT_EQ(operations_.CountedCalls(), 1);
}

TEST_F(InProcessBridgeTest, PageRequestsForOneCachedResultCanRunAtOnce) {
  auto first = Query("Counted", {{"PageSize", 3}});
  ASSERT_TRUE(first && first->Success);
  // Pages of the cached result under two sort orders, asked from several
  // threads at once, must each equal the page asked alone.
  auto request = [&](int number, bool byCity) {
    Bridge::DataQueryRequest r;
    r.Id = first->Id;
    r.TypeName = TestOperations::DataType;
    r.MethodName = "Counted";
    // Creates a list that is present but empty. A missing list is a different thing, and Invoke
    // answers it with a failure in a later test.
    r.Parameters.emplace();
    r.PageSize = 3;
    Bridge::TablePage page;
    page.Name = "Customers";
    page.PageNumber = number;
    page.PageSize = 3;
    Bridge::SortCondition sort;
    sort.ColumnName = byCity ? "City" : "Name";
    // The flag changes together with the column, so the two sort orders differ in both and a
    // mixed-up answer shows in the rows.
    sort.DirectionFlag = !byCity;
    page.Sorts.push_back(sort);
    r.PageRequests = std::vector<Bridge::TablePage>{page};
    return r;
  };
  auto text = [](const Bridge::QueryResponse& answer) { return Platform::ToJsonText(answer.Tables.at(0)); };
  std::map<std::pair<int, bool>, std::string> expected;
  // The expected texts for 4 pages in 2 orders are collected one at a time, before any thread
  // starts, so they cannot be affected by parallel requests.
  for (int number = 1; number <= 4; ++number)
    for (bool byCity : {false, true}) expected[{number, byCity}] = text(BridgeDispatcher::Query(request(number, byCity)));

  // The threads add mismatches to an atomic counter, and the main thread checks it once after
  // joining them.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  // Six threads send 40 requests each. Adding t shifts each thread's sequence, so threads at the
  // same step ask for different pages: i + t = 4 gives page 1 by City, and i + t = 5 gives page 2
  // by Name.
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 40; ++i) {
        int number = (i + t) % 4 + 1;
        bool byCity = (i + t) % 2 == 0;
        auto answer = BridgeDispatcher::Query(request(number, byCity));
        if (!answer.Success || text(answer) != expected[{number, byCity}]) ++wrong;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // The 8 single requests and 240 parallel ones were all served from the one stored result.
  EXPECT_EQ(operations_.CountedCalls(), 1);
}

TEST_F(InProcessBridgeTest, AsynchronousInProcessCommandsReportOnTheMainLoop) {
  auto command = BridgeCommand::CreateQueryCommand(TestOperations::DataType, "Tables", {}, {{"PageSize", -1}}, false);
  std::shared_ptr<BridgeQueryResponse> answer;
  // This test sets its own callbacks instead of using Watch, so the completion callback has to
  // write "completed" itself. It also keeps the answer, since Execute returns none here.
  command->SetCallbacks(observer_, [&](const ExecutionResult& result) {
    log_->push_back("completed");
    answer = result.QueryAnswer;
  });
  EXPECT_EQ(RequestExecutor::Execute(command), nullptr);
  // Before the loop runs only the start has been reported. Finish and completion wait for RunLoop,
  // which keeps them on the main thread.
  EXPECT_EQ(*log_, (std::vector<std::string>{"starting"}));
  RunLoop();
  EXPECT_EQ(*log_, (std::vector<std::string>{"starting", "finished", "completed"}));
  EXPECT_TRUE(observer_->AllOnMainThread);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Tables.size(), 2u);
}

TEST_F(InProcessBridgeTest, DispatcherReportsAMissingParameterListInsteadOfThrowing) {
  // Parameters is left unset. "List" succeeds with an empty list elsewhere, so the missing list
  // alone causes this failure, and the answer still carries an Id.
  Bridge::MethodCallRequest request;
  request.TypeName = TestOperations::DataType;
  request.MethodName = "List";
  auto answer = BridgeDispatcher::Invoke(request);
  EXPECT_FALSE(answer.Success);
  EXPECT_TRUE(answer.Id.has_value());
}

// Two logins may send the same Id (a page request of one, a guess of the
// other): each is served only the rows made for its own token.
TEST(BridgeDispatcherCache, ACachedResultServesOnlyTheLoginThatMadeIt) {
  // A registry local to the test is passed to each query, so no fixture is needed and the run
  // counts start empty.
  Platform::BridgeOperationRegistry operations;
  std::map<std::string, int> runs;
  operations.RegisterObject("Test.Mine", "Rows", 1, [&](const std::vector<Value>& a) {
    const std::string token = a[0].get<std::string>();
    ++runs[token];
    auto table = std::make_shared<Platform::DataTable>("Mine");
    table->Columns().Add("Owner");
    // The row holds the token it was made for, which lets the answer itself show whose rows were
    // served.
    table->AddRow({token});
    table->AcceptChanges();
    return table;
  });
  auto query = [&](const std::string& token, const std::optional<std::string>& id) {
    Bridge::DataQueryRequest request;
    request.Id = id;
    request.TypeName = "Test.Mine";
    request.MethodName = "Rows";
    request.Parameters = std::vector<Value>{token};
    request.PageSize = -1;
    auto answer = BridgeDispatcher::Query(request, operations);
    EXPECT_TRUE(answer.Success) << answer.Message.value_or("");
    return answer;
  };
  // Searches the table's JSON for either token. If neither is found the whole JSON is returned, so
  // a failed comparison prints what came back.
  auto owner = [](const Bridge::QueryResponse& answer) {
    const std::string rows = Platform::ToJsonText(answer.Tables.at(0));
    for (const char* login : {"login-alice", "login-bob"})
      if (rows.find(login) != std::string::npos) return std::string(login);
    return rows;
  };

  // The first query has no Id, so it runs the operation and receives the Id that both logins send
  // from here on.
  const auto first = query("login-alice", std::nullopt);
  const std::string id = *first.Id;
  EXPECT_EQ(owner(query("login-alice", id)), "login-alice");
  EXPECT_EQ(runs["login-alice"], 1);
  // The other login's request with that Id runs the operation for itself.
  EXPECT_EQ(owner(query("login-bob", id)), "login-bob");
  EXPECT_EQ(runs["login-bob"], 1);
  // Both logins now have a stored result under the same Id. Each gets its own back without a new
  // run, so the second result did not push out the first.
  EXPECT_EQ(owner(query("login-bob", id)), "login-bob");
  EXPECT_EQ(owner(query("login-alice", id)), "login-alice");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"login-alice", 1}, {"login-bob", 1}}));
}

}  // namespace
