// The test bridge's PostgreSQL side against a throwaway server holding the
// sample database, through the in-process dispatcher and over HTTP with the
// same answers: login, connect, every query node of the tree, node scripts,
// statements, and typed, paged and filtered results.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "databases/catalog/CatalogRows.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "records/bridge/ResultTable.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "platform/ValueConvert.h"
#include "servers/ServerSuite.h"
#include "support/BridgeRoads.h"
#include "support/PostgreSqlSample.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnTest;
using Platform::Value;
namespace Protocol = QuarnLib::BridgeProtocol;
namespace Pg = QuarnLib::PostgreSqlProtocol;
namespace N = QuarnLib::PostgreSqlNodes;
using Sample = PostgreSqlSampleServer;

namespace {

// Reads one column as texts in row order, so a test can compare a whole column with a plain list.
// A null cell, or one GetValue has nothing for, becomes "<null>". A string is taken without
// quotes, and other values as their JSON text, so a numeric 5 reads "5".
std::vector<std::string> Column(const QuarnLib::Bridge::ResultTable& table, const std::string& name) {
  std::vector<std::string> values;
  for (const auto& row : table.Rows) {
    const auto value = table.GetValue(row, name);
    if (!value || value->is_null()) values.push_back("<null>");
    else values.push_back(value->is_string() ? value->get<std::string>() : value->dump());
  }
  return values;
}

// An answer without a message reads as the empty text, so searching it for an expected phrase
// fails the check instead of reading an empty optional.
std::string Messages(const QuarnLib::Bridge::ResponseEnvelope& answer) { return answer.Message.value_or(""); }

// Each test runs once for each Road, and every call to the bridge goes through roads_, so one set
// of expectations holds both roads to the same answers.
class PostgreSqlBridgeTest : public ServerSuite<Sample>, public testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ServerSuite<Sample>::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the roads are built. GoogleTest then skips the test body, which would otherwise
    // use a null roads_.
    if (HasFatalFailure()) return;
    roads_ = std::make_unique<BridgeRoads>(GetParam(), peer_.Operations());
  }

  // Sends the bridge password as Base64 text and returns the first data value, the login token. A
  // refused login is recorded as a failure and gives "". EXPECT is used because ASSERT can't stand
  // in a function that returns a value.
  std::string Login() {
    auto answer = roads_->Invoke(std::string(Protocol::BridgeSessionType), std::string(Protocol::LoginMethod),
                                 {PostgreSqlPeer::BridgeUser,
                                  QuarnLib::Toolkit::TextHelpers::ToBase64Text(PostgreSqlPeer::BridgePassword)});
    EXPECT_TRUE(answer.Success) << Messages(answer);
    return answer.Data && !answer.Data->empty() ? Platform::ToText(answer.Data->front()) : "";
  }

  // Logs in afresh on each call and returns the raw answer, so that tests can also look at
  // refusals. The login token serves twice: as the key that encrypts the server password, and as
  // the last argument, which names the login. The two must be the same token.
  QuarnLib::Bridge::InvokeResponse ConnectAnswer(const std::string& password, const std::string& host = "127.0.0.1") {
    auto login = Login();
    return roads_->Invoke(std::string(Protocol::PostgreSqlConnectionType), std::string(Protocol::ConnectMethod),
                          {host, TestServer().Port(), Sample::Role, Sample::Database,
                           QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey(password, login), login});
  }

  // Returns the connection token, which the later queries take as their first value. It is not the
  // login token, which is used up to here only inside ConnectAnswer.
  std::string Connect() {
    auto answer = ConnectAnswer(Sample::Password);
    EXPECT_TRUE(answer.Success) << Messages(answer);
    return answer.Data && !answer.Data->empty() ? Platform::ToText(answer.Data->front()) : "";
  }

  // Finds the node's type and method in the command table and runs them over a new connection.
  // Callers leave the token out: {"shop", "sales"} is sent as token, "shop", "sales".
  QuarnLib::Bridge::QueryResponse Node(std::string_view node, std::vector<Value> values) {
    const auto& row = PostgreSqlCommandOf(node);
    values.insert(values.begin(), Connect());
    return roads_->Query(std::string(row.TypeName), std::string(row.QueryMethod), std::move(values));
  }

  // The function list's identity of sales.customer_total.
  std::string FunctionOid() {
    // The oid is given out by the server, so it is looked up by the function's position in the
    // name column and read at the same position in the identity column. If the name is not found,
    // the position equals the row count and at() throws, which fails the test.
    auto functions = Node(N::PostgreSqlFunctionListNode, {"shop", "sales"});
    const auto& table = functions.Tables.at(0);
    auto names = Column(table, std::string(Pg::Columns::Function));
    auto position = std::find(names.begin(), names.end(), "customer_total") - names.begin();
    return Column(table, std::string(Pg::Columns::FunctionIdentity)).at(static_cast<std::size_t>(position));
  }

  PostgreSqlPeer peer_;
  // Built from the operations of peer_, and declared after it so that it is destroyed first.
  std::unique_ptr<BridgeRoads> roads_;
};

