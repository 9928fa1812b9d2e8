// Row statements: names and values from one pass, absent values, keys,
// excluded fields, the Access table frame and the refusals that keep a
// statement from being sent at all.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "databases/rowscripts/RowScriptBuilder.h"
#include "model/RowMap.h"
#include "records/FormFieldType.h"
#include "model/store/FormField.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using namespace std::string_literals;

namespace {

enum class Role { Plain, Key, Excluded, ExcludedKey };

std::shared_ptr<FormField> Field(const std::string& name, const char* type, Role role = Role::Plain) {
  auto field = std::make_shared<FormField>();
  field->Name = name;
  field->FieldType = type;
  field->IsKey = role == Role::Key || role == Role::ExcludedKey;
  field->IsExcluded = role == Role::Excluded || role == Role::ExcludedKey;
  return field;
}

RowMap Row(std::vector<std::pair<std::string, Platform::Value>> values) {
  RowMap row;
  for (auto& [name, value] : values) row.Values.Add(name, value);
  return row;
}

// id (key, excluded: an identity column), name, price, day, seen, active.
const RowScriptBuilder::Columns Columns = {
    Field("id", FormFieldType::Number, Role::ExcludedKey), Field("name", FormFieldType::Text),
    Field("price", FormFieldType::Number),                 Field("day", FormFieldType::Date),
    Field("seen", FormFieldType::Time),                    Field("active", FormFieldType::Boolean)};

const RowMap Edited = Row({{"active", true},
                           {"seen", "2024-01-31 10:20:30"},
                           {"day", "2024-01-31"},
                           {"price", 12.5},
                           {"name", "O'Brien"},
                           {"id", 7}});
const RowMap Stored = Row({{"id", 7}, {"name", "old"}, {"price", 1}, {"day", ""}, {"seen", ""}, {"active", false}});

TEST(RowScriptBuilder, InsertTakesNamesAndValuesFromOnePassOverTheFields) {
  // The row map's own order is the reverse of the fields': values still
  // land under their names.
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildInsert("\"s\".\"t\"", Columns, Edited),
            "INSERT INTO \"s\".\"t\" (\"name\", \"price\", \"day\", \"seen\", \"active\") VALUES ('O''Brien', "
            "'12.5', '2024-01-31', '2024-01-31 10:20:30', '1')");
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("\"S\".\"T\"", Columns, Edited),
            "INSERT INTO \"S\".\"T\" (\"name\", \"price\", \"day\", \"seen\", \"active\") VALUES ('O''Brien', 12.5, "
            "TO_DATE('2024-01-31 00:00:00', 'YYYY-MM-DD HH24:MI:SS'), TO_DATE('2024-01-31 10:20:30', 'YYYY-MM-DD "
            "HH24:MI:SS'), 1)");
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildInsert("[d].[s].[t]", Columns, Edited),
            "INSERT INTO [d].[s].[t] ([name], [price], [day], [seen], [active]) VALUES (N'O''Brien', '12.5', "
            "'20240131', '2024-01-31T10:20:30', '1')");
  EXPECT_EQ(AccessRowScriptBuilder::BuildInsert("My Table", Columns, Edited),
            "INSERT INTO [My Table] ([name], [price], [day], [seen], [active]) VALUES ('O''Brien', 12.5, "
            "#2024-01-31#, #2024-01-31 10:20:30#, True)");
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("`d`.`t`", Columns, Edited),
            "INSERT INTO `d`.`t` (`name`, `price`, `day`, `seen`, `active`) VALUES ('O''Brien', 12.5, "
            "'2024-01-31', '2024-01-31 10:20:30', 1)");
  EXPECT_EQ(DB2RowScriptBuilder::BuildInsert("\"S\".\"T\"", Columns, Edited),
            "INSERT INTO \"S\".\"T\" (\"name\", \"price\", \"day\", \"seen\", \"active\") VALUES ('O''Brien', "
            "'12.5', '2024-01-31', '2024-01-31 10:20:30', '1')");
}

