// The one-pass answer reader where it can fail differently from a reader of
// a whole JSON tree: values across the parser's 64-byte blocks and at the
// end of the text, a very large string, numbers at the edges of 64 bits, and
// faults of the text in places the reader skips or reads late.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/CommandMode.h"
#include "model/protocol/ExecutionSteps.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

std::string QueryAnswerWithCell(const std::string& before, const std::string& value) {
  return R"({"Success":true,)" + before + R"("Tables":[{"Columns":[{"Name":"C","Index":0}],)"
         R"("Rows":[{"Cells":[{"ColumnIndex":0,"Value":)" + value + R"(}],"Index":0}]}]})";
}

Value CellOf(const std::string& text) {
  auto answer = ExecutionSteps::ParseAnswer(CommandMode::Query, text);
  return answer.Query->Tables.at(0).Rows.at(0).Cells.at(0).Value();
}

std::string FailureOf(CommandMode mode, const std::string& text) {
  try {
    ExecutionSteps::ParseAnswer(mode, text);
  } catch (const Platform::FormatError& error) {
    return Platform::ExceptionMessages(error).front();
  }
  return "read";
}

TEST(AnswerReaderTest, ValuesAcrossBlockBoundariesAndAtTheEndOfTheTextReadWhole) {
  // Escapes, two-, three- and four-byte characters and numbers, each moved
  // over two 64-byte boundaries one byte at a time.
  struct Case {
    const char* Name;
    std::string Token;
    Value Expected;
  };
  const Case cases[] = {
      {"escaped text", R"("a\"b\\c\u00e4\ud834\udd1e\n")", "a\"b\\c\xC3\xA4\xF0\x9D\x84\x9E\n"},
      {"raw characters", "\"\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E\"", "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E"},
      {"whole number", "-1234567890123", -1234567890123},
      {"fraction", "-12345.678e-3", -12.345678},
      {"literal", "false", false},
  };
  for (const auto& c : cases) {
    for (size_t shift = 0; shift < 130; ++shift) {
      SCOPED_TRACE(std::string(c.Name) + " shifted by " + std::to_string(shift));
      auto text = QueryAnswerWithCell(R"("Message":")" + std::string(shift, 'm') + R"(",)", c.Token);
      ASSERT_EQ(CellOf(text), c.Expected);
    }
  }
  // An answer whose last value ends exactly where the text ends, at every
  // length around a block.
  for (size_t length = 60; length < 140; ++length) {
    const std::string head = R"({"Success":true,"Id":")";
    const std::string tail = R"(","Data":[12345]})";
    auto text = head + std::string(length - head.size() - tail.size(), 'i') + tail;
    auto answer = ExecutionSteps::ParseAnswer(CommandMode::Invoke, text);
    ASSERT_TRUE(answer.Invoke->Data) << length;
    EXPECT_EQ(answer.Invoke->Data->at(0), 12345) << length;
  }
}

TEST(AnswerReaderTest, AVeryLargeStringReadsWhole) {
  std::string big(16u * 1024 * 1024, 'x');
  for (size_t i = 0; i < big.size(); i += 4099) big[i] = '\t';  // written as \t escapes
  Value expected = big;
  auto value = CellOf(QueryAnswerWithCell("", expected.dump()));
  ASSERT_TRUE(value.is_string());
  EXPECT_TRUE(value.get_ref<const std::string&>() == big);
}