TEST_P(PostgreSqlBridgeTest, LoginAnswersALongRandomToken) {
  auto first = Login();
  auto second = Login();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_NE(first, second);
  // Finding no character outside this set means the token consists of letters, digits, "-" and "_"
  // alone.
  EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
}

TEST_P(PostgreSqlBridgeTest, ConnectChecksTheServersPasswordTheLoginTokenAndTheHost) {
  EXPECT_FALSE(Connect().empty());

  // The password is encrypted with a valid login token, so the refusal can only come from the
  // database server's own check, whose wording is looked for.
  auto wrong = ConnectAnswer("not the password");
  EXPECT_FALSE(wrong.Success);
  EXPECT_NE(Messages(wrong).find("password authentication failed"), std::string::npos) << Messages(wrong);

  // The password is right here, so the host alone is the reason for the refusal. The address
  // belongs to a range reserved for documentation.
  auto remote = ConnectAnswer(Sample::Password, "192.0.2.1");
  EXPECT_FALSE(remote.Success);
  EXPECT_NE(Messages(remote).find(PostgreSqlSessions::NotLoopbackText), std::string::npos) << Messages(remote);

  // Calls the bridge directly because ConnectAnswer would log in first. The made-up token is both
  // key and argument, so the two agree and the only thing wrong is that no login gave it out.
  auto unknown = roads_->Invoke(std::string(Protocol::PostgreSqlConnectionType), std::string(Protocol::ConnectMethod),
                                {"127.0.0.1", TestServer().Port(), Sample::Role, Sample::Database,
                                 QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey(Sample::Password, "made-up-token"),
                                 "made-up-token"});
  EXPECT_FALSE(unknown.Success);
  EXPECT_NE(Messages(unknown).find(LoginTokens::UnknownTokenText), std::string::npos) << Messages(unknown);
}

// What each query node answers for the sample: the values after the
// connection token ("<oid>" stands for the oid of sales.customer_total), the
// column read and the names expected in order.
struct NodeCase {
  std::string_view Node;
  std::vector<std::string> Values;
  std::string_view Column;
  // Compared as a list, so a missing, additional or reordered name fails the case.
  std::vector<std::string> Names;
};

