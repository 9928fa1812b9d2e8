// Row statements: names and values from one pass, absent values, keys,
// excluded fields, the changed fields of an update, MySQL's plain decimals,
// the Access table frame and the refusals that keep a
// statement from being sent at all.
#include <memory>
#include <optional>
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

namespace {

// Pins the exact text of the INSERT, UPDATE and DELETE statements that the dialect builders
// return, without a server. A test describes a table as a list of fields, fills row maps with
// names and JSON values, and hands both to a builder's static method. The returned string is
// compared whole, so a change in column order, spacing, quoting or literal form fails the test.
// Input that must not become a statement is checked by the type of the exception instead.
enum class Role { Plain, Key, Excluded, ExcludedKey };

// Key and excluded are independent flags, so ExcludedKey sets both: such a field is left out of
// the INSERT and SET lists, yet still appears in the WHERE clause. A fresh object is made on each
// call, so no two fields share state.
std::shared_ptr<FormField> Field(const std::string& name, const char* type, Role role = Role::Plain) {
  auto field = std::make_shared<FormField>();
  field->Name = name;
  field->FieldType = type;
  field->IsKey = role == Role::Key || role == Role::ExcludedKey;
  field->IsExcluded = role == Role::Excluded || role == Role::ExcludedKey;
  return field;
}

// Entries are added in the order given, which lets a test choose a map order unlike that of the
// fields. A pair with nullptr makes an entry holding null, while a name left out makes no entry at
// all; the builders treat the two differently.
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

// The id is given a value although its field is excluded, so the expected INSERT texts also prove
// that it is dropped. The values mix JSON kinds: a boolean, strings, a double and an integer.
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
  // A date without a time gets 00:00:00 added, so that it fits the same TO_DATE format as a full
  // date and time. Numbers and booleans stand bare here, where PostgreSQL gets them in quotes.
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("\"S\".\"T\"", Columns, Edited),
            "INSERT INTO \"S\".\"T\" (\"name\", \"price\", \"day\", \"seen\", \"active\") VALUES ('O''Brien', 12.5, "
            "TO_DATE('2024-01-31 00:00:00', 'YYYY-MM-DD HH24:MI:SS'), TO_DATE('2024-01-31 10:20:30', 'YYYY-MM-DD "
            "HH24:MI:SS'), 1)");
  // The day without hyphens and the T before the time are forms SQL Server reads alike under every
  // language and DATEFORMAT setting. The N prefix marks a Unicode literal; without it, characters
  // outside the database's code page would be lost.
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildInsert("[d].[s].[t]", Columns, Edited),
            "INSERT INTO [d].[s].[t] ([name], [price], [day], [seen], [active]) VALUES (N'O''Brien', '12.5', "
            "'20240131', '2024-01-31T10:20:30', '1')");
  // This builder takes the plain table name and puts the brackets on itself; the other builders
  // receive the name already quoted and copy it as it stands. Dates go between # marks and a
  // boolean is the word True.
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

TEST(RowScriptBuilder, AbsentValuesAreNullOrLeftToTheServerAndAnEmptyTextStaysEmpty) {
  // The order of these fields fixes the order of the names in each statement below. The id is a
  // key but not excluded, so it is written like any other field.
  const RowScriptBuilder::Columns columns = {Field("id", FormFieldType::Number, Role::Key),
                                             Field("note", FormFieldType::LongText), Field("text", FormFieldType::Text),
                                             Field("day", FormFieldType::Date), Field("n", FormFieldType::Number)};
  // note: null; text: empty; day and n: blank. A new row leaves the blank
  // fields, and those it does not hold, to the server's default.
  const RowMap row = Row({{"id", 1}, {"note", nullptr}, {"text", ""}, {"day", ""}, {"n", ""}});
  // Blank means something else for text than for the other types: the empty text is written as '',
  // while the blank day and n vanish from both lists. The null note is written as NULL, since null
  // is a chosen value.
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("t", columns, row),
            "INSERT INTO t (`id`, `note`, `text`) VALUES (1, NULL, '')");
  // An explicit null is written even for a number field, unlike the blank n above. The other four
  // fields have no entry in the row, so they are not named.
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("t", columns, Row({{"n", nullptr}})),
            "INSERT INTO t (`n`) VALUES (NULL)");
  // With no entry at all both lists are empty, a form MySQL accepts to insert a row of defaults.
  EXPECT_EQ(MySqlRowScriptBuilder::BuildInsert("t", columns, Row({})), "INSERT INTO t () VALUES ()");
  // An update has no default to fall back on, so the blank day and n become NULL here instead of
  // being left out. The old id is null and must be sought with IS NULL, because a comparison with
  // = NULL matches no row.
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildUpdate("t", columns, row, Row({{"id", nullptr}})),
            "UPDATE t SET [id] = '1', [note] = NULL, [text] = N'', [day] = NULL, [n] = NULL WHERE [id] IS NULL");
}

