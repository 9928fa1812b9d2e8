// Every type users meet, on the real servers, the way the app carries a
// row: read through the test bridge and over the wire (the answer reader),
// shown as the grid shows it, put in the record form's row map, then every
// value written back through the bridge as it was read, and the row saved
// once more with only the note changed, then with one bit changed. After each save every column holds the server's
// own text of what it held before, and the bystander row beside the target
// is untouched. A value no editor holds exactly is read-only in the form,
// and so are bytes and geometry. Then a new row is added as the record
// form leaves it: the key typed, the note set to NULL, every other field
// blank and left out of the INSERT, so each column holds its default.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/lib/LoginTokens.h"
#include "bridge/mysql/MySqlBackend.h"
#include "bridge/postgresql/PostgreSqlBackend.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "databases/rowscripts/DialectRowStatements.h"
#include "databases/rowscripts/RowScriptBuilder.h"
#include "databases/catalog/CatalogRows.h"
#include "databases/catalog/CatalogTexts.h"
#include "model/RowMap.h"
#include "model/protocol/AnswerReader.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/store/FormField.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Record.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/QueryResponse.h"
#include "records/FormFieldType.h"
#include "servers/MariaDbServer.h"
#include "servers/PostgreSqlServer.h"
#include "servers/ServerSuite.h"
#include "shell/grid/ValueText.h"
#include "support/PostgreSqlSample.h"
#include "toolkit/CryptoHelpers.h"
#include "tools/tabledata/FieldValues.h"

using namespace QuarnLib;
using QuarnTest::QueryRows;
using Values = std::vector<Platform::Value>;