// The values follow each node's own order: most table-level nodes take the table and then the
// schema, while the index column and constraint column nodes end with the table instead. Columns
// are expected in table order, not by name, and an index on an expression shows the expression, as
// in "lower(name)".
const std::vector<NodeCase> NodeCases = {
    {N::PostgreSqlDatabaseListNode, {}, Pg::Columns::Database, {"postgres", "shop"}},
    {N::PostgreSqlSchemaListNode, {"shop"}, Pg::Columns::Schema, {"hr", "public", "sales"}},
    {N::PostgreSqlDomainListNode, {"shop", "hr"}, Pg::Columns::Domain, {"positive_amount"}},
    {N::PostgreSqlDomainConstraintListNode, {"shop", "positive_amount", "hr"}, Pg::Columns::Constraint,
     {"positive_amount_check"}},
    {N::PostgreSqlFunctionListNode, {"shop", "sales"}, Pg::Columns::Function, {"customer_total", "log_order"}},
    {N::PostgreSqlFunctionParameterListNode, {"shop", "<oid>", "sales"}, Pg::Columns::Parameter,
     {"customer", "total", "order_count"}},
    {N::PostgreSqlSchemaObjectListNode, {"shop", "sales"}, Pg::Columns::SchemaObject,
     {"address", "city_counts", "invoice_numbers", "order_log_id_seq"}},
    {N::PostgreSqlTableListNode, {"shop", "sales"}, Pg::Columns::TableName, {"customers", "order_log", "orders"}},
    {N::PostgreSqlSchemaTriggerListNode, {"shop", "sales"}, Pg::Columns::Trigger, {"orders_audit"}},
    {N::PostgreSqlViewListNode, {"shop", "sales"}, Pg::Columns::TableName, {"customer_totals"}},
    {N::PostgreSqlViewColumnListNode, {"shop", "customer_totals", "sales"}, Pg::Columns::ColumnName,
     {"id", "name", "total"}},
    {N::PostgreSqlSchemaIndexListNode, {"shop", "sales"}, Pg::Columns::Index,
     {"customers_email_key", "customers_lower_name", "customers_pkey", "order_log_pkey", "orders_customer_placed",
      "orders_pkey"}},
    {N::PostgreSqlSchemaIndexColumnListNode, {"shop", "customers_lower_name", "customers"}, Pg::Columns::ColumnName,
     {"lower(name)"}},
    {N::PostgreSqlTableColumnListNode, {"shop", "orders", "sales"}, Pg::Columns::ColumnName,
     {"id", "customer_id", "Amount", "placed", "paid", "note"}},
    {N::PostgreSqlTableIndexListNode, {"shop", "orders", "sales"}, Pg::Columns::Index,
     {"orders_customer_placed", "orders_pkey"}},
    {N::PostgreSqlTableIndexColumnListNode, {"shop", "orders_customer_placed", "orders"}, Pg::Columns::ColumnName,
     {"customer_id", "placed"}},
    {N::PostgreSqlTableConstraintListNode, {"shop", "orders", "sales"}, Pg::Columns::Constraint,
     {"orders_customer_fkey", "orders_note_short", "orders_pkey"}},
    {N::PostgreSqlConstraintColumnListNode, {"shop", "orders_customer_fkey", "orders"}, Pg::Columns::ColumnName,
     {"customer_id"}},
    {N::PostgreSqlTableTriggerListNode, {"shop", "orders", "sales"}, Pg::Columns::Trigger, {"orders_audit"}},
    {N::PostgreSqlTableRuleListNode, {"shop", "order_log", "sales"}, Pg::Columns::Rule, {"order_log_append_only"}},
    {N::PostgreSqlTableRowsNode, {"shop", "customers", "sales"}, "name", {"Ada", "Alan", "Grace", "Edsger"}},
};

TEST_P(PostgreSqlBridgeTest, EveryQueryNodeAnswersTheSamplesObjects) {
  // Collects the nodes tried, each counted once however many cases it has, for the count at the
  // end.
  std::set<std::string_view> covered;
  for (const auto& c : NodeCases) {
    SCOPED_TRACE(std::string(c.Node));
    covered.insert(c.Node);
    std::vector<Value> values;
    // The placeholder is replaced only now, since the lookup needs a running server and a
    // connection of its own.
    for (const auto& value : c.Values) values.push_back(value == "<oid>" ? FunctionOid() : value);
    auto answer = Node(c.Node, values);
    ASSERT_TRUE(answer.Success) << Messages(answer);
    ASSERT_EQ(answer.Tables.size(), 1u);
    EXPECT_EQ(Column(answer.Tables[0], std::string(c.Column)), c.Names);
  }
  // The users: every role, the sample's login among them.
  auto users = Node(N::PostgreSqlUserListNode, {});
  ASSERT_TRUE(users.Success) << Messages(users);
  auto names = Column(users.Tables.at(0), std::string(Pg::Columns::User));
  // Only membership is checked, because a server also has roles that are not the sample's.
  EXPECT_NE(std::find(names.begin(), names.end(), Sample::Role), names.end());
  // The 21 cases and this node make 22, and the table-data node makes 23. A node added to the
  // command table without a case here therefore breaks the count.
  covered.insert(N::PostgreSqlUserListNode);
  // The table-data node pages the rows node's query.
  EXPECT_EQ(covered.size() + 1, QuarnLib::PostgreSqlCommandTable().size());
}