TEST(RowScriptBuilder, AbsentValuesAreNullAndAnEmptyTextStaysEmpty) {
  const RowScriptBuilder::Columns columns = {Field("id", FormFieldType::Number, Role::Key),
                                             Field("note", FormFieldType::LongText), Field("text", FormFieldType::Text),
                                             Field("day", FormFieldType::Date), Field("n", FormFieldType::Number)};
  // note: null; text: empty; day and n: blank; nothing at all for a
  // missing entry would read the same.
  const RowMap row = Row({{"id", 1}, {"note", nullptr}, {"text", ""}, {"day", ""}, {"n", ""}});
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("t", columns, row),
            "INSERT INTO t (`id`, `note`, `text`, `day`, `n`) VALUES (1, NULL, '', NULL, NULL)");
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("t", columns, Row({})),
            "INSERT INTO t (`id`, `note`, `text`, `day`, `n`) VALUES (NULL, NULL, NULL, NULL, NULL)");
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildUpdate("t", columns, row, Row({{"id", nullptr}})),
            "UPDATE t SET [id] = '1', [note] = NULL, [text] = N'', [day] = NULL, [n] = NULL WHERE [id] IS NULL");
}

TEST(RowScriptBuilder, UpdateSetsEveryNonExcludedFieldAndFindsTheRowByItsOldKey) {
  const RowScriptBuilder::Columns columns = {
      Field("k1", FormFieldType::Text, Role::Key), Field("k2", FormFieldType::Date, Role::ExcludedKey),
      Field("v", FormFieldType::Text), Field("hidden", FormFieldType::Text, Role::Excluded)};
  const RowMap row = Row({{"k1", "new"}, {"k2", "2024-02-02"}, {"v", "x"}, {"hidden", "never"}});
  const RowMap key = Row({{"k1", "old"}, {"k2", ""}, {"v", "y"}, {"hidden", "never"}});
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildUpdate("t", columns, row, key),
            "UPDATE t SET \"k1\" = 'new', \"v\" = 'x' WHERE \"k1\" = 'old' AND \"k2\" IS NULL");
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildDelete("t", columns, key),
            "DELETE FROM t WHERE \"k1\" = 'old' AND \"k2\" IS NULL");
  EXPECT_EQ(AccessRowScriptBuilder::BuildDelete("t", columns, key), "DELETE FROM [t] WHERE [k1] = 'old' AND [k2] IS NULL");
}

TEST(RowScriptBuilder, DateTimesKeepTheFractionOfTheirSecond) {
  const RowScriptBuilder::Columns columns = {Field("seen", FormFieldType::Time, Role::Key)};
  const RowMap row = Row({{"seen", "2024-02-29 10:00:00.5"}});
  struct Case {
    std::string Delete;
    std::string Expected;
  };
  const Case cases[] = {
      {PostgreSqlRowScriptBuilder::BuildDelete("t", columns, row),
       "DELETE FROM t WHERE \"seen\" = '2024-02-29 10:00:00.5'"},
      {MySqlRowScriptBuilder::BuildDelete("t", columns, row), "DELETE FROM t WHERE `seen` = '2024-02-29 10:00:00.5'"},
      {SqlServerRowScriptBuilder::BuildDelete("t", columns, row),
       "DELETE FROM t WHERE [seen] = '2024-02-29T10:00:00.5'"},
      // Oracle's DATE holds no fraction: a value with one is a timestamp.
      {OracleRowScriptBuilder::BuildDelete("t", columns, Row({{"seen", "2024-02-29 10:00:00.123456"}})),
       "DELETE FROM t WHERE \"seen\" = TO_TIMESTAMP('2024-02-29 10:00:00.123456', 'YYYY-MM-DD HH24:MI:SS.FF')"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.Delete, test.Expected);
  for (const char* bad : {"2024-02-29 10:00:00.", "2024-02-29 10:00:00.5x", "2024-02-29 10:00:00.1234567890",
                          "2024-02-29 10:00:00,5"})
    EXPECT_THROW(PostgreSqlRowScriptBuilder::BuildDelete("t", columns, Row({{"seen", bad}})), Platform::FormatError)
        << bad;
}

TEST(RowScriptBuilder, InsertWithoutFieldsKeepsItsFrame) {
  const RowScriptBuilder::Columns columns = {Field("id", FormFieldType::Number, Role::ExcludedKey)};
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildInsert("t", columns, Row({})), "INSERT INTO t () VALUES ()");
}