namespace {

// How the record form carries the value.
enum class Carried {
  Edited,    // an editor of the field's type holds it
  ReadOnly,  // shown, but no editor holds it exactly: never rewritten
  Shown,     // bytes and geometry: a field of no editable type, read-only
};

struct ValueCase {
  const char* Type;
  // The SQL literal stored.
  const char* Literal;
  // The grid's text of it.
  const char* Shown;
  Carried How = Carried::Edited;
  // The server's exact text of the column ($ the column), where its plain
  // text rounds (MariaDB's FLOAT shows six digits).
  const char* Exact = nullptr;
  // What a new row whose field is left blank holds: the column's default.
  const char* Default = nullptr;
  // A value typed into the field afterwards: the literal the UPDATE's one
  // SET item writes, and the server's text of the column then.
  struct Change {
    const char* Typed;
    const char* Written;
    const char* Stored;
  };
  std::optional<Change> Changed{};
};

const ValueCase PostgreSqlCases[] = {
    {"smallint", "-32768", "-32768"},
    {"integer", "2147483647", "2147483647"},
    {"integer DEFAULT 7", "5", "5", Carried::Edited, nullptr, "7"},
    {"bigint", "-9223372036854775808", "-9223372036854775808"},
    {"numeric(30,10)", "12345678901234567890.0123456789", "12345678901234567890.0123456789"},
    {"numeric", "'NaN'", "NaN", Carried::ReadOnly},
    {"real", "3.14", "3.14"},
    {"real", "'NaN'", "NaN", Carried::ReadOnly},
    {"real", "'Infinity'", "Infinity", Carried::ReadOnly},
    {"double precision", "'-Infinity'", "-Infinity", Carried::ReadOnly},
    {"double precision", "0.1::float8 + 0.2::float8", "0.30000000000000004"},
    {"double precision", "1.7976931348623157e308", "1.7976931348623157e+308"},
    {"money", "1234.56", "$1,234.56"},
    {"text", "E'O''Brien \\\\ \\t\\x01 \\r\\n 😀 Ελλάδα'", "O'Brien \\ \t\x01 \r\n 😀 Ελλάδα"},
    {"char(5)", "'ab'", "ab   "},
    {"bytea", "'\\x00ff41'", "\\x00ff41"},
    {"boolean", "true", "True"},
    {"bit(1)", "B'1'", "1"},
    {.Type = "bit(12)",
     .Literal = "B'000000000101'",
     .Shown = "000000000101",
     .Changed = {{"000000000111", "'000000000111'", "000000000111"}}},
    {"date", "'2024-02-29'", "2024-02-29"},
    {"date", "'infinity'", "infinity", Carried::ReadOnly},
    {"time", "'13:45:56.123456'", "13:45:56.123456"},
    {"timestamp(6)", "'2024-02-29 10:00:00.5'", "2024-02-29 10:00:00.5"},
    {"timestamp", "'-infinity'", "-infinity", Carried::ReadOnly},
    {"timestamptz", "'2024-02-29 10:00:00.123+02'", "2024-02-29 08:00:00.123+00"},
    {"interval", "'1 year 2 mons 3 days 04:05:06.789'", "1 year 2 mons 3 days 04:05:06.789"},
    {"uuid", "'123e4567-e89b-12d3-a456-426614174000'", "123e4567-e89b-12d3-a456-426614174000"},
    {"json", "'{\"b\": 1,  \"a\": [1, 2]}'", "{\"b\": 1,  \"a\": [1, 2]}"},
    {"jsonb", "'{\"b\": 1, \"a\": [1, 2]}'", "{\"a\": [1, 2], \"b\": 1}"},
    {"xml", "'<a x=\"1\">t</a>'", "<a x=\"1\">t</a>"},
    {"inet", "'192.168.0.1/24'", "192.168.0.1/24"},
    {"cidr", "'10.0.0.0/8'", "10.0.0.0/8"},
    {"point", "'(1.5,-2)'", "(1.5,-2)"},
    {"int4range", "'[1,10)'", "[1,10)"},
    {"integer[]", "'{1,NULL,3}'", "{1,NULL,3}"},
    {"text[]", "'{\"a b\",\"c\\\"d\"}'", "{\"a b\",\"c\\\"d\"}"},
    {"mood", "'happy'", "happy"},
};

const ValueCase MariaDbCases[] = {
    {"TINYINT", "-128", "-128"},
    {"TINYINT UNSIGNED", "255", "255"},
    {"BIGINT", "-9223372036854775808", "-9223372036854775808"},
    {"INT DEFAULT 7", "5", "5", Carried::Edited, nullptr, "7"},
    {"BIGINT UNSIGNED", "18446744073709551615", "18446744073709551615"},
    {"DECIMAL(30,10)", "12345678901234567890.0123456789", "12345678901234567890.0123456789"},
    {"FLOAT", "3.1415927", "3.1415927", Carried::Edited, "CAST($ AS DOUBLE)"},
    {"FLOAT", "16777216", "16777216", Carried::Edited, "CAST($ AS DOUBLE)"},
    {"DOUBLE", "0.1e0 + 0.2e0", "0.30000000000000004"},
    {"VARCHAR(40)", "'O''Brien \\\\ \\t\\Z 😀 Ελλάδα'", "O'Brien \\ \t\x1a 😀 Ελλάδα"},
    {"CHAR(5)", "'ab'", "ab"},
    {"BINARY(4)", "0x00FF4100", "0x00FF4100", Carried::Shown},
    {"BLOB", "0x0A0D5C27", "0x0A0D5C27", Carried::Shown},
    {"BIT(1)", "b'1'", "True"},
    // Bits as their text; written back as a bit literal (a text would be
    // stored as its bytes).
    {.Type = "BIT(12)",
     .Literal = "b'000000000101'",
     .Shown = "000000000101",
     .Exact = "BIN($)",
     .Changed = {{"000000000111", "b'000000000111'", "111"}}},
    {"DATE", "'2024-02-29'", "2024-02-29"},
    {"DATE", "'0000-00-00'", "0000-00-00", Carried::ReadOnly},
    {"DATETIME(6)", "'2024-02-29 10:00:00.5'", "2024-02-29 10:00:00.5"},
    {"DATETIME", "'0000-00-00 00:00:00'", "0000-00-00 00:00:00", Carried::ReadOnly},
    {"TIMESTAMP NULL", "'2024-02-29 10:00:00'", "2024-02-29 10:00:00"},
    {"TIME", "'-838:59:59'", "-838:59:59"},
    {"TIME(6)", "'13:45:56.123456'", "13:45:56.123456"},
    {"YEAR", "2024", "2024"},
    {"ENUM('sad','happy')", "'happy'", "happy"},
    {"SET('x','y','z')", "'x,z'", "x,z"},
    {"JSON", "'{\"b\": 1,  \"a\": [1, 2]}'", "{\"b\": 1,  \"a\": [1, 2]}"},
    {"UUID", "'123e4567-e89b-12d3-a456-426614174000'", "123e4567-e89b-12d3-a456-426614174000"},
    {"INET6", "'::ffff:192.168.0.1'", "::ffff:192.168.0.1"},
    {"GEOMETRY", "ST_GeomFromText('POINT(1 2)')",
     "0x000000000101000000000000000000F03F0000000000000040", Carried::Shown},
};

std::string Column(std::size_t i) { return "c" + std::to_string(i); }

template <std::size_t N>
std::string CreateSql(const std::string& table, const ValueCase (&cases)[N]) {
  std::string sql = "CREATE TABLE " + table + " (k integer PRIMARY KEY, note varchar(20)";
  for (std::size_t i = 0; i < N; ++i) sql += ", " + Column(i) + " " + cases[i].Type;
  return sql + ")";
}

// The target (k 1) and a bystander with the same values (k 2).
template <std::size_t N>
std::string InsertSql(const std::string& table, const ValueCase (&cases)[N]) {
  std::string values;
  for (const auto& c : cases) values += std::string(", ") + c.Literal;
  return "INSERT INTO " + table + " VALUES (1, 'target'" + values + "), (2, 'bystander'" + values + ")";
}

// Every column as the server's own text, in key order.
template <std::size_t N>
std::string ReadSql(const std::string& table, const ValueCase (&cases)[N], const char* plainText) {
  std::string sql = "SELECT k, note";
  for (std::size_t i = 0; i < N; ++i) {
    std::string read = cases[i].Exact ? cases[i].Exact : plainText;
    read.replace(read.find('$'), 1, Column(i));
    sql += ", " + read;
  }
  return sql + " FROM " + table + " ORDER BY k";
}

// The page's client table, read from the wire as the app reads it.
ResultTable ReadAnswer(const Bridge::QueryResponse& answer) {
  EXPECT_TRUE(answer.Success) << answer.Message.value_or("");
  std::string text = Platform::ToJsonText(answer);
  auto read = AnswerReader::ReadQuery(text);
  if (read->Tables.empty()) throw std::runtime_error("the answer holds no table");
  return read->Tables.front();
}

struct Form {
  RowScriptBuilder::Columns Fields;
  RowMap Row;
};

// The target row as the record form holds it, each case checked on the way:
// the grid's text, and whether a form field carries it and how.
template <std::size_t N>
Form CheckedForm(const ResultTable& table, const ValueCase (&cases)[N]) {
  Form form;
  const ResultRow* target = nullptr;
  for (const auto& row : table.Rows)
    if (const auto* note = table.GetValue(row, "note"); note && *note == "target") target = &row;
  if (!target) throw std::runtime_error("no target row in the answer");
  for (const auto& column : table.Columns) {
    const std::string name = column.Name.value_or("");
    const Platform::Value* cell = table.GetValue(*target, name);
    const std::string type = FormFieldType::OfColumn(column.DisplayTypeName());
    const ValueCase* c = name[0] == 'c' ? &cases[std::stoul(name.substr(1))] : nullptr;
    if (c) {
      SCOPED_TRACE(std::string(c->Type) + " " + c->Literal);
      EXPECT_EQ(CellText(cell ? *cell : Platform::Value(), column.TypeName).value_or("<null>"), c->Shown);
      EXPECT_EQ(type == FormFieldType::Excluded, c->How == Carried::Shown) << type;
    }
    auto field = std::make_shared<FormField>();
    field->Name = name;
    field->FieldType = type;
    field->IsKey = name == "k";
    const Platform::Value stored = FieldValues::Stored(field->FieldType, cell ? *cell : Platform::Value());
    if (c && c->How != Carried::Shown) {
      EXPECT_EQ(!FieldValues::FitsEditor(field->FieldType, stored), c->How == Carried::ReadOnly) << c->Type;
    }
    form.Fields.push_back(field);
    form.Row.Values.Add(name, stored);
  }
  return form;
}

// The statement a builder wrote, whether it answers a text or maybe one.
template <class Built>
std::optional<std::string> StatementOf(Built built) {
  return std::optional<std::string>(std::move(built));
}

// A new row as the record form hands it over: the key typed, the note set
// to NULL, the fields of a type with an editor other than text typed into
// and cleared (blank), the rest left alone (not held).
RowMap AddedRow(const RowScriptBuilder::Columns& fields) {
  RowMap row;
  for (const auto& field : fields) {
    const std::string name = field->Name.value_or("");
    const std::string type = field->FieldType.value_or("");
    if (name == "k") row.Values.Add(name, "3");
    else if (name == "note") row.Values.Add(name, nullptr);
    else if (type != FormFieldType::Text && type != FormFieldType::LongText && type != FormFieldType::Excluded)
      row.Values.Add(name, "");
  }
  return row;
}

// One server's road: every value written back as it was read, then the
// row saved with only its note changed, then a new row added with blanks
// and a NULL: `insert` is the exact INSERT expected.
template <class Builder, std::size_t N, class Server, class Read, class Run>
void RunRoad(Server& server, const SqlDialect& dialect, const std::string& table, const ValueCase (&cases)[N],
             const char* plainText, const std::string& insert, Read readThroughBridge, Run runThroughBridge) {
  const std::string readSql = ReadSql(table, cases, plainText);
  const QueryRows before = server.Query(readSql);
  ASSERT_EQ(before.size(), 2u);

  Form form = CheckedForm(ReadAnswer(readThroughBridge()), cases);
  const RowMap read = form.Row;
  // Saved unchanged: no statement at all.
  EXPECT_FALSE(Builder::BuildUpdate(table, form.Fields, read, read));
  // Every field written back: against a row of NULLs beside the key each
  // value counts as changed. The server counts the one row it matched.
  RowMap blank;
  for (const auto& [name, value] : read.Values) blank.Values.Add(name, name == "k" ? value : Platform::Value());
  auto everyField = StatementOf(Builder::BuildUpdate(table, form.Fields, read, blank));
  ASSERT_TRUE(everyField);
  EXPECT_EQ(runThroughBridge(*everyField), "1");
  EXPECT_EQ(server.Query(readSql), before) << *everyField;

  form.Row.Values.Set("note", "edited");
  auto noteChanged = StatementOf(Builder::BuildUpdate(table, form.Fields, form.Row, read));
  ASSERT_TRUE(noteChanged);
  EXPECT_EQ(runThroughBridge(*noteChanged), "1");
  QueryRows expected = before;
  expected[0][1] = "edited";
  EXPECT_EQ(server.Query(readSql), expected) << *noteChanged;

  // A value typed into one field: that field alone is written.
  for (std::size_t i = 0; i < N; ++i) {
    if (!cases[i].Changed) continue;
    SCOPED_TRACE(cases[i].Type);
    const RowMap asRead = form.Row;
    form.Row.Values.Set(Column(i), cases[i].Changed->Typed);
    auto changed = StatementOf(Builder::BuildUpdate(table, form.Fields, form.Row, asRead));
    ASSERT_TRUE(changed);
    const std::string item = dialect.QuoteName(Column(i)) + " = " + cases[i].Changed->Written;
    EXPECT_NE(changed->find(" SET " + item + " WHERE "), std::string::npos) << *changed;
    EXPECT_EQ(runThroughBridge(*changed), "1");
    expected[0][i + 2] = cases[i].Changed->Stored;
    EXPECT_EQ(server.Query(readSql), expected) << *changed;
  }

  const std::string added = Builder::BuildInsert(table, form.Fields, AddedRow(form.Fields));
  EXPECT_EQ(added, insert);
  EXPECT_EQ(runThroughBridge(added), "1");
  auto& row = expected.emplace_back(expected[0].size());
  row[0] = "3";
  for (std::size_t i = 0; i < N; ++i)
    if (cases[i].Default) row[i + 2] = cases[i].Default;
  EXPECT_EQ(server.Query(readSql), expected) << added;
}

Bridge::DataQueryRequest Request(std::string_view type, std::string_view method, Values parameters) {
  Bridge::DataQueryRequest request;
  request.TypeName = std::string(type);
  request.MethodName = std::string(method);
  request.Parameters = std::move(parameters);
  request.PageSize = -1;
  return request;
}

// A bridge of one backend, connected with `connect`'s values.
template <class Backend>
class OneBackendBridge {
 public:
  OneBackendBridge() {
    BridgeDispatcher::RegisterOperations(operations_);
    backend_.Register(operations_);
  }
  std::string Connect(std::string_view type, const std::string& host, int port, const std::string& user,
                      const std::string& database) {
    Bridge::MethodCallRequest request;
    request.TypeName = std::string(type);
    request.MethodName = std::string(BridgeProtocol::ConnectMethod);
    request.Parameters =
        Values{host, port, user, database, Toolkit::CryptoHelpers::EncryptWithKey("", loginToken_), loginToken_};
    auto answer = BridgeDispatcher::Invoke(request, operations_);
    EXPECT_TRUE(answer.Success) << answer.Message.value_or("");
    return answer.Data && !answer.Data->empty() ? answer.Data->front().template get<std::string>() : "";
  }
  Bridge::QueryResponse Query(std::string_view type, std::string_view method, Values parameters) {
    return BridgeDispatcher::Query(Request(type, method, std::move(parameters)), operations_);
  }
  // A row statement run as the app runs it: its affected count.
  std::string RunStatement(std::string_view type, const std::string& token, const std::string& sql,
                           const std::string& database) {
    auto answer = Query(type, BridgeProtocol::RunMethod, {token, sql, std::string(BridgeProtocol::TrueText), database});
    EXPECT_TRUE(answer.Success) << answer.Message.value_or("") << "\n" << sql;
    return answer.Message.value_or("");
  }