TEST(AnswerReaderTest, NumbersAtTheEdgesOf64BitsKeepTheKindAFullParseGives) {
  constexpr auto i64 = std::numeric_limits<int64_t>::min();
  constexpr auto u64 = std::numeric_limits<uint64_t>::max();
  struct Case {
    const char* Token;
    Value::value_t Kind;
    Value Expected;
  };
  const Case cases[] = {
      {"0", Value::value_t::number_unsigned, 0u},
      {"-0", Value::value_t::number_integer, 0},
      {"9223372036854775807", Value::value_t::number_unsigned, 9223372036854775807u},
      {"9223372036854775808", Value::value_t::number_unsigned, 9223372036854775808u},
      {"18446744073709551615", Value::value_t::number_unsigned, u64},
      {"18446744073709551616", Value::value_t::number_float, 18446744073709551616.0},
      {"-9223372036854775808", Value::value_t::number_integer, i64},
      {"-9223372036854775809", Value::value_t::number_float, -9223372036854775809.0},
      {"123456789012345678901234567890", Value::value_t::number_float, 1.2345678901234568e29},
      {"1.7976931348623157e308", Value::value_t::number_float, std::numeric_limits<double>::max()},
      {"4.9e-324", Value::value_t::number_float, std::numeric_limits<double>::denorm_min()},
      {"1e-400", Value::value_t::number_float, 0.0},
      {"2E+3", Value::value_t::number_float, 2000.0},
      // More than 19 significant digits after the point, behind zeros.
      {"0.59223372036854775808", Value::value_t::number_float, 0.59223372036854775808},
      {"-0.0000059223372036854775808e2", Value::value_t::number_float, -0.00059223372036854775808},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Token);
    for (auto mode : {CommandMode::Query, CommandMode::Invoke}) {
      Value value = mode == CommandMode::Query
                        ? CellOf(QueryAnswerWithCell("", c.Token))
                        : ExecutionSteps::ParseAnswer(mode, std::string(R"({"Data":[)") + c.Token + "]}").Invoke->Data->at(0);
      EXPECT_EQ(value.type(), c.Kind);
      EXPECT_EQ(value, c.Expected);
    }
  }
}

