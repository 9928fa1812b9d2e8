// The test bridge's MySQL side against a real MariaDB server holding the
// sample: the connect (login token, the decrypted password, loopback only),
// every query node of the tree answering the sample's objects by exact name
// (the quote-and-backtick names too) with typed columns, the same answers
// over HTTP as in process, and a later page served from the cached result.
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
#include "model/bridge/DataQueryRequest.h"
#include "model/bridge/InvokeResponse.h"
#include "model/bridge/QueryResponse.h"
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


std::string TextOf(const Platform::Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string TablesText(const Bridge::QueryResponse& answer) {
  std::string text;
  for (const auto& table : answer.Tables) text += Platform::ToJsonText(table) + "\n";
  return text;
}

class MySqlBridgeTest : public QuarnTest::ServerSuite<QuarnTest::MariaDbServer> {
 protected:
  static void SetUpTestSuite() {
    ServerSuite::SetUpTestSuite();
    try {
      if (HasServer()) MySqlSample::Load(TestServer());
    } catch (const std::exception& error) {
      sampleError_ = error.what();
    }
  }

  void SetUp() override {
    ServerSuite::SetUp();
    ASSERT_TRUE(sampleError_.empty()) << sampleError_;
    BridgeDispatcher::RegisterOperations(operations_);
    backend_.Register(operations_);
  }

  Bridge::InvokeResponse Connect(const std::string& user, const std::string& password,
                                 const std::string& host = "127.0.0.1", std::string token = "") {
    if (token.empty()) token = LoginToken;
    Bridge::MethodCallRequest request;
    request.TypeName = std::string(BridgeProtocol::MySqlConnectionType);
    request.MethodName = std::string(BridgeProtocol::ConnectMethod);
    request.Parameters = Values{host, TestServer().Port(), user, "",
                                Toolkit::CryptoHelpers::EncryptWithKey(password, token), token};
    return BridgeDispatcher::Invoke(request, operations_);
  }
  std::string AdminToken() {
    auto answer = Connect(MySqlSample::AdminUser, MySqlSample::AdminPassword);
    if (!answer.Success || !answer.Data || answer.Data->empty())
      throw std::runtime_error("no connection: " + answer.Message.value_or(""));
    return answer.Data->front().get<std::string>();
  }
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
    std::vector<std::string> names;
    if (answer.Tables.empty()) return names;
    for (const auto& row : answer.Tables[0].Rows)
      names.push_back(row.Cells.empty() ? "" : TextOf(row.Cells[0].Value));
    return names;
  }

  static inline std::string sampleError_;
  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  const std::string LoginToken = tokens_->Issue();
  QuarnTest::MySqlBackend backend_{tokens_};
};