 private:
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  const std::string loginToken_ = tokens_->Issue();
  Backend backend_{tokens_};
  Platform::BridgeOperationRegistry operations_;
};

class PostgreSqlExactValuesTest : public QuarnTest::ServerSuite<QuarnTest::PostgreSqlServer> {};
class MariaDbExactValuesTest : public QuarnTest::ServerSuite<QuarnTest::MariaDbServer> {};

TEST_F(PostgreSqlExactValuesTest, EveryTypeIsShownAsStoredAndSavedBackByteForByte) {
  auto& server = TestServer();
  server.Execute("CREATE TYPE mood AS ENUM ('sad', 'happy')");
  server.Execute(CreateSql("vals", PostgreSqlCases));
  server.Execute(InsertSql("vals", PostgreSqlCases));
  OneBackendBridge<QuarnTest::PostgreSqlBackend> bridge;
  const std::string token = bridge.Connect(BridgeProtocol::PostgreSqlConnectionType, server.Host(), server.Port(),
                                           server.User(), server.Database());
  const auto& rows = QuarnTest::PostgreSqlCommandOf(PostgreSqlNodes::PostgreSqlTableRowsNode);
  RunRoad<PostgreSqlRowScriptBuilder>(
      server, SqlDialect::PostgreSql, "public.vals", PostgreSqlCases, "$::text", R"(INSERT INTO public.vals ("k", "note") VALUES ('3', NULL))",
      [&] { return bridge.Query(rows.TypeName, rows.QueryMethod, {token, server.Database(), "vals", "public"}); },
      [&](const std::string& sql) {
        return bridge.RunStatement(PostgreSqlProtocol::Types::Query, token, sql, server.Database());
      });
}

TEST_F(MariaDbExactValuesTest, EveryTypeIsShownAsStoredAndSavedBackByteForByte) {
  auto& server = TestServer();
  server.Execute(CreateSql("vals", MariaDbCases));
  server.Execute(InsertSql("vals", MariaDbCases));
  OneBackendBridge<QuarnTest::MySqlBackend> bridge;
  const std::string token = bridge.Connect(BridgeProtocol::MySqlConnectionType, server.Host(), server.Port(),
                                           server.User(), server.Database());
  RunRoad<MySqlRowScriptBuilder>(
      server, SqlDialect::MySql, "`vals`", MariaDbCases, "$", "INSERT INTO `vals` (`k`, `note`) VALUES (3, NULL)",
      [&] {
        return bridge.Query(MySqlProtocol::Types::Table, CatalogTitles::Rows, {token, "vals", server.Database()});
      },
      [&](const std::string& sql) {
        return bridge.RunStatement(MySqlProtocol::Types::Query, token, sql, server.Database());
      });
}

}  // namespace