TEST_P(PostgreSqlBridgeTest, RowsAreTypedAndPagedFilteredAndSortedInMemory) {
  const auto& rows = PostgreSqlCommandOf(N::PostgreSqlTableRowsNode);
  QuarnLib::Bridge::DataQueryRequest request;
  // The road is part of the Id, so the runs over the two roads never ask for a kept result under
  // the same Id.
  request.Id = "orders-of-this-test-" + ::testing::PrintToString(GetParam());
  request.TypeName = std::string(rows.TypeName);
  request.MethodName = std::string(rows.QueryMethod);
  // Connects once and keeps the token for the next page too: kept rows are served only to the
  // token that asked for them.
  request.Parameters = std::vector<Value>{Connect(), "shop", "orders", "sales"};
  QuarnLib::Bridge::TablePage page;
  page.Name = "Table";
  page.PageNumber = 2;
  page.PageSize = 50;
  QuarnLib::FilterCondition over;
  over.ColumnName = "Amount";
  over.Operator = "Greater";
  // Sent as text but compared as a number. Compared as text, "2.00" would also come after "1000"
  // and the page count would be wrong.
  over.Value = "1000";
  page.Filters.push_back(over);
  QuarnLib::Bridge::SortCondition descending;
  descending.ColumnName = "Amount";
  // False sorts downwards: ids 3000 to 2951 fill the first page, so the second begins with 2950.
  descending.DirectionFlag = false;
  page.Sorts.push_back(descending);
  request.PageRequests = std::vector<QuarnLib::Bridge::TablePage>{page};

  auto answer = roads_->Query(request);
  ASSERT_TRUE(answer.Success) << Messages(answer);
  const auto& table = answer.Tables.at(0);
  // 1000 orders above 1000.00 (2001..3000), 50 a page, the second page.
  EXPECT_EQ(table.PageCount, 20);
  // Stops the test here if the page is short, as front() below must not be called on an empty
  // list.
  ASSERT_EQ(table.Rows.size(), 50u);
  // The numeric as the server wrote it, with its scale; filtered and sorted as a number.
  EXPECT_EQ(Column(table, "Amount").front(), "1475.00");
  EXPECT_EQ(Column(table, "id").front(), "2950");
  std::map<std::string, std::string> kinds;
  for (const auto& column : table.Columns) kinds[*column.Name] = column.TypeName.value_or("");
  EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"id", "Number"}, {"customer_id", "Number"},
                                                       {"Amount", "Number"}, {"placed", "Date"},
                                                       {"paid", "Flag"}, {"note", "Text"}}));
  EXPECT_EQ(Column(table, "placed").front(), "2024-01-31T00:00:00");
  EXPECT_EQ(Column(table, "note").front(), "order 2950");
  // The second row is id 2949, whose note is NULL in the sample. It has to arrive as null and not
  // as an empty text.
  EXPECT_EQ(Column(table, "note").at(1), "<null>");

  // The next page comes from the kept result, without running the query: a
  // row changed meanwhile shows as it was read.
  const std::string row = "FROM sales.orders WHERE id = 2900";
  // Row 2900 is the first of page three, since two pages of 50 down from 3000 end at 2901. Its
  // note is read before the change and stays optional, so that NULL can be told from a text.
  const auto note = TestServer().QueryIn(Sample::Database, "SELECT note " + row).at(0).at(0);
  TestServer().ExecuteIn(Sample::Database, "UPDATE sales.orders SET note = 'changed' WHERE id = 2900");
  page.PageNumber = 3;
  request.PageRequests = std::vector<QuarnLib::Bridge::TablePage>{page};
  auto next = roads_->Query(request);
  ASSERT_TRUE(next.Success) << Messages(next);
  EXPECT_EQ(Column(next.Tables.at(0), "id").front(), "2900");
  // A query run again would show 'changed' here.
  EXPECT_EQ(Column(next.Tables.at(0), "note").front(), note.value_or("<null>"));
  // Another token with that Id is not served the kept rows: its request
  // runs, and fails for a token that is not known.
  request.Parameters = std::vector<Value>{"a connection token that is not known", "shop", "orders", "sales"};
  // Only the parameters differ from the request before; the Id and the page are the same, so kept
  // rows found by Id alone would show up here.
  auto other = roads_->Query(request);
  EXPECT_FALSE(other.Success);
  EXPECT_TRUE(other.Tables.empty());
  // Puts the old note back, as an unquoted NULL if there was none, so the sample reads as it did
  // before the test.
  TestServer().ExecuteIn(Sample::Database,
                         "UPDATE sales.orders SET note = " + (note ? "'" + *note + "'" : "NULL") + " WHERE id = 2900");
}

