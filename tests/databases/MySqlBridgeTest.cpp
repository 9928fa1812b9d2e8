// The test bridge's MySQL side against a real MariaDB server holding the
// sample: the connect (login token, the decrypted password, loopback only),
// every query node of the tree answering the sample's objects by exact name
// (the quote-and-backtick names too) with typed columns, the same answers
// over HTTP as in process, a later page served from the cached result, the
// objects' scripts as the server shows them, and the command helpers' run
// of one statement or of every result set.
#include <httplib.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/mysql/MySqlBackend.h"
#include "support/MySqlSample.h"
#include "databases/catalog/CatalogTexts.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/QueryResponse.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "servers/MariaDbServer.h"
#include "servers/ServerSuite.h"
#include "toolkit/CryptoHelpers.h"

namespace {

using namespace QuarnLib;
using QuarnTest::MySqlSample;
using Values = std::vector<Platform::Value>;
namespace T = CatalogTitles;
namespace Type = MySqlProtocol::Types;
namespace Method = DictionaryProtocol::Methods;


// A string comes back without quotes; other values become their JSON text, so the number 1 gives
// "1", true gives "true" and null gives "null".
std::string TextOf(const Platform::Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Takes in the tables alone. The answer's Id and message stay out, so two runs of the same query
// can be compared for their data.
std::string TablesText(const Bridge::QueryResponse& answer) {
  std::string text;
  for (const auto& table : answer.Tables) text += Platform::ToJsonText(table) + "\n";
  return text;
}

// Runs the bridge's operations against one MariaDB server shared by the suite, while GoogleTest
// builds a new fixture, and with it a new registry, login token and backend, for each test. Tests
// usually connect first and pass the returned connection token as the first parameter of their
// queries. The server's data outlives a single test, so a test that changes it has to put it back.
class MySqlBridgeTest : public QuarnTest::ServerSuite<QuarnTest::MariaDbServer> {
 protected:
  static void SetUpTestSuite() {
    ServerSuite::SetUpTestSuite();
    try {
      // The sample is loaded once for the suite and only when there is a server to hold it, after
      // the base class has done its own setup.
      if (HasServer()) MySqlSample::Load(TestServer());
    } catch (const std::exception& error) {
      // Kept rather than thrown on, so that each test fails in SetUp with the reason the sample
      // could not be loaded.
      sampleError_ = error.what();
    }
  }

  void SetUp() override {
    ServerSuite::SetUp();
    ASSERT_TRUE(sampleError_.empty()) << sampleError_;
    // Both registrations fill the same registry, which the in-process calls and the HTTP bridge
    // then use; without them no request would find its operation.
    BridgeDispatcher::RegisterOperations(operations_);
    backend_.Register(operations_);
  }

  Bridge::InvokeResponse Connect(const std::string& user, const std::string& password,
                                 const std::string& host = "127.0.0.1", std::string token = "") {
    // An empty token stands for the fixture's own valid one, so only the test of an unknown token
    // has to pass its own.
    if (token.empty()) token = LoginToken;
    Bridge::MethodCallRequest request;
    request.TypeName = std::string(BridgeProtocol::MySqlConnectionType);
    request.MethodName = std::string(BridgeProtocol::ConnectMethod);
    // The order is positional. The password is encrypted with the same token that travels in the
    // last place, so the backend can decrypt it; changing one without the other would break the
    // connect.
    request.Parameters = Values{host, TestServer().Port(), user, "",
                                Toolkit::CryptoHelpers::EncryptWithKey(password, token), token};
    return BridgeDispatcher::Invoke(request, operations_);
  }
  std::string AdminToken() {
    auto answer = Connect(MySqlSample::AdminUser, MySqlSample::AdminPassword);
    // Throws instead of asserting, because GoogleTest's fatal assertions work only in functions
    // that return void. The exception still fails the calling test.
    if (!answer.Success || !answer.Data || answer.Data->empty())
      throw std::runtime_error("no connection: " + answer.Message.value_or(""));
    // The first data value of a successful connect is the connection token, which is not the login
    // token that was sent in.
    return answer.Data->front().get<std::string>();
  }
  // The parameters must already include the connection token where the method needs one. The page
  // size stays at -1 unless a test asks for pages, as the one on the cache does with 1000.
  static Bridge::DataQueryRequest Request(std::string_view type, std::string_view method, Values parameters,
                                          int pageSize = -1) {
    Bridge::DataQueryRequest request;
    request.TypeName = std::string(type);
    request.MethodName = std::string(method);
    request.Parameters = std::move(parameters);
    request.PageSize = pageSize;
    return request;
  }
  Bridge::QueryResponse Query(const Bridge::DataQueryRequest& request) {
    return BridgeDispatcher::Query(request, operations_);
  }
  // The first column's values of the answer's first table.
  static std::vector<std::string> FirstColumn(const Bridge::QueryResponse& answer) {
    // No table gives an empty list, while a row without cells gives an empty text, so positions
    // still match the rows. Duplicates and the server's order are kept, and the exact comparisons
    // depend on that.
    std::vector<std::string> names;
    if (answer.Tables.empty()) return names;
    for (const auto& row : answer.Tables[0].Rows)
      names.push_back(row.Cells.empty() ? "" : TextOf(row.Cells[0].Value()));
    return names;
  }

  // Static because the suite's setup runs before any fixture exists.
  static inline std::string sampleError_;
  Platform::BridgeOperationRegistry operations_;
  // Shared with the backend, so a token issued here is one the backend recognises.
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  // Members are initialised in the order they are declared: the token store must come before this
  // token and before the backend, which both use it.
  const std::string LoginToken = tokens_->Issue();
  QuarnTest::MySqlBackend backend_{tokens_};
};

TEST_F(MySqlBridgeTest, ConnectChecksTheLoginTokenThePasswordAndTheHost) {
  // The good connect comes first, showing that the user, password and host are valid, so each
  // refusal below comes from the one thing its case changes.
  auto good = Connect(MySqlSample::ReaderUser, MySqlSample::ReaderPassword);
  ASSERT_TRUE(good.Success) << good.Message.value_or("");
  ASSERT_TRUE(good.Data && good.Data->front().is_string());

  struct Case {
    const char* what;
    std::string password, host, token;
    const char* says;
  };
  // Each case spoils a single input and names a text the refusal must contain, so a connect that
  // fails for another reason does not pass.
  const Case refused[] = {
      {"wrong password", "not it", "127.0.0.1", LoginToken, "Access denied"},
      {"unknown login token", MySqlSample::ReaderPassword, "127.0.0.1", "someone-elses",
       QuarnTest::LoginTokens::UnknownTokenText},
      {"host off this machine", MySqlSample::ReaderPassword, "10.1.2.3", LoginToken, "this machine only"},
  };
  for (const Case& c : refused) {
    // The password is encrypted under the token of the case, so even the unknown token arrives
    // with a password that matches it and is refused for being unknown.
    auto answer = Connect(MySqlSample::ReaderUser, c.password, c.host, c.token);
    EXPECT_FALSE(answer.Success) << c.what;
    EXPECT_NE(answer.Message.value_or("").find(c.says), std::string::npos) << c.what << ": " << *answer.Message;
    // The password never comes back in a message.
    EXPECT_EQ(answer.Message.value_or("").find(c.password), std::string::npos) << c.what;
  }
  // A query on a token no connect handed out is refused.
  auto stray = Query(Request(Type::Server, T::Databases, {"not-a-connection"}));
  EXPECT_FALSE(stray.Success);
}

TEST_F(MySqlBridgeTest, EveryQueryNodeAnswersTheSamplesObjectsByExactName) {
  const std::string token = AdminToken();
  const std::string shop = MySqlSample::Database;
  struct Case {
    std::string_view type, method;
    // Without the connection token, which the loop puts in front. The names run from the innermost
    // object outwards, such as index, table, database.
    Values parameters;
    std::vector<std::string> names;  // exactly these, unless `contains`
    bool contains = false;
  };
  // Duplicates are meaningful. The shop's indexes come table by table: idx_city and PRIMARY of
  // customers, PRIMARY of numbers, then the foreign key and PRIMARY of orders. "SHOP" must succeed
  // with no rows, since names match by exact case.
  const Case cases[] = {
      {Type::User, Method::Users, {}, {"admin", "reader", "root"}, true},
      {Type::Server, T::Databases, {}, {"mysql", "odd`'db", "shop"}, true},
      {Type::Table, T::Tables, {shop}, {"customers", "numbers", "orders"}},
      {Type::Table, T::Tables, {"SHOP"}, {}},
      {Type::Table, T::Tables, {MySqlSample::OddDatabase}, {MySqlSample::OddTable}},
      {Type::View, T::Views, {shop}, {"v_big_orders"}},
      {Type::Procedure, T::Procedures, {shop}, {"add_order"}},
      {Type::Function, T::Functions, {shop}, {"order_total"}},
      {Type::Server, T::Indexes, {shop}, {"idx_city", "PRIMARY", "PRIMARY", "fk_orders_customer", "PRIMARY"}},
      {Type::Server, T::Triggers, {shop}, {"orders_bi"}},
      {Type::Table, T::Columns, {"customers", shop},
       {"id", "name", "city", "born", "active", "balance", "seen", "photo"}},
      {Type::Table, T::Columns, {"", ""}, {}},
      {Type::Table, T::Indexes, {"orders", shop}, {"fk_orders_customer", "PRIMARY"}},
      {Type::Table, T::Constraints, {"orders", shop}, {"fk_orders_customer", "PRIMARY"}},
      {Type::Table, T::Triggers, {"orders", shop}, {"orders_bi"}},
      {Type::Server, Method::IndexColumns, {"idx_city", "customers", shop}, {"city"}},
      {Type::Table, Method::IndexColumns, {"PRIMARY", "orders", shop}, {"id"}},
      {Type::Table, Method::ConstraintColumns, {"fk_orders_customer", "orders", shop}, {"customer_id"}},
      {Type::View, T::Columns, {"v_big_orders", shop}, {"id", "amount"}},
      {Type::Procedure, T::Parameters, {"add_order", shop}, {"p_customer", "p_id"}},
      {Type::Function, T::Parameters, {"order_total", shop}, {"p_customer"}},
      {Type::Table, T::Columns, {MySqlSample::OddTable, MySqlSample::OddDatabase}, {"a`b", "note"}},
      {Type::Table, T::Rows, {MySqlSample::OddTable, MySqlSample::OddDatabase}, {"1"}},
  };
  for (const Case& c : cases) {
    // The token is the first parameter of every query, followed by the names in the order of the
    // case.
    Values parameters{token};
    parameters.insert(parameters.end(), c.parameters.begin(), c.parameters.end());
    auto answer = Query(Request(c.type, c.method, parameters));
    ASSERT_TRUE(answer.Success) << c.type << "." << c.method << ": " << answer.Message.value_or("");
    auto names = FirstColumn(answer);
    // Users and databases belong to the whole server, which may hold more than the sample, so
    // these cases check only that the expected names are present.
    if (c.contains) {
      for (const auto& name : c.names)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << c.type << "." << c.method << " " << name;
      // The information_schema must stay hidden, although the mysql database is expected in the
      // same list.
      EXPECT_EQ(std::find(names.begin(), names.end(), "information_schema"), names.end());
    } else {
      // Compares order as well as names, so a changed sort in a query fails here even when it
      // returns the right objects.
      EXPECT_EQ(names, c.names) << c.type << "." << c.method;
    }
  }
}

TEST_F(MySqlBridgeTest, ColumnsAreTypedAndFlagsWrittenAsTheFlagTexts) {
  const std::string token = AdminToken();
  auto rows = Query(Request(Type::Table, T::Rows, {token, "customers", MySqlSample::Database}));
  ASSERT_TRUE(rows.Success) << rows.Message.value_or("");
  const auto& table = rows.Tables.at(0);
  std::map<std::string, std::string> kinds;
  // A column without a type name is recorded as empty text, which matches none of the expected
  // kinds and so fails the comparison.
  for (const auto& column : table.Columns) kinds[*column.Name] = column.TypeName.value_or("");
  const std::map<std::string, std::string> expected = {
      {"id", "Number"},      {"name", "Text"},     {"city", "Text"},     {"born", "Date"},
      {"active", "Flag"},    {"balance", "Number"}, {"seen", "DateTime"}, {"photo", "Other"}};
  // Whole maps are compared, so a missing or an extra column fails as well as a wrong kind.
  EXPECT_EQ(kinds, expected);
  // Grace has no city: the value is absent, not a text.
  ASSERT_EQ(table.Rows.size(), 2u);
  // An absent value and a JSON null both count as no value; a text, even an empty one, would fail.
  const auto city = table.GetValue(table.Rows[1], "city");
  EXPECT_TRUE(!city || city->is_null());
  EXPECT_EQ(TextOf(*table.GetValue(table.Rows[0], "active")), "true");

  auto columns = Query(Request(Type::Table, T::Columns, {token, "customers", MySqlSample::Database}));
  ASSERT_TRUE(columns.Success);
  const auto& design = columns.Tables.at(0);
  // Reads a design cell as a string and throws if it holds another JSON type, so the flags have to
  // arrive as texts and not as booleans.
  auto text = [&](std::size_t row, const char* name) { return design.GetValue(design.Rows[row], name)->get<std::string>(); };
  // Row 0 describes id and row 1 describes name, following the table's column order. The key and
  // identity flags are compared with separate pairs of constants, so one pair cannot stand in for
  // the other.
  EXPECT_EQ(text(0, "IS_PRIMARY_KEY"), MySqlProtocol::Flags::CommonTrue);
  EXPECT_EQ(text(1, "IS_PRIMARY_KEY"), MySqlProtocol::Flags::CommonFalse);
  EXPECT_EQ(text(0, "IS_IDENTITY"), MySqlProtocol::Flags::IdentityTrue);
  EXPECT_EQ(text(1, "IS_IDENTITY"), MySqlProtocol::Flags::IdentityFalse);
}

TEST_F(MySqlBridgeTest, HttpAndInProcessGiveTheSameAnswersAndLaterPagesComeFromTheCache) {
  const std::string token = AdminToken();
  // Serves the fixture's own registry, so a request over HTTP reaches the same backend, connection
  // tokens and cached results as one made in process.
  QuarnTest::TestBridge bridge(operations_);
  httplib::Client client(bridge.Host(), bridge.Port());
  auto overHttp = [&](const Bridge::DataQueryRequest& request) {
    auto reply = client.Post(std::string(BridgeProtocol::QueryPath), Platform::ToJsonText(request),
                             std::string(BridgeProtocol::MediaType));
    // A missing reply means the transport failed. It throws, as the lambda has to return a
    // response and cannot use a fatal assertion.
    if (!reply) throw std::runtime_error("no HTTP answer");
    return Platform::ReadRecord<Bridge::QueryResponse>(Platform::Value::parse(reply->body));
  };
  for (const auto& request : {Request(Type::Table, T::Tables, {token, MySqlSample::Database}),
                              Request(Type::Table, T::Columns, {token, MySqlSample::OddTable, MySqlSample::OddDatabase}),
                              Request(Type::Server, T::Databases, {token})}) {
    // The same request object goes both ways, so a difference can come only from the HTTP path and
    // its trip through JSON. The odd database is included because its quotes and backticks must
    // survive that trip.
    auto local = Query(request);
    auto remote = overHttp(request);
    ASSERT_TRUE(remote->Success) << remote->Message.value_or("");
    EXPECT_EQ(TablesText(*remote), TablesText(local)) << *request.MethodName;
  }

  // Page 1 of the big table, then page 2 under the same Id after the rows
  // are gone from the server: the page comes from the cached result.
  auto first = Query(Request(Type::Table, T::Rows, {token, "numbers", MySqlSample::Database}, 1000));
  ASSERT_TRUE(first.Success) << first.Message.value_or("");
  // The sample's 2500 rows at 1000 a page make two full pages and one of 500.
  EXPECT_EQ(first.Tables.at(0).PageCount, 3);
  // Copies the rows before deleting them, so that they can be put back. With the table empty, a
  // page read afresh from the server would have no rows.
  TestServer().Execute("CREATE TABLE shop.numbers_kept AS SELECT * FROM shop.numbers");
  TestServer().Execute("DELETE FROM shop.numbers");
  auto request = Request(Type::Table, T::Rows, {token, "numbers", MySqlSample::Database}, 1000);
  // The Id links this request to the result of the first one; the parameters are the same and only
  // the page differs.
  request.Id = first.Id;
  Bridge::TablePage page;
  // The page request names its table as the first answer did, since one answer can hold several
  // tables.
  page.Name = first.Tables.at(0).Name;
  page.PageNumber = 2;
  page.PageSize = 1000;
  request.PageRequests = std::vector<Bridge::TablePage>{page};
  auto second = overHttp(request);
  // Puts the rows back before any check of the answer, because a failed ASSERT leaves the test at
  // once and other tests count on these 2500 rows.
  TestServer().Execute("INSERT INTO shop.numbers SELECT * FROM shop.numbers_kept");
  TestServer().Execute("DROP TABLE shop.numbers_kept");
  ASSERT_TRUE(second->Success) << second->Message.value_or("");
  ASSERT_EQ(second->Tables.at(0).Rows.size(), 1000u);
  // Page 2 starts after the first 1000 rows, so its first number is 1001. Page 1 sent again would
  // show 1.
  EXPECT_EQ(TextOf(second->Tables[0].Rows[0].Cells[0].Value()), "1001");
}

}  // namespace

namespace {

// Objects of every scripted kind in a database named with a quote and a
// backtick, each named with both too; created once.
constexpr const char* ScriptDatabase = "sc`'ripts";
void CreateOddObjects(const QuarnTest::MariaDbServer& server) {
  // The server outlives a single test, so the objects may already exist. The database is the first
  // thing created, and its presence stands for the rest. In the SQL literal the quote is escaped
  // with a backslash, while the backtick needs nothing.
  if (!server.Query("SHOW DATABASES LIKE 'sc`\\'ripts'").empty()) return;
  // Inside backticks a backtick is doubled and a quote stands as it is, so `sc``'ripts` names the
  // database held in ScriptDatabase. The order matters: the database comes first, and the table
  // comes before the view and the trigger that refer to it.
  for (const char* sql : {
           "CREATE DATABASE `sc``'ripts`",
           "CREATE TABLE `sc``'ripts`.`t'``x` (`k``ey` INT PRIMARY KEY, note VARCHAR(10) DEFAULT 'it''s')",
           "CREATE VIEW `sc``'ripts`.`v'``x` AS SELECT `k``ey` FROM `sc``'ripts`.`t'``x`",
           "CREATE PROCEDURE `sc``'ripts`.`p'``x`(IN a INT) SELECT a, 'it''s'",
           "CREATE FUNCTION `sc``'ripts`.`f'``x`(a INT) RETURNS INT DETERMINISTIC RETURN a + 1",
           "CREATE TRIGGER `sc``'ripts`.`g'``x` BEFORE INSERT ON `sc``'ripts`.`t'``x` FOR EACH ROW SET NEW.note = "
           "'x`y'",
       })
    server.Execute(sql);
}

}  // namespace

TEST_F(MySqlBridgeTest, ScriptsAreTheServersOwnShowCreateTextOfTheExactObject) {
  // Must run before the cases below, which ask for these objects by name.
  CreateOddObjects(TestServer());
  const std::string token = AdminToken();
  namespace Command = DictionaryProtocol::Commands;
  struct Case {
    std::string_view command;
    std::string object, database;
    std::string show;  // the statement the expected text comes from
    // Where SHOW CREATE puts the script, counted from 0. For tables and views it follows the name;
    // for procedures, functions and triggers the sql_mode column comes between, which makes it 2.
    std::size_t column;
  };
  // The object and database are given as plain names, as the bridge receives them, while the SHOW
  // text holds them quoted by hand. The bridge therefore has to do its own quoting, and a mistake
  // there shows up against the server's answer.
  const Case cases[] = {
      {Command::Table, "customers", "shop", "SHOW CREATE TABLE shop.customers", 1},
      {Command::View, "v_big_orders", "shop", "SHOW CREATE VIEW shop.v_big_orders", 1},
      {Command::Procedure, "add_order", "shop", "SHOW CREATE PROCEDURE shop.add_order", 2},
      {Command::Function, "order_total", "shop", "SHOW CREATE FUNCTION shop.order_total", 2},
      {Command::Trigger, "orders_bi", "shop", "SHOW CREATE TRIGGER shop.orders_bi", 2},
      {Command::Table, "t'`x", ScriptDatabase, "SHOW CREATE TABLE `sc``'ripts`.`t'``x`", 1},
      {Command::View, "v'`x", ScriptDatabase, "SHOW CREATE VIEW `sc``'ripts`.`v'``x`", 1},
      {Command::Procedure, "p'`x", ScriptDatabase, "SHOW CREATE PROCEDURE `sc``'ripts`.`p'``x`", 2},
      {Command::Function, "f'`x", ScriptDatabase, "SHOW CREATE FUNCTION `sc``'ripts`.`f'``x`", 2},
      {Command::Trigger, "g'`x", ScriptDatabase, "SHOW CREATE TRIGGER `sc``'ripts`.`g'``x`", 2},
      {Command::Table, MySqlSample::OddTable, MySqlSample::OddDatabase,
       "SHOW CREATE TABLE `odd``'db`.`it's ``odd```", 1},
  };
  for (const Case& c : cases) {
    // The backend receives the command text last, after the object and its database, and that text
    // decides which kind of object is scripted.
    auto answer = Query(Request(Type::Server, BridgeProtocol::NodeScriptMethod,
                                {token, c.object, c.database, std::string(c.command)}));
    ASSERT_TRUE(answer.Success) << c.show << ": " << answer.Message.value_or("");
    ASSERT_EQ(answer.Tables.size(), 1u);
    const auto& table = answer.Tables[0];
    ASSERT_EQ(table.Columns.size(), 1u);
    // The single column is named by prefix, separator and command text, so a reader can tell the
    // kind of script from the answer alone.
    EXPECT_EQ(table.Columns[0].Name, std::string(MySqlProtocol::ScriptPrefix) +
                                         std::string(MySqlProtocol::ScriptSeparator) + std::string(c.command));
    ASSERT_EQ(table.Rows.size(), 1u) << c.show;
    // Asked of the server directly, past the bridge, so the expected text is the server's own and
    // need not be kept in the test.
    const auto expected = TestServer().Query(c.show).at(0).at(c.column);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(TextOf(table.Rows[0].Cells.at(0).Value()), *expected) << c.show;
  }

  // Exact names only: another case, a view asked as a table, a table of
  // another database, an unknown command text and a name that would end
  // its quotes all fail with a message.
  struct Refused {
    std::string_view command;
    std::string object, database;
  };
  // Each object exists in some form, but not as asked: order_total is a function, not a procedure,
  // and customers is not in the odd database. A lookup that fell back to a near match would
  // succeed here and fail the test.
  const Refused refused[] = {
      {Command::Table, "CUSTOMERS", "shop"},
      {Command::Table, "v_big_orders", "shop"},
      {Command::Table, "customers", MySqlSample::OddDatabase},
      {Command::Procedure, "order_total", "shop"},
      {"IndexScript", "idx_city", "shop"},
      {Command::Table, "customers` ; DROP TABLE shop.numbers; -- ", "shop"},
  };
  for (const Refused& r : refused) {
    auto answer = Query(Request(Type::Server, BridgeProtocol::NodeScriptMethod,
                                {token, r.object, r.database, std::string(r.command)}));
    EXPECT_FALSE(answer.Success) << r.command << " " << r.object;
    EXPECT_FALSE(answer.Message.value_or("").empty()) << r.command << " " << r.object;
  }
  // All 2500 rows are still there, so the DROP TABLE inside the last name was never run as a
  // statement.
  EXPECT_EQ(TestServer().Query("SELECT COUNT(*) FROM shop.numbers").at(0).at(0), "2500");
}

TEST_F(MySqlBridgeTest, RunTakesOneStatementAsANonQueryAndEveryResultSetAsAQuery) {
  const std::string token = AdminToken();
  // The flag chooses the mode: the true text runs one statement as a non-query, the false text
  // runs a query that may give several result sets. The database is the one selected for the run,
  // which lets the statements leave their tables unqualified.
  auto run = [&](const std::string& text, std::string_view flag, const std::string& database) {
    return Query(Request(Type::Query, BridgeProtocol::RunMethod, {token, text, std::string(flag), database}));
  };
  // A non-query in the selected database: its count of the rows it
  // matched, also those it left as they were.
  auto update = run("UPDATE numbers SET label = label WHERE n <= 3", BridgeProtocol::TrueText, "shop");
  ASSERT_TRUE(update.Success) << update.Message.value_or("");
  // A non-query gives its count as the message text. The numbers 1, 2 and 3 match, so it is 3
  // although no label changes.
  EXPECT_EQ(update.Message.value_or(""), "3");
  update = run("UPDATE orders SET amount = amount + 0.01 WHERE id IN (100, 101)", BridgeProtocol::TrueText, "shop");
  ASSERT_TRUE(update.Success) << update.Message.value_or("");
  EXPECT_EQ(update.Message.value_or(""), "2");
  // Takes the 0.01 off again, so that the amounts are as the sample set them for whichever test
  // runs next.
  run("UPDATE orders SET amount = amount - 0.01 WHERE id IN (100, 101)", BridgeProtocol::TrueText, "shop");

  // Two statements as a non-query: refused, and the second never ran.
  auto two = run("UPDATE numbers SET label = 'one' WHERE n = 1; DELETE FROM numbers", BridgeProtocol::TrueText,
                 "shop");
  EXPECT_FALSE(two.Success);
  EXPECT_NE(two.Message.value_or("").find("syntax"), std::string::npos) << two.Message.value_or("");
  // The label is still "row 1", so the first statement had no effect either: the text was refused
  // as a whole and not run up to the semicolon.
  EXPECT_EQ(TestServer().Query("SELECT COUNT(*), MIN(label) FROM shop.numbers WHERE n = 1").at(0),
            (QuarnTest::QueryRow{"1", "row 1"}));

  // A query text of two result sets: two tables, in order.
  auto sets = run("SELECT n FROM numbers WHERE n <= 2 ORDER BY n; SELECT name FROM customers ORDER BY id",
                  BridgeProtocol::FalseText, "shop");
  ASSERT_TRUE(sets.Success) << sets.Message.value_or("");
  // The number of tables is checked before the second one is indexed. The tables follow the
  // statements, so the numbers come first and the customers second.
  ASSERT_EQ(sets.Tables.size(), 2u);
  EXPECT_EQ(FirstColumn(sets), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TextOf(sets.Tables[1].Rows.at(1).Cells.at(0).Value()), "Grace");

  // The server's message for a syntax error; no database selected for the empty text.
  auto wrong = run("SELEC 1", BridgeProtocol::FalseText, "shop");
  EXPECT_FALSE(wrong.Success);
  EXPECT_NE(wrong.Message.value_or("").find("You have an error in your SQL syntax"), std::string::npos)
      << wrong.Message.value_or("");
  // With no database selected, the table has to carry its own, here shop.customers, for the server
  // to find it.
  auto qualified = run("SELECT COUNT(*) FROM shop.customers", BridgeProtocol::FalseText, "");
  ASSERT_TRUE(qualified.Success) << qualified.Message.value_or("");
  EXPECT_EQ(FirstColumn(qualified), std::vector<std::string>{"2"});
  // The connection stays usable after a failure.
  EXPECT_TRUE(run("SELECT 1", BridgeProtocol::FalseText, "shop").Success);
}