TEST(RowScriptBuilder, UpdateSetsTheChangedFieldsAndFindsTheRowByItsOldKey) {
  const RowScriptBuilder::Columns columns = {
      Field("k1", FormFieldType::Text, Role::Key), Field("k2", FormFieldType::Date, Role::ExcludedKey),
      Field("v", FormFieldType::Text), Field("hidden", FormFieldType::Text, Role::Excluded)};
  // Each of the four values differs from its counterpart in the old row, so k2 and hidden can be
  // missing from the SET list only because they are excluded.
  const RowMap row = Row({{"k1", "new"}, {"k2", "2024-02-02"}, {"v", "x"}, {"hidden", "never"}});
  const RowMap key = Row({{"k1", "old"}, {"k2", ""}, {"v", "y"}, {"hidden", "was"}});
  // The new k1 stands in SET and the old one in WHERE; with the new key in both, the row would not
  // be found. The excluded k2 still narrows the row, and its blank old date is sought as NULL.
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildUpdate("t", columns, row, key),
            "UPDATE t SET \"k1\" = 'new', \"v\" = 'x' WHERE \"k1\" = 'old' AND \"k2\" IS NULL");
  // A delete uses only the key fields of the row, so the values of v and hidden play no part.
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildDelete("t", columns, key),
            "DELETE FROM t WHERE \"k1\" = 'old' AND \"k2\" IS NULL");
  EXPECT_EQ(AccessRowScriptBuilder::BuildDelete("t", columns, key), "DELETE FROM [t] WHERE [k1] = 'old' AND [k2] IS NULL");
}