// A node's own command: [database, the node's values, schema, command text].
struct ScriptCase {
  std::string_view CommandText;
  // The object's name comes first. Triggers, constraints and rules are followed by their table,
  // while an index goes by its name alone.
  std::vector<std::string> Values;
  // Only the beginning of the expected script, so long definitions such as the view's can be cut
  // off.
  std::string Script;
};

const std::vector<ScriptCase> ScriptCases = {
    {Pg::Commands::Table, {"customers"}, "SELECT id, name, city, email, created\nFROM sales.customers"},
    {Pg::Commands::View, {"customer_totals"}, "CREATE OR REPLACE VIEW sales.customer_totals AS\n SELECT c.id,"},
    {Pg::Commands::Function, {"customer_total"},
     "CREATE OR REPLACE FUNCTION sales.customer_total(customer integer, OUT total numeric, OUT order_count bigint)"},
    {Pg::Commands::Triggers, {"orders_audit", "orders"},
     "CREATE TRIGGER orders_audit AFTER INSERT OR UPDATE ON sales.orders FOR EACH ROW EXECUTE FUNCTION "
     "sales.log_order()"},
    {Pg::Commands::Indexes, {"customers_lower_name"},
     "CREATE INDEX customers_lower_name ON sales.customers USING btree (lower(name))"},
    {Pg::Commands::Constraint, {"orders_note_short", "orders"},
     "ALTER TABLE sales.orders ADD CONSTRAINT orders_note_short CHECK (length(note) < 200)"},
    {Pg::Commands::Rule, {"order_log_append_only", "order_log"},
     "CREATE RULE order_log_append_only AS\n    ON UPDATE TO sales.order_log DO INSTEAD NOTHING;"},
};