TEST(AnswerReaderTest, FaultsOfTheTextAreToldWhereverTheReaderMeetsThem) {
  const std::string notJson = "The bridge's answer is not valid JSON";
  const std::string notRead = "The bridge's answer could not be read";
  struct Case {
    const char* Name;
    CommandMode Mode;
    std::string Text;
    std::string Message;
  };
  const Case cases[] = {
      {"a second value after the answer", CommandMode::Invoke, R"({"Success":true}{})", notJson},
      {"text after the answer", CommandMode::Invoke, R"({"Success":true} x)", notJson},
      {"white space after the answer", CommandMode::Invoke, "{\"Success\":true} \r\n\t", "read"},
      {"a wrong kind before broken text", CommandMode::Invoke, R"({"Success":"yes","Id":tru})", notJson},
      {"a wrong kind in valid text", CommandMode::Invoke, R"({"Success":"yes","Id":"a"})", notRead},
      {"a wrong kind in a cell before broken text", CommandMode::Query,
       R"({"Tables":[{"Rows":[{"Cells":[{"ColumnIndex":"x"}]}]}],"Id":[1 2]})", notJson},
      {"broken JSON inside an unknown member", CommandMode::Invoke, R"({"Other":{"a":[1 2]},"Success":true})", notJson},
      {"a bad literal inside an unknown member", CommandMode::Query, R"({"Other":[nul],"Success":true})", notJson},
      {"a bad number inside an unknown member", CommandMode::Query, R"({"Other":[01],"Success":true})", notJson},
      {"a raw control character in a text", CommandMode::Invoke, "{\"Message\":\"a\x01z\"}", notJson},
      {"a lone surrogate", CommandMode::Query, QueryAnswerWithCell("", R"("\ud800")"), notJson},
      {"a NUL byte after a number", CommandMode::Invoke, std::string("{\"Data\":[12\0" "34]}", 16), notJson},
      {"a sign without digits", CommandMode::Query, QueryAnswerWithCell("", "-"), notJson},
      {"a number beyond the largest double", CommandMode::Query, QueryAnswerWithCell("", "-1e400"), notJson},
      {"a list as the answer", CommandMode::Query, "[1,2]", notRead},
      {"a broken list as the answer", CommandMode::Query, "[1,2", notJson},
      {"text as the answer", CommandMode::Invoke, R"("ok")", notRead},
      {"a row that is a number", CommandMode::Query, R"({"Tables":[{"Rows":[7]}]})", notRead},
      {"a bad escape in the name of a row's unknown member", CommandMode::Query,
       R"({"Tables":[{"Rows":[{"Cx\c":1,"Cells":[]}]}]})", notJson},
      {"a bad escape in the name of a cell's unknown member", CommandMode::Query,
       R"({"Tables":[{"Rows":[{"Cells":[{"Vx\q":1}]}]}]})", notJson},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FailureOf(c.Mode, c.Text), c.Message);
  }
  // The depth scan skips strings to their closing quote: after an even run
  // of backslashes a quote closes the string, after an odd run it does not.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  EXPECT_EQ(FailureOf(CommandMode::Invoke, R"({"Message":"a\\\\","Data":[)" + deep + "]}"),
            "The bridge's answer is nested deeper than 64 levels and was not read");
  EXPECT_EQ(FailureOf(CommandMode::Invoke, R"({"Message":"a\\\"\\\")" + deep + R"(","Data":[1]})"), "read");
  // Nesting up to the limit is read wherever it stands; one level more is
  // refused with the limit's message.
  auto nested = [](int lists) { return std::string(lists, '[') + "1" + std::string(lists, ']'); };
  struct Nesting {
    const char* Name;
    CommandMode Mode;
    std::function<std::string(const std::string&)> Answer;
    int ListsAtTheLimit;
  };
  const Nesting nestings[] = {
      {"an unknown member", CommandMode::Invoke, [](const std::string& v) { return R"({"Other":)" + v + "}"; }, 63},
      {"the answer's data", CommandMode::Invoke, [](const std::string& v) { return R"({"Data":[)" + v + "]}"; }, 62},
      {"a cell's value", CommandMode::Query, [](const std::string& v) { return QueryAnswerWithCell("", v); }, 57},
      {"a row's unknown member", CommandMode::Query,
       [](const std::string& v) { return R"({"Tables":[{"Rows":[{"Other":)" + v + R"(,"Cells":[]}]}]})"; }, 59},
  };
  for (const auto& n : nestings) {
    SCOPED_TRACE(n.Name);
    EXPECT_EQ(FailureOf(n.Mode, n.Answer(nested(n.ListsAtTheLimit))), "read");
    EXPECT_EQ(FailureOf(n.Mode, n.Answer(nested(n.ListsAtTheLimit + 1))),
              "The bridge's answer is nested deeper than 64 levels and was not read");
  }
  EXPECT_EQ(CellOf(QueryAnswerWithCell("", nested(57))), Value::parse(nested(57)));

}

// The causes of a refused answer, joined by " / ".
std::string CausesOf(CommandMode mode, const std::string& text) {
  try {
    ExecutionSteps::ParseAnswer(mode, text);
  } catch (const Platform::FormatError& error) {
    std::string causes;
    for (const auto& line : Platform::ExceptionMessages(error)) causes += (causes.empty() ? "" : " / ") + line;
    return causes;
  }
  return "read";
}