// The SET list holds exactly the fields whose value the edit changed from
// the row as read; a value left alone is never written back, whatever its
// text would be, and an edit without a change is no statement at all.
TEST(RowScriptBuilder, UpdateWritesOnlyWhatChanged) {
  const RowScriptBuilder::Columns columns = {
      Field("id", FormFieldType::Number, Role::Key), Field("name", FormFieldType::Text),
      Field("price", FormFieldType::Number),         Field("day", FormFieldType::Date),
      Field("active", FormFieldType::Boolean),       Field("auto", FormFieldType::Number, Role::Excluded)};
  // The starting point for most cases. The day is held as null, which is not the same as being
  // absent: the case of a field that was not read depends on that difference.
  const std::vector<std::pair<std::string, Platform::Value>> read = {
      {"id", 7}, {"name", "old"}, {"price", 3.1415927}, {"day", nullptr}, {"active", false}, {"auto", 1}};
  // The row as read with some values replaced (none: the entry removed).
  auto edited = [&](std::vector<std::pair<std::string, std::optional<Platform::Value>>> changes) {
    // Each call starts from a new copy, so the changes of one case cannot leak into the next.
    RowMap row = Row(read);
    for (auto& [name, value] : changes) {
      // The optional separates two kinds of nothing: nullptr arrives as a held JSON null and is
      // set, while std::nullopt holds no value and removes the entry.
      if (value) row.Values.Set(name, *value);
      else row.Values.Remove(name);
    }
    return row;
  };
  // The clause is built from the row as read, so it stays at 7 even in the case that changes the
  // id to 8.
  const std::string where = " WHERE `id` = 7";
  struct Case {
    const char* What;
    RowMap Edit;
    RowMap AsRead;
    // Holds std::nullopt where the builder must return no statement.
    std::optional<std::string> Expected;
  };
  // Values are compared as held, not by what they amount to: the string 3.14159270 differs from
  // the number 3.1415927, so it is written, with its last zero. In the case of fields not read,
  // day is null in the edit and missing from the old row, which counts as a change.
  const Case cases[] = {
      {"nothing changed", edited({}), Row(read), std::nullopt},
      {"a price a double cannot print back the same is left alone", edited({{"name", "new"}}), Row(read),
       "UPDATE t SET `name` = 'new'" + where},
      {"a value set to NULL", edited({{"name", nullptr}}), Row(read), "UPDATE t SET `name` = NULL" + where},
      {"a NULL given a value", edited({{"day", "2024-01-31"}}), Row(read), "UPDATE t SET `day` = '2024-01-31'" + where},
      {"an empty text is not NULL", edited({{"day", nullptr}, {"name", ""}}),
       Row({{"id", 7}, {"name", nullptr}, {"price", 3.1415927}, {"day", nullptr}, {"active", false}}),
       "UPDATE t SET `name` = ''" + where},
      {"the same number typed in another form is a change", edited({{"price", "3.14159270"}}), Row(read),
       "UPDATE t SET `price` = 3.14159270" + where},
      {"a changed key is set, the row found by its old key", edited({{"id", 8}, {"active", true}}), Row(read),
       "UPDATE t SET `id` = 8, `active` = 1" + where},
      {"a field the edit does not hold is left alone", edited({{"name", std::nullopt}, {"active", true}}), Row(read),
       "UPDATE t SET `active` = 1" + where},
      {"a field not read is written", edited({}), Row({{"id", 7}, {"name", "old"}}),
       "UPDATE t SET `price` = 3.1415927, `day` = NULL, `active` = 0" + where},
      {"an excluded field is never written", edited({{"auto", 2}}), Row(read), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MySqlRowScriptBuilder::BuildUpdate("t", columns, c.Edit, c.AsRead), c.Expected) << c.What;
}

// MySQL reads a number with an exponent as a double, so every number goes
// as a plain decimal, its digits moved as text; the other dialects read the
// exponent exactly and keep it.
TEST(RowScriptBuilder, MySqlNumbersArePlainDecimals) {
  // The field is a key, so a DELETE carries its number in the WHERE clause as the only literal to
  // compare.
  const RowScriptBuilder::Columns columns = {Field("n", FormFieldType::Number, Role::Key)};
  // For 1e-1000 the point moves a thousand places left: 999 zeros follow it before the 1.
  const std::string zeros(999, '0');
  struct Case {
    Platform::Value Number;
    std::string Literal;
  };
  // For -1.25e-3 the point moves three places left, giving -0.00125. For the long number with e5
  // it moves five places right, past the digits 125, and two zeros fill the rest. Leading zeros
  // go, as 007.10 becomes 7.10, but trailing ones after the point stay. Numbers beyond a double's
  // precision are given as strings, since a double would already have lost digits.
  const Case cases[] = {
      {"1e10", "10000000000"},
      {"1E+10", "10000000000"},
      {"1.5E3", "1500"},
      {"-1.25e-3", "-0.00125"},
      {"+2.50e0", "2.50"},
      {"12345678901234567.25e-20", "0.0001234567890123456725"},
      {"-123456789012345678901234567890.125e5", "-12345678901234567890123456789012500"},
      {".5e1", "5"},
      {"5.e-1", "0.5"},
      {"0.000e5", "0"},
      {"007.10", "7.10"},
      {"42", "42"},
      {"1e-1000", "0." + zeros + "1"},
      // JSON numbers as the bridge sends them.
      {1e20, "100000000000000000000"},
      {-2.5e-7, "-0.00000025"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MySqlRowScriptBuilder::BuildDelete("t", columns, Row({{"n", c.Number}})),
              "DELETE FROM t WHERE `n` = " + c.Literal)
        << c.Number.dump();
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildDelete("t", columns, Row({{"n", "1e10"}})),
            "DELETE FROM t WHERE \"n\" = '1e10'");
  // Millions of digits, or no number at all: refused, nothing built.
  for (const char* bad : {"1e1001", "1e-99999999999999999999", "1e10; DROP TABLE t", "1e", "e5", "1e+-5", "0x1p3"})
    EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("t", columns, Row({{"n", bad}})), Platform::FormatError) << bad;
}

