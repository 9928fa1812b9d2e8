// The literal and name forms of the six dialects: each value group,
// hostile names and values, and what each dialect refuses.
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "databases/rowscripts/SqlDialect.h"
#include "databases/rowscripts/SqlValueChecks.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using namespace std::string_literals;

namespace {

// In the order of the expectation columns below.
const std::array<const SqlDialect*, 6> Dialects = {&SqlDialect::PostgreSql, &SqlDialect::Oracle,
                                                   &SqlDialect::DB2,        &SqlDialect::SqlServer,
                                                   &SqlDialect::Access,     &SqlDialect::MySql};

using Expected = std::array<std::optional<std::string>, 6>;  // nothing: refused
const std::optional<std::string> Refused;

struct LiteralCase {
  ValueGroup Group;
  std::string Input;
  Expected Output;  // PostgreSQL, Oracle, DB2, SQL Server, Access, MySQL
};

const std::string OracleMask = ", 'YYYY-MM-DD HH24:MI:SS')";
const std::string LongText(4001, 'x');

std::string Hex(const std::string& text) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : text) {
    hex += Digits[c >> 4];
    hex += Digits[c & 15];
  }
  return hex;
}

const LiteralCase LiteralCases[] = {
    // Text: quotes doubled everywhere; SQL Server keeps non-Latin text with N.
    {ValueGroup::Text, "O'Brien", {"'O''Brien'", "'O''Brien'", "'O''Brien'", "N'O''Brien'", "'O''Brien'", "'O''Brien'"}},
    {ValueGroup::Text,
     "'; DROP TABLE t; --",
     {"'''; DROP TABLE t; --'", "'''; DROP TABLE t; --'", "'''; DROP TABLE t; --'", "N'''; DROP TABLE t; --'",
      "'''; DROP TABLE t; --'", "'''; DROP TABLE t; --'"}},
    {ValueGroup::Text, "", {"''", "''", "''", "N''", "''", "''"}},
    // Backslashes: PostgreSQL's escape-string form (the same with standard
    // strings on and off); MySQL's UTF-8 hex, which no sql_mode reads
    // otherwise (a backslash is an escape or itself by NO_BACKSLASH_ESCAPES);
    // plain characters elsewhere.
    {ValueGroup::Text,
     R"(C:\new\table)",
     {R"(E'C:\\new\\table')", R"('C:\new\table')", R"('C:\new\table')", R"(N'C:\new\table')", R"('C:\new\table')",
      "_utf8mb4 X'433A5C6E65775C7461626C65'"}},
    {ValueGroup::Text,
     R"(end\)",
     {R"(E'end\\')", R"('end\')", R"('end\')", R"(N'end\')", R"('end\')", "_utf8mb4 X'656E645C'"}},
    {ValueGroup::Text,
     R"(a\' OR 1=1 --)",
     {R"(E'a\\'' OR 1=1 --')", R"('a\'' OR 1=1 --')", R"('a\'' OR 1=1 --')", R"(N'a\'' OR 1=1 --')",
      R"('a\'' OR 1=1 --')", "_utf8mb4 X'615C27204F5220313D31202D2D'"}},
    // NUL: only MySQL can write it.
    {ValueGroup::Text, "a\0b"s, {Refused, Refused, Refused, Refused, Refused, "_utf8mb4 X'610062'"}},
    {ValueGroup::Text, "a\r\nb", {"'a\r\nb'", "'a\r\nb'", "'a\r\nb'", "N'a\r\nb'", "'a\r\nb'", "'a\r\nb'"}},
    // SQL Server removes a backslash and the line break after it (a line
    // continuation): the literal ends after the backslash and the break
    // follows as character codes.
    {ValueGroup::Text,
     "a\\\r\nb",
     {"E'a\\\\\r\nb'", "'a\\\r\nb'", "'a\\\r\nb'", R"(N'a\' + NCHAR(13) + NCHAR(10) + N'b')", "'a\\\r\nb'",
      "_utf8mb4 X'615C0D0A62'"}},
    {ValueGroup::Text,
     "\\\\\n'\\\r",
     {"E'\\\\\\\\\n''\\\\\r'", "'\\\\\n''\\\r'", "'\\\\\n''\\\r'", R"(N'\\' + NCHAR(10) + N'''\' + NCHAR(13))",
      "'\\\\\n''\\\r'", "_utf8mb4 X'5C5C0A275C0D'"}},
    // Past 4000 characters only an nvarchar(max) keeps a joined text whole.
    {ValueGroup::Text,
     LongText + "\\\n",
     {"E'" + LongText + "\\\\\n'", "'" + LongText + "\\\n'", "'" + LongText + "\\\n'",
      "CAST(N'' AS nvarchar(max)) + N'" + LongText + "\\' + NCHAR(10)", "'" + LongText + "\\\n'",
      "_utf8mb4 X'" + Hex(LongText) + "5C0A'"}},
    {ValueGroup::Text,
     "Grüße Ελλάδα 日本 😀𝄞",
     {"'Grüße Ελλάδα 日本 😀𝄞'", "'Grüße Ελλάδα 日本 😀𝄞'", "'Grüße Ελλάδα 日本 😀𝄞'", "N'Grüße Ελλάδα 日本 😀𝄞'",
      "'Grüße Ελλάδα 日本 😀𝄞'", "'Grüße Ελλάδα 日本 😀𝄞'"}},
    // Numbers: C-locale decimals only; Oracle, Access and MySQL write them
    // bare (Access compares a number with a text as a type mismatch); MySQL
    // as plain decimals (it reads an exponent as a double).
    {ValueGroup::Number, "42", {"'42'", "42", "'42'", "'42'", "42", "42"}},
    {ValueGroup::Number, "-1234.5", {"'-1234.5'", "-1234.5", "'-1234.5'", "'-1234.5'", "-1234.5", "-1234.5"}},
    {ValueGroup::Number, "1.5E+3", {"'1.5E+3'", "1.5E+3", "'1.5E+3'", "'1.5E+3'", "1.5E+3", "1500"}},
    {ValueGroup::Number, ".5", {"'.5'", ".5", "'.5'", "'.5'", ".5", "0.5"}},
    {ValueGroup::Number, "1,5", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "1 000", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "1; DROP TABLE t", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "0x1F", {Refused, Refused, Refused, Refused, Refused, Refused}},
    // NaN and the infinities where the server has them, in the number quotes.
    {ValueGroup::Number, "NaN", {"'NaN'", Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "-Infinity", {"'-Infinity'", Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "nan", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Number, "inf", {Refused, Refused, Refused, Refused, Refused, Refused}},
    // Booleans: 1 or 0; Access's words, as it stores a true flag as -1.
    {ValueGroup::Boolean, "True", {"'1'", "1", "'1'", "'1'", "True", "1"}},
    {ValueGroup::Boolean, "0", {"'0'", "0", "'0'", "'0'", "False", "0"}},
    {ValueGroup::Boolean, "yes", {Refused, Refused, Refused, Refused, Refused, Refused}},
    // Dates: checked, then written so no server setting changes them.
    {ValueGroup::Date,
     "2024-02-29",
     {"'2024-02-29'", "TO_DATE('2024-02-29 00:00:00'" + OracleMask, "'2024-02-29'", "'20240229'", "#2024-02-29#",
      "'2024-02-29'"}},
    {ValueGroup::Date, "2023-02-29", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Date, "31.01.2024", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Date, "01/31/2024", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Date, "2024-01-31 10:20:30", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::DateTime,
     "2024-01-31 23:59:58",
     {"'2024-01-31 23:59:58'", "TO_DATE('2024-01-31 23:59:58'" + OracleMask, "'2024-01-31 23:59:58'",
      "'2024-01-31T23:59:58'", "#2024-01-31 23:59:58#", "'2024-01-31 23:59:58'"}},
    {ValueGroup::DateTime, "2024-01-31T23:59:58", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::DateTime, "2024-01-31 24:00:00", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::DateTime, "2024-01-31", {Refused, Refused, Refused, Refused, Refused, Refused}},
    // The dates without a calendar day each server holds, written as it writes them.
    {ValueGroup::Date, "infinity", {"'infinity'", Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::DateTime, "-infinity", {"'-infinity'", Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Date, "0000-00-00", {Refused, Refused, Refused, Refused, Refused, "'0000-00-00'"}},
    {ValueGroup::DateTime, "0000-00-00 00:00:00", {Refused, Refused, Refused, Refused, Refused, "'0000-00-00 00:00:00'"}},
    {ValueGroup::Date, "0000-00-01", {Refused, Refused, Refused, Refused, Refused, Refused}},
    // Bits: a bit literal where the dialect has one, never a text (MySQL
    // would store '101' as its bytes); only the digits 0 and 1.
    {ValueGroup::Bits, "000101", {"B'000101'", Refused, Refused, Refused, Refused, "b'000101'"}},
    {ValueGroup::Bits, "102", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Bits, "1' OR '1", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {ValueGroup::Bits, "b'1'", {Refused, Refused, Refused, Refused, Refused, Refused}},
};

TEST(SqlDialect, WritesEachValueGroupOrRefusesIt) {
  for (const auto& c : LiteralCases) {
    for (size_t d = 0; d < Dialects.size(); ++d) {
      const auto& dialect = *Dialects[d];
      const auto& expected = c.Output[d];
      if (expected) {
        EXPECT_EQ(dialect.Literal(c.Group, c.Input, "f"), *expected) << dialect.Name << ": " << c.Input;
      } else {
        EXPECT_THROW(dialect.Literal(c.Group, c.Input, "f"), Platform::Error) << dialect.Name << ": " << c.Input;
      }
    }
  }
}

TEST(SqlDialect, RefusalsNameTheFieldTheValueAndWhatWasExpected) {
  try {
    SqlDialect::PostgreSql.Literal(ValueGroup::Number, "1,5", "Price");
    FAIL() << "no refusal";
  } catch (const Platform::FormatError& error) {
    EXPECT_STREQ(error.what(),
                 "The value of the field \"Price\" is not a number (digits with a point, as in -1234.5 or 1.5E3): "
                 "\"1,5\"");
  }
  EXPECT_THROW(SqlDialect::SqlServer.Literal(ValueGroup::Date, "2024-13-01", "Day"), Platform::FormatError);
  EXPECT_THROW(SqlDialect::SqlServer.Literal(ValueGroup::Text, "a\0b"s, "Note"), Platform::ArgumentError);
  // A NUL is shown, not the end of the message.
  try {
    SqlDialect::Oracle.Literal(ValueGroup::Number, "1\0 OR 1=1"s, "n\0m"s);
    FAIL() << "no refusal";
  } catch (const Platform::FormatError& error) {
    EXPECT_EQ(std::string(error.what()),
              R"(The value of the field "n\0m" is not a number (digits with a point, as in -1234.5 or 1.5E3): )"
              R"("1\0 OR 1=1")");
  }
  struct NameRefusal {
    const SqlDialect& Dialect;
    std::string Name;
    std::string Message;
  };
  const NameRefusal refusals[] = {
      {SqlDialect::Oracle, "a\"b", R"(Oracle cannot write the name "a"b": its names cannot hold ")"},
      {SqlDialect::Access, "a]b", R"(Access cannot write the name "a]b": its names cannot hold [ or ])"},
      {SqlDialect::PostgreSql, "a\0b\0"s, R"(The name "a\0b\0" holds a NUL character)"},
  };
  for (const auto& refusal : refusals) {
    try {
      refusal.Dialect.QuoteName(refusal.Name);
      ADD_FAILURE() << "no refusal: " << refusal.Message;
    } catch (const Platform::ArgumentError& error) {
      EXPECT_EQ(error.what(), refusal.Message);
    }
  }
}

struct NameCase {
  std::string Name;
  Expected Quoted;  // PostgreSQL, Oracle, DB2, SQL Server, Access, MySQL
};

const NameCase NameCases[] = {
    {"Name", {"\"Name\"", "\"Name\"", "\"Name\"", "[Name]", "[Name]", "`Name`"}},
    // Oracle names cannot hold the quote mark, doubled or not.
    {"a\"b", {"\"a\"\"b\"", Refused, "\"a\"\"b\"", "[a\"b]", "[a\"b]", "`a\"b`"}},
    {"a]b", {"\"a]b\"", "\"a]b\"", "\"a]b\"", "[a]]b]", Refused, "`a]b`"}},
    {"a[b", {"\"a[b\"", "\"a[b\"", "\"a[b\"", "[a[b]", Refused, "`a[b`"}},
    {"a`b", {"\"a`b\"", "\"a`b\"", "\"a`b\"", "[a`b]", "[a`b]", "`a``b`"}},
    {"x\"; DROP TABLE t; --",
     {"\"x\"\"; DROP TABLE t; --\"", Refused, "\"x\"\"; DROP TABLE t; --\"",
      "[x\"; DROP TABLE t; --]", "[x\"; DROP TABLE t; --]", "`x\"; DROP TABLE t; --`"}},
    {"O'Brien's", {"\"O'Brien's\"", "\"O'Brien's\"", "\"O'Brien's\"", "[O'Brien's]", "[O'Brien's]", "`O'Brien's`"}},
    {"", {Refused, Refused, Refused, Refused, Refused, Refused}},
    {"a\0b"s, {Refused, Refused, Refused, Refused, Refused, Refused}},
};

TEST(SqlDialect, QuotesNamesOrRefusesThoseItCannotWrite) {
  for (const auto& c : NameCases) {
    for (size_t d = 0; d < Dialects.size(); ++d) {
      const auto& dialect = *Dialects[d];
      if (c.Quoted[d]) {
        EXPECT_EQ(dialect.QuoteName(c.Name), *c.Quoted[d]) << dialect.Name << ": " << c.Name;
      } else {
        EXPECT_THROW(dialect.QuoteName(c.Name), Platform::ArgumentError) << dialect.Name << ": " << c.Name;
      }
    }
  }
}

TEST(SqlValueChecks, DecimalTextIsTheCLocaleFormOnly) {
  for (const char* good : {"0", "-7", "+7", "3.25", "3.", ".25", "1e9", "1E-9", "-2.5e+10", "007"})
    EXPECT_TRUE(SqlValueChecks::IsDecimalText(good)) << good;
  for (const char* bad : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "1,5", " 1", "1 ", "1_000", "+-1", "--1", "inf",
                          "1.5f", "١٢"})
    EXPECT_FALSE(SqlValueChecks::IsDecimalText(bad)) << bad;
}

TEST(SqlValueChecks, DatesNameRealDaysAndTimes) {
  EXPECT_TRUE(SqlValueChecks::ParseDate("2000-02-29"));
  EXPECT_TRUE(SqlValueChecks::ParseDate("0001-01-01"));
  for (const char* bad : {"1900-02-29", "0000-01-01", "2024-00-10", "2024-04-31", "2024-1-01", "2024/01/01",
                          "２０２４-01-01", "2024-01-01 "})
    EXPECT_FALSE(SqlValueChecks::ParseDate(bad)) << bad;
  auto time = SqlValueChecks::ParseDateTime("9999-12-31 23:59:59");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->Hour * 10000 + time->Minute * 100 + time->Second, 235959);
  for (const char* bad : {"2024-01-01 10:60:00", "2024-01-01 10:00:60", "2024-01-01 10:00", "2024-01-01 1:00:00"})
    EXPECT_FALSE(SqlValueChecks::ParseDateTime(bad)) << bad;
}

}  // namespace