TEST(RowScriptBuilder, HostileNamesAndValuesStayInsideTheirQuotes) {
  const RowScriptBuilder::Columns columns = {Field("x\"]`; DROP TABLE t; --", FormFieldType::Text, Role::Key),
                                             Field("v", FormFieldType::Text)};
  const RowMap row = Row({{"x\"]`; DROP TABLE t; --", "'; DROP TABLE t; --"}, {"v", "C:\\new\\table\\"}});
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildUpdate("t", columns, row, row),
            "UPDATE t SET \"x\"\"]`; DROP TABLE t; --\" = '''; DROP TABLE t; --', \"v\" = E'C:\\\\new\\\\table\\\\' "
            "WHERE \"x\"\"]`; DROP TABLE t; --\" = '''; DROP TABLE t; --'");
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildDelete("t", columns, row),
            "DELETE FROM t WHERE [x\"]]`; DROP TABLE t; --] = N'''; DROP TABLE t; --'");
  EXPECT_EQ(MySqlRowScriptBuilder::BuildDelete("t", columns, row),
            "DELETE FROM t WHERE `x\"]``; DROP TABLE t; --` = '''; DROP TABLE t; --'");
  EXPECT_THROW(AccessRowScriptBuilder::BuildDelete("t", columns, row), Platform::ArgumentError);
  EXPECT_THROW(AccessRowScriptBuilder::BuildDelete("a]b", {Field("k", FormFieldType::Text, Role::Key)}, row),
               Platform::ArgumentError);
}

TEST(RowScriptBuilder, ValuesOfEveryJsonKind) {
  const RowScriptBuilder::Columns columns = {Field("n", FormFieldType::Number), Field("b", FormFieldType::Boolean),
                                             Field("t", FormFieldType::Text)};
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", -3}, {"b", "FALSE"}, {"t", 2.5}})),
            "INSERT INTO t (\"n\", \"b\", \"t\") VALUES (-3, 0, '2.5')");
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", 1e20}, {"b", 1}, {"t", true}})),
            "INSERT INTO t (\"n\", \"b\", \"t\") VALUES (1e+20, 1, 'true')");
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", std::nan("")}})), Platform::FormatError);
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"t", nlohmann::ordered_json::array({1})}})),
               Platform::ArgumentError);
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"b", 2}})), Platform::FormatError);
}

TEST(RowScriptBuilder, RefusesWhatCannotBecomeASafeStatement) {
  const auto key = Field("id", FormFieldType::Number, Role::Key);
  const RowMap row = Row({{"id", 1}});
  // No key field: an UPDATE or DELETE would reach every row.
  const RowScriptBuilder::Columns noKey = {Field("id", FormFieldType::Number)};
  try {
    PostgreSqlRowScriptBuilder::BuildDelete("t", noKey, row);
    FAIL() << "no refusal";
  } catch (const Platform::InvalidOperation& error) {
    EXPECT_NE(std::string(error.what()).find("no key field"), std::string::npos) << error.what();
  }
  EXPECT_THROW(PostgreSqlRowScriptBuilder::BuildUpdate("t", noKey, row, row), Platform::InvalidOperation);
  EXPECT_THROW(PostgreSqlRowScriptBuilder::BuildDelete("t", {}, row), Platform::InvalidOperation);
  // An unknown type is an error, not a column without a value.
  const RowScriptBuilder::Columns unknown = {key, Field("m", "Money")};
  try {
    MySqlRowScriptBuilder::BuildInsert("t", unknown, row);
    FAIL() << "no refusal";
  } catch (const Platform::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "The field \"m\" has the unknown type \"Money\"");
  }
  EXPECT_THROW(MySqlRowScriptBuilder::BuildUpdate("t", unknown, row, row), Platform::ArgumentError);
  // An excluded field of unknown type is not used, so it does not matter.
  EXPECT_EQ(MySqlRowScriptBuilder::BuildDelete("t", {key, Field("m", "Money", Role::Excluded)}, row),
            "DELETE FROM t WHERE `id` = 1");
  // A bad value refuses the whole statement, wherever it stands.
  EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("t", {key}, Row({{"id", "1 OR 1=1"}})), Platform::FormatError);
  EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("", {key}, row), Platform::ArgumentError);
  EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("t", {key, nullptr}, row), Platform::ArgumentError);
  EXPECT_THROW(MySqlRowScriptBuilder::BuildInsert("t", {Field("", FormFieldType::Text)}, row), Platform::ArgumentError);
}