TEST(RowScriptBuilder, DateTimesKeepTheFractionOfTheirSecond) {
  const RowScriptBuilder::Columns columns = {Field("seen", FormFieldType::Time, Role::Key)};
  // The day is a leap day, so the date check must accept 29 February in 2024.
  const RowMap row = Row({{"seen", "2024-02-29 10:00:00.5"}});
  struct Case {
    std::string Delete;
    std::string Expected;
  };
  // The statements are built while this table is filled, so an exception from a builder ends the
  // test before the first comparison.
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
  // Refused in turn: a point with no digit after it, a letter after the fraction, a fraction of
  // ten digits, and a comma in place of the point.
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
  // The name holds the closing mark of three quoting styles: the double quote, the bracket and the
  // backtick. Each dialect must double its own mark and leave the other two alone.
  const RowScriptBuilder::Columns columns = {Field("x\"]`; DROP TABLE t; --", FormFieldType::Text, Role::Key),
                                             Field("v", FormFieldType::Text)};
  const RowMap row = Row({{"x\"]`; DROP TABLE t; --", "'; DROP TABLE t; --"}, {"v", "C:\\new\\table\\"}});
  // Backslashes in v switch the literal to the E'...' form with each one doubled, which PostgreSQL
  // reads the same whatever standard_conforming_strings says. The key text has no backslash and
  // keeps plain quotes, its apostrophe doubled. The old row does not hold v, so v counts as
  // changed.
  EXPECT_EQ(PostgreSqlRowScriptBuilder::BuildUpdate("t", columns, row, Row({{"x\"]`; DROP TABLE t; --", "was"}})),
            "UPDATE t SET \"x\"\"]`; DROP TABLE t; --\" = '''; DROP TABLE t; --', \"v\" = E'C:\\\\new\\\\table\\\\' "
            "WHERE \"x\"\"]`; DROP TABLE t; --\" = 'was'");
  EXPECT_EQ(SqlServerRowScriptBuilder::BuildDelete("t", columns, row),
            "DELETE FROM t WHERE [x\"]]`; DROP TABLE t; --] = N'''; DROP TABLE t; --'");
  EXPECT_EQ(MySqlRowScriptBuilder::BuildDelete("t", columns, row),
            "DELETE FROM t WHERE `x\"]``; DROP TABLE t; --` = '''; DROP TABLE t; --'");
  // The field name contains a closing bracket, which the Access builder refuses instead of
  // escaping.
  EXPECT_THROW(AccessRowScriptBuilder::BuildDelete("t", columns, row), Platform::ArgumentError);
  EXPECT_THROW(AccessRowScriptBuilder::BuildDelete("a]b", {Field("k", FormFieldType::Text, Role::Key)}, row),
               Platform::ArgumentError);
}

TEST(RowScriptBuilder, ValuesOfEveryJsonKind) {
  const RowScriptBuilder::Columns columns = {Field("n", FormFieldType::Number), Field("b", FormFieldType::Boolean),
                                             Field("t", FormFieldType::Text)};
  // The field's type decides the literal, not the JSON kind: the word FALSE in a boolean field
  // becomes 0, and the number 2.5 in a text field becomes a quoted text.
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", -3}, {"b", "FALSE"}, {"t", 2.5}})),
            "INSERT INTO t (\"n\", \"b\", \"t\") VALUES (-3, 0, '2.5')");
  EXPECT_EQ(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", 1e20}, {"b", 1}, {"t", true}})),
            "INSERT INTO t (\"n\", \"b\", \"t\") VALUES (1e+20, 1, 'true')");
  // NaN is a double to C++ but has no decimal form to write as a literal.
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"n", std::nan("")}})), Platform::FormatError);
  // The exception type differs by cause: an array is the wrong kind of value, an ArgumentError,
  // while the 2 below is a number with no boolean meaning, a FormatError.
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"t", nlohmann::ordered_json::array({1})}})),
               Platform::ArgumentError);
  EXPECT_THROW(OracleRowScriptBuilder::BuildInsert("t", columns, Row({{"b", 2}})), Platform::FormatError);
}

TEST(RowScriptBuilder, RefusesWhatCannotBecomeASafeStatement) {
  const auto key = Field("id", FormFieldType::Number, Role::Key);
  const RowMap row = Row({{"id", 1}});
  // No key field: an UPDATE or DELETE would reach every row.
  const RowScriptBuilder::Columns noKey = {Field("id", FormFieldType::Number)};
  // The message is checked as well as the type, hence the try block. FAIL covers a call that
  // returns normally, and an exception of another type escapes and fails the test.
  try {
    PostgreSqlRowScriptBuilder::BuildDelete("t", noKey, row);
    FAIL() << "no refusal";
  } catch (const Platform::InvalidOperation& error) {
    EXPECT_NE(std::string(error.what()).find("no key field"), std::string::npos) << error.what();
  }
  // The same row is passed as edit and as old row, so there is no change to write; the missing key
  // is still refused instead of ending as no statement.
  EXPECT_THROW(PostgreSqlRowScriptBuilder::BuildUpdate("t", noKey, row, row), Platform::InvalidOperation);
  EXPECT_THROW(PostgreSqlRowScriptBuilder::BuildDelete("t", {}, row), Platform::InvalidOperation);
  // An unknown type is an error, not a column without a value.
  const RowScriptBuilder::Columns unknown = {key, Field("m", "Money")};
  // The row holds no value for m, so the refusal comes from the field's type alone.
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
  // The remaining refusals concern the description of the table, not its data: an empty table
  // name, a null field pointer and an empty field name.
  EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("", {key}, row), Platform::ArgumentError);
  EXPECT_THROW(MySqlRowScriptBuilder::BuildDelete("t", {key, nullptr}, row), Platform::ArgumentError);
  EXPECT_THROW(MySqlRowScriptBuilder::BuildInsert("t", {Field("", FormFieldType::Text)}, row), Platform::ArgumentError);
}

}  // namespace