TEST_F(MySqlBridgeTest, ConnectChecksTheLoginTokenThePasswordAndTheHost) {
  auto good = Connect(MySqlSample::ReaderUser, MySqlSample::ReaderPassword);
  ASSERT_TRUE(good.Success) << good.Message.value_or("");
  ASSERT_TRUE(good.Data && good.Data->front().is_string());

  struct Case {
    const char* what;
    std::string password, host, token;
    const char* says;
  };
  const Case refused[] = {
      {"wrong password", "not it", "127.0.0.1", LoginToken, "Access denied"},
      {"unknown login token", MySqlSample::ReaderPassword, "127.0.0.1", "someone-elses",
       QuarnTest::LoginTokens::UnknownTokenText},
      {"host off this machine", MySqlSample::ReaderPassword, "10.1.2.3", LoginToken, "this machine only"},
  };
  for (const Case& c : refused) {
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
    Values parameters;
    std::vector<std::string> names;  // exactly these, unless `contains`
    bool contains = false;
  };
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
    Values parameters{token};
    parameters.insert(parameters.end(), c.parameters.begin(), c.parameters.end());
    auto answer = Query(Request(c.type, c.method, parameters));
    ASSERT_TRUE(answer.Success) << c.type << "." << c.method << ": " << answer.Message.value_or("");
    auto names = FirstColumn(answer);
    if (c.contains) {
      for (const auto& name : c.names)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << c.type << "." << c.method << " " << name;
      EXPECT_EQ(std::find(names.begin(), names.end(), "information_schema"), names.end());
    } else {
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
  for (const auto& column : table.Columns) kinds[*column.Name] = column.TypeName.value_or("");
  const std::map<std::string, std::string> expected = {
      {"id", "Number"},      {"name", "Text"},     {"city", "Text"},     {"born", "DateTime"},
      {"active", "Flag"},    {"balance", "Number"}, {"seen", "DateTime"}, {"photo", "Other"}};
  EXPECT_EQ(kinds, expected);
  // Grace has no city: the value is absent, not a text.
  ASSERT_EQ(table.Rows.size(), 2u);
  const auto* city = table.GetValue(table.Rows[1], "city");
  EXPECT_TRUE(!city || city->is_null());
  EXPECT_EQ(TextOf(*table.GetValue(table.Rows[0], "active")), "true");

  auto columns = Query(Request(Type::Table, T::Columns, {token, "customers", MySqlSample::Database}));
  ASSERT_TRUE(columns.Success);
  const auto& design = columns.Tables.at(0);
  auto text = [&](std::size_t row, const char* name) { return design.GetValue(design.Rows[row], name)->get<std::string>(); };
  EXPECT_EQ(text(0, "IS_PRIMARY_KEY"), MySqlProtocol::Flags::CommonTrue);
  EXPECT_EQ(text(1, "IS_PRIMARY_KEY"), MySqlProtocol::Flags::CommonFalse);
  EXPECT_EQ(text(0, "IS_IDENTITY"), MySqlProtocol::Flags::IdentityTrue);
  EXPECT_EQ(text(1, "IS_IDENTITY"), MySqlProtocol::Flags::IdentityFalse);
}

TEST_F(MySqlBridgeTest, HttpAndInProcessGiveTheSameAnswersAndLaterPagesComeFromTheCache) {
  const std::string token = AdminToken();
  QuarnTest::TestBridge bridge(operations_);
  httplib::Client client(bridge.Host(), bridge.Port());
  auto overHttp = [&](const Bridge::DataQueryRequest& request) {
    auto reply = client.Post(std::string(BridgeProtocol::QueryPath), Platform::ToJsonText(request),
                             std::string(BridgeProtocol::MediaType));
    if (!reply) throw std::runtime_error("no HTTP answer");
    return Platform::ReadRecord<Bridge::QueryResponse>(Platform::Value::parse(reply->body));
  };
  for (const auto& request : {Request(Type::Table, T::Tables, {token, MySqlSample::Database}),
                              Request(Type::Table, T::Columns, {token, MySqlSample::OddTable, MySqlSample::OddDatabase}),
                              Request(Type::Server, T::Databases, {token})}) {
    auto local = Query(request);
    auto remote = overHttp(request);
    ASSERT_TRUE(remote->Success) << remote->Message.value_or("");
    EXPECT_EQ(TablesText(*remote), TablesText(local)) << *request.MethodName;
  }

  // Page 1 of the big table, then page 2 under the same Id after the rows
  // are gone from the server: the page comes from the cached result.
  auto first = Query(Request(Type::Table, T::Rows, {token, "numbers", MySqlSample::Database}, 1000));
  ASSERT_TRUE(first.Success) << first.Message.value_or("");
  EXPECT_EQ(first.Tables.at(0).PageCount, 3);
  TestServer().Execute("CREATE TABLE shop.numbers_kept AS SELECT * FROM shop.numbers");
  TestServer().Execute("DELETE FROM shop.numbers");
  auto request = Request(Type::Table, T::Rows, {token, "numbers", MySqlSample::Database}, 1000);
  request.Id = first.Id;
  Bridge::TablePage page;
  page.Name = first.Tables.at(0).Name;
  page.PageNumber = 2;
  page.PageSize = 1000;
  request.PageRequests = std::vector<Bridge::TablePage>{page};
  auto second = overHttp(request);
  TestServer().Execute("INSERT INTO shop.numbers SELECT * FROM shop.numbers_kept");
  TestServer().Execute("DROP TABLE shop.numbers_kept");
  ASSERT_TRUE(second->Success) << second->Message.value_or("");
  ASSERT_EQ(second->Tables.at(0).Rows.size(), 1000u);
  EXPECT_EQ(TextOf(second->Tables[0].Rows[0].Cells[0].Value), "1001");
}

}  // namespace