// Each dialect's literal of a value, where its server has a rule of its own:
// the form must mean the same text or number whatever the server's mode.
TEST(RowScriptBuilder, DialectLiteralsMeanTheValueUnderEveryServerRule) {
  struct Case {
    const SqlDialect& Dialect;
    ValueGroup Group;
    std::string Text;
    std::string Literal;
  };
  const std::string longText(4001, 'x');
  const Case cases[] = {
      // MySQL: a backslash or NUL means something else with and without
      // NO_BACKSLASH_ESCAPES, so such a text goes as UTF-8 hex.
      {SqlDialect::MySql, ValueGroup::Text, R"(C:\new)", "_utf8mb4 X'433A5C6E6577'"},
      {SqlDialect::MySql, ValueGroup::Text, "nul\0"s, "_utf8mb4 X'6E756C00'"},
      {SqlDialect::MySql, ValueGroup::Text, "\\'\xC3\xBC", "_utf8mb4 X'5C27C3BC'"},
      {SqlDialect::MySql, ValueGroup::Text, "O'Brien \r\n 日本", "'O''Brien \r\n 日本'"},
      // SQL Server: a backslash before a line break continues the line and
      // both vanish, so the literal ends after the backslash.
      {SqlDialect::SqlServer, ValueGroup::Text, "a\\\r\nb", R"(N'a\' + NCHAR(13) + NCHAR(10) + N'b')"},
      {SqlDialect::SqlServer, ValueGroup::Text, "a\\\nb\\\r", R"(N'a\' + NCHAR(10) + N'b\' + NCHAR(13))"},
      {SqlDialect::SqlServer, ValueGroup::Text, "\\\\\n'", R"(N'\\' + NCHAR(10) + N'''')"},
      {SqlDialect::SqlServer, ValueGroup::Text, "a\r\n\\b\\", "N'a\r\n\\b\\'"},
      // Past 4000 characters only an nvarchar(max) keeps a joined text whole.
      {SqlDialect::SqlServer, ValueGroup::Text, longText + "\\\n",
       "CAST(N'' AS nvarchar(max)) + N'" + longText + "\\' + NCHAR(10)"},
      {SqlDialect::PostgreSql, ValueGroup::Text, R"(a\b')", R"(E'a\\b''')"},
      // Access compares numbers and flags only with numbers and flags; a
      // true flag is stored as -1, which equals True but not 1.
      {SqlDialect::Access, ValueGroup::Number, "-12.5", "-12.5"},
      {SqlDialect::Access, ValueGroup::Boolean, "1", "True"},
      {SqlDialect::Access, ValueGroup::Boolean, "false", "False"},
      {SqlDialect::Oracle, ValueGroup::Boolean, "true", "1"},
      {SqlDialect::SqlServer, ValueGroup::Number, "7", "'7'"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(test.Dialect.Literal(test.Group, test.Text, "f"), test.Literal) << test.Dialect.Name << ": " << test.Text;
}

TEST(RowScriptBuilder, NamesADialectCannotQuoteAreRefusedWithTheirWholeText) {
  struct Case {
    const SqlDialect& Dialect;
    std::string Name;
    std::string Message;
  };
  const Case cases[] = {
      {SqlDialect::Oracle, "a\"b", R"(Oracle cannot write the name "a"b": its names cannot hold ")"},
      {SqlDialect::Access, "a]b", R"(Access cannot write the name "a]b": its names cannot hold [ or ])"},
      {SqlDialect::PostgreSql, "a\0b\0"s, R"(The name "a\0b\0" holds a NUL character)"},
  };
  for (const auto& test : cases) {
    try {
      test.Dialect.QuoteName(test.Name);
      ADD_FAILURE() << "no refusal: " << test.Message;
    } catch (const Platform::ArgumentError& error) {
      EXPECT_EQ(error.what(), test.Message);
    }
  }
  // A NUL in a field's name or value is shown, not the end of the message.
  try {
    SqlDialect::Oracle.Literal(ValueGroup::Number, "1\0 OR 1=1"s, "n\0m"s);
    ADD_FAILURE() << "no refusal";
  } catch (const Platform::FormatError& error) {
    EXPECT_EQ(std::string(error.what()),
              R"(The value of the field "n\0m" is not a number (digits with a point, as in -1234.5 or 1.5E3): )"
              R"("1\0 OR 1=1")");
  }
}

}  // namespace