// A name given twice, or in other letter case than the record's member,
// leaves the reader to guess which value the bridge meant: the answer is
// refused and the member named. Each answer is read as it is (the one pass)
// and behind a value nested to the limit (which sends it down the slow road).
TEST(AnswerReaderTest, MembersGivenTwiceOrInOtherLetterCaseAreRefusedNamingTheMember) {
  const std::string notRead = "The bridge's answer could not be read / ";
  // Sends the answer down the slow road.
  const std::string atTheLimit = std::string(63, '[') + std::string(63, ']');
  struct Case {
    const char* Name;
    CommandMode Mode;
    std::string Members;  // the answer's object without its braces
    std::string Cause;    // empty: read
  };
  const Case cases[] = {
      {"a flag in other case beside the member", CommandMode::Invoke,
       R"("Success":false,"Message":"no","SUCCESS":true,"Data":["t"])",
       R"(BridgeResponse: the member "SUCCESS" differs from "Success" only in letter case)"},
      {"a flag in other case alone", CommandMode::Invoke, R"("success":true,"Data":["t"])",
       R"(BridgeResponse: the member "success" differs from "Success" only in letter case)"},
      {"a flag given twice", CommandMode::Invoke, R"("Success":false,"Success":true,"Data":["t"])",
       R"(the member "Success" is given twice)"},
      {"a list given twice", CommandMode::Invoke, R"("Data":true,"Id":"a","Data":["t"])",
       R"(the member "Data" is given twice)"},
      {"an unknown member given twice", CommandMode::Invoke, R"("Other":1,"Success":true,"Other":2)",
       R"(the member "Other" is given twice)"},
      {"a name repeated inside the data", CommandMode::Invoke, R"("Success":true,"Data":[{"a":1,"a":2}])",
       R"(the member "a" is given twice)"},
      {"names in other case inside the data are names of their own", CommandMode::Invoke,
       R"("Success":true,"Data":[{"a":1,"A":2}])", ""},
      {"a table's member in other case", CommandMode::Query, R"("Success":true,"Tables":[{"rows":[]}])",
       R"(ResultTable: the member "rows" differs from "Rows" only in letter case)"},
      {"a column's member given twice", CommandMode::Query,
       R"("Success":true,"Tables":[{"Columns":[{"Name":"a","Name":"b"}]}])", R"(the member "Name" is given twice)"},
      {"a row's cells given twice", CommandMode::Query, R"("Success":true,"Tables":[{"Rows":[{"Cells":[],"Cells":[]}]}])",
       R"(the member "Cells" is given twice)"},
      {"a row's index in other case", CommandMode::Query, R"("Success":true,"Tables":[{"Rows":[{"INDEX":1}]}])",
       R"(ResultRow: the member "INDEX" differs from "Index" only in letter case)"},
      {"a cell's value given twice", CommandMode::Query,
       R"("Success":true,"Tables":[{"Rows":[{"Cells":[{"ColumnIndex":0,"Value":1,"Value":2}]}]}])",
       R"(the member "Value" is given twice)"},
      {"a cell's value in other case", CommandMode::Query,
       R"("Success":true,"Tables":[{"Rows":[{"Cells":[{"ColumnIndex":0,"value":1}]}]}])",
       R"(ResultCell: the member "value" differs from "Value" only in letter case)"},
      {"a cell's value written with an escape", CommandMode::Query,
       R"("Success":true,"Tables":[{"Rows":[{"Cells":[{"ColumnIndex":0,"\u0056alue":1}]}]}])", ""},
      {"a cell's unknown member given twice", CommandMode::Query,
       R"("Success":true,"Tables":[{"Rows":[{"Cells":[{"x":0,"x":1}]}]}])", R"(the member "x" is given twice)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const auto& text : {"{" + c.Members + "}", R"({"Deep":)" + atTheLimit + "," + c.Members + "}"}) {
      const auto causes = CausesOf(c.Mode, text);
      if (c.Cause.empty()) {
        EXPECT_EQ(causes, "read") << text;
        continue;
      }
      // A record's member is named under the list that holds the record.
      EXPECT_EQ(causes.rfind(notRead, 0), 0u) << causes;
      EXPECT_NE(causes.find(c.Cause), std::string::npos) << causes;
    }
  }
  // A table whose rows are null carries no rows: refused as well; with no
  // rows given at all it is an empty table.
  EXPECT_EQ(FailureOf(CommandMode::Query, R"({"Success":true,"Tables":[{"Rows":null}]})"),
            "The bridge's answer could not be read");
  EXPECT_EQ(FailureOf(CommandMode::Query, R"({"Success":true,"Tables":[{"Rows":[]},{"Columns":[]}]})"), "read");
}

}  // namespace