TEST_P(PostgreSqlBridgeTest, NodeScriptsComeFromTheServersOwnDefinitions) {
  const auto token = Connect();
  // Sends the node's values as one nested list among the arguments, for example token, "shop",
  // ["orders_audit", "orders"], "sales", command. A single name still travels as a list of one.
  auto script = [&](std::string_view command, const std::vector<std::string>& values, const char* schema) {
    Value list = Value::array();
    for (const auto& value : values) list.push_back(value);
    return roads_->Query(std::string(Pg::Types::Browser), std::string(Protocol::NodeScriptMethod),
                         {token, "shop", list, schema, std::string(command)});
  };
  for (const auto& c : ScriptCases) {
    SCOPED_TRACE(std::string(c.CommandText));
    auto answer = script(c.CommandText, c.Values, "sales");
    ASSERT_TRUE(answer.Success) << Messages(answer);
    auto text = Column(answer.Tables.at(0), std::string(Pg::Columns::Script)).at(0);
    // Compares just the expected length. A script shorter than that is unequal and fails, and the
    // full text is then printed.
    EXPECT_EQ(text.substr(0, c.Script.size()), c.Script) << text;
  }
  // Kept out of the table of cases because the loop there always passes the schema "sales". The
  // constraint's name alone is enough to find its domain, and the whole script is compared.
  auto domain = script(Pg::Commands::DomainConstraint, {"positive_amount_check"}, "hr");
  ASSERT_TRUE(domain.Success) << Messages(domain);
  EXPECT_EQ(Column(domain.Tables.at(0), std::string(Pg::Columns::Script)).at(0),
            "ALTER DOMAIN hr.positive_amount ADD CONSTRAINT positive_amount_check CHECK (VALUE >= 0::numeric)");

  // Names are bound, never spliced: a name holding SQL finds nothing.
  auto odd = script(Pg::Commands::Table, {"customers' OR 'x'='x"}, "sales");
  // Spliced between quotes, the name would turn the condition into one that is true for every row,
  // and a script would come back.
  EXPECT_FALSE(odd.Success);
  EXPECT_NE(Messages(odd).find(PostgreSqlBackend::ObjectGoneText), std::string::npos) << Messages(odd);
  // A command outside the known ones gets its own message, distinct from the one for an object
  // that can't be found, although "customers" exists.
  auto unknown = script("DropEverythingScript", {"customers"}, "sales");
  EXPECT_FALSE(unknown.Success);
  EXPECT_NE(Messages(unknown).find(PostgreSqlBackend::UnknownScriptText), std::string::npos) << Messages(unknown);
}

TEST_P(PostgreSqlBridgeTest, StatementsAnswerTheAffectedCountOrEveryRowSet) {
  const auto token = Connect();
  // The flag travels as text. True asks for the affected count of one statement, false for the row
  // sets of however many statements the text holds.
  auto run = [&](const std::string& text, bool nonQuery) {
    return roads_->Query(std::string(Pg::Types::Query), std::string(Protocol::RunMethod),
                         {token, text, nonQuery ? Protocol::TrueText : Protocol::FalseText, "shop"});
  };
  // Setting the city to itself leaves the data alone but still counts the rows matched, ids 1 to
  // 3.
  auto update = run("UPDATE sales.customers SET city = city WHERE id <= 3", true);
  ASSERT_TRUE(update.Success) << Messages(update);
  // The count comes back in the message, with no table beside it.
  EXPECT_EQ(update.Message, "3");
  EXPECT_TRUE(update.Tables.empty());

  // A row statement runs as exactly one statement.
  auto two = run("UPDATE sales.customers SET city = city WHERE id = 1; DELETE FROM sales.orders", true);
  EXPECT_FALSE(two.Success);
  // This is PostgreSQL's own wording when a text prepared as a single statement holds several, so
  // neither of them runs.
  EXPECT_NE(Messages(two).find("multiple commands"), std::string::npos) << Messages(two);
  EXPECT_EQ(TestServer().Query("SELECT 1")[0][0], "1");

  auto sets = run("SELECT name FROM sales.customers ORDER BY id LIMIT 2; SELECT count(*) AS n FROM sales.orders", false);
  ASSERT_TRUE(sets.Success) << Messages(sets);
  // Each statement gives its own table, in the order written. The count must hold before the two
  // are read by index.
  ASSERT_EQ(sets.Tables.size(), 2u);
  EXPECT_EQ(Column(sets.Tables[0], "name"), (std::vector<std::string>{"Ada", "Alan"}));
  // All 3000 orders are still there, which also shows that the DELETE refused above removed
  // nothing.
  EXPECT_EQ(Column(sets.Tables[1], "n"), (std::vector<std::string>{"3000"}));

  auto failed = run("SELECT * FROM sales.no_such_table", false);
  EXPECT_FALSE(failed.Success);
  EXPECT_NE(Messages(failed).find("does not exist"), std::string::npos) << Messages(failed);
  // The connection is usable after a failure.
  EXPECT_TRUE(run("SELECT 1", false).Success);
}

// The printed name of each Road becomes the end of the test's name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roads, PostgreSqlBridgeTest, testing::Values(Road::InProcess, Road::Http),
                         testing::PrintToStringParamName());

}  // namespace
