// The filter and sort text built from page requests: golden texts, hostile
// values, and what the texts select when the table evaluates them.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "toolkit/DataTableHelpers.h"

using namespace Platform;
using namespace QuarnLib;
using QuarnLib::Toolkit::DataTableHelpers;

namespace {

using Names = std::vector<std::string>;

// A null pointer leaves the field as FilterCondition creates it, so tests can express a part that
// was not sent. That differs from an empty text, which is assigned.
FilterCondition Condition(const char* joiner, const char* column, const char* op, std::optional<std::string> value) {
  FilterCondition condition;
  if (joiner) condition.Joiner = joiner;
  if (column) condition.ColumnName = column;
  if (op) condition.Operator = op;
  condition.Value = std::move(value);
  return condition;
}

TEST(BuildFilterClause, GoldenTextsForEveryOperatorAndKind) {
  struct Case {
    ColumnKind kind;
    const char* op;
    const char* value;
    const char* expected;
  };
  // Negated operators come wrapped in parentheses. In LIKE patterns the characters %, *, [ and ]
  // from the value are each put in brackets, so Contains 50% becomes '%50[%]%', where only the
  // outer percent signs are wildcards. Comparisons such as Equal leave them alone and just double
  // the quotes. Number and date columns go through TEXT() for patterns, and the null tests ignore
  // the value.
  const Case cases[] = {
      {ColumnKind::Text, "Equal", "a", "[C] = 'a'"},
      {ColumnKind::Text, "NotEqual", "a", "([C] <> 'a')"},
      {ColumnKind::Text, "Greater", "a", "[C] > 'a'"},
      {ColumnKind::Text, "GreaterOrEqual", "a", "[C] >= 'a'"},
      {ColumnKind::Text, "Less", "a", "[C] < 'a'"},
      {ColumnKind::Text, "LessOrEqual", "a", "[C] <= 'a'"},
      {ColumnKind::Text, "StartsWith", "a", "[C] LIKE 'a%'"},
      {ColumnKind::Text, "NotStartsWith", "a", "([C] NOT LIKE 'a%')"},
      {ColumnKind::Text, "Contains", "a", "[C] LIKE '%a%'"},
      {ColumnKind::Text, "NotContains", "a", "([C] NOT LIKE '%a%')"},
      {ColumnKind::Text, "IsNull", "ignored", "[C] IS NULL"},
      {ColumnKind::Text, "IsNotNull", nullptr, "[C] IS NOT NULL"},
      {ColumnKind::Text, "Equal", "O'Brien", "[C] = 'O''Brien'"},
      {ColumnKind::Text, "Equal", "50% of *", "[C] = '50% of *'"},
      {ColumnKind::Text, "Contains", "50%", "[C] LIKE '%50[%]%'"},
      {ColumnKind::Text, "StartsWith", "a*[b]'", "[C] LIKE 'a[*][[]b[]]''%'"},
      {ColumnKind::Text, "Equal", "' OR [C] LIKE '%", "[C] = ''' OR [C] LIKE ''%'"},
      {ColumnKind::Text, "Equal", nullptr, "[C] = ''"},
      {ColumnKind::Number, "Equal", "5", "[C] = 5"},
      {ColumnKind::Number, "NotEqual", "-2.5", "([C] <> -2.5)"},
      {ColumnKind::Number, "Greater", "1e3", "[C] > 1e3"},
      {ColumnKind::Number, "LessOrEqual", ".5", "[C] <= .5"},
      {ColumnKind::Number, "Contains", "5", "TEXT([C]) LIKE '%5%'"},
      {ColumnKind::Number, "NotStartsWith", "1", "(TEXT([C]) NOT LIKE '1%')"},
      {ColumnKind::Number, "IsNull", nullptr, "[C] IS NULL"},
      {ColumnKind::DateTime, "Equal", "2024-01-02", "[C] = DATE('2024-01-02')"},
      {ColumnKind::DateTime, "Less", "2024-01-02 10:30:00", "[C] < DATE('2024-01-02 10:30:00')"},
      {ColumnKind::DateTime, "StartsWith", "2024-01", "TEXT([C]) LIKE '2024-01%'"},
      {ColumnKind::DateTime, "IsNotNull", nullptr, "[C] IS NOT NULL"},
      {ColumnKind::Flag, "IsNull", nullptr, "[C] IS NULL"},
      {ColumnKind::Other, "IsNotNull", nullptr, "[C] IS NOT NULL"},
  };
  for (const auto& c : cases) {
    const auto value = c.value ? std::optional<std::string>(c.value) : std::nullopt;
    EXPECT_EQ(DataTableHelpers::BuildFilterClause("C", c.kind, std::string(c.op), value), c.expected)
        << c.op << " " << ColumnKindName(c.kind) << " " << (c.value ? c.value : "(absent)");
  }
  // Inside a bracketed column name, both the closing bracket and the backslash take a backslash in
  // front. Otherwise the ] in a]b\c would end the name early.
  EXPECT_EQ(DataTableHelpers::BuildFilterClause("a]b\\c", ColumnKind::Text, std::string("Equal"), "x"),
            "[a\\]b\\\\c] = 'x'");
}

TEST(BuildFilterClause, RefusesWhatCannotBeAValidClause) {
  struct Case {
    ColumnKind kind;
    std::optional<std::string> op;
    const char* value;
  };
  // Numbers and dates stand in the clause without text quoting of their own choosing, so the whole
  // value must parse: a valid start such as 5 followed by more text is refused, as are hex and a
  // decimal comma. Operator names are case-sensitive, so "equal" fails. Flag and Other columns
  // refuse comparisons and patterns, though the golden cases accept null tests for them.
  const Case cases[] = {
      {ColumnKind::Number, "Equal", "5 OR 1 = 1"},
      {ColumnKind::Number, "Equal", "5) OR ([C] IS NULL"},
      {ColumnKind::Number, "Greater", ""},
      {ColumnKind::Number, "Less", "0x10"},
      {ColumnKind::Number, "Less", "1,5"},
      {ColumnKind::DateTime, "Equal", "yesterday"},
      {ColumnKind::DateTime, "Equal", "2024-01-02') OR ('1"},
      {ColumnKind::Text, std::nullopt, "a"},
      {ColumnKind::Text, "equal", "a"},
      {ColumnKind::Text, "Equals", "a"},
      {ColumnKind::Text, "", "a"},
      {ColumnKind::Flag, "Equal", "True"},
      {ColumnKind::Flag, "Contains", "T"},
      {ColumnKind::Other, "Equal", "x"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(DataTableHelpers::BuildFilterClause("C", c.kind, c.op, std::string(c.value)), ArgumentError)
        << c.op.value_or("(absent)") << " " << c.value;
  }
}

// Orders: Customer (text, captioned "Client"), Amount (decimal), Placed
// (date), Paid (flag), Remark (text with nulls).
std::shared_ptr<DataTable> Orders() {
  // Cells are given in the order the columns are added, and std::monostate stands for null. The
  // rows are picked for the cases below: names differing only in case, two equal amounts, nulls in
  // three columns, and remarks containing wildcard characters.
  auto table = std::make_shared<DataTable>("Orders");
  table->Columns().Add("Customer").SetCaption("Client");
  table->Columns().Add("Amount", DataType::Decimal());
  table->Columns().Add("Placed", DataType::DateTime());
  table->Columns().Add("Paid", DataType::Boolean());
  table->Columns().Add("Remark");
  table->AddRow({"Anna", 120.5, DateTime(2024, 1, 5, 9, 30), true, "50% deposit"});
  table->AddRow({"O'Brien", 80.0, DateTime(2024, 2, 1), false, std::monostate{}});
  table->AddRow({"bob", 500.0, DateTime(2024, 2, 1, 12, 0), true, "rush*"});
  table->AddRow({"BOB", 15.25, DateTime(2023, 12, 24), std::monostate{}, "[gift]"});
  table->AddRow({"Carla", 80.0, std::monostate{}, false, "500 units"});
  return table;
}

// Sends the conditions through CopyPage, so the generated texts are really parsed and evaluated by
// the table. With -1 as page number and page size all matching rows come back on one page.
// Customer names are returned because they identify the rows.
Names Customers(const std::vector<FilterCondition>& filters, const std::vector<Bridge::SortCondition>& sorts = {}) {
  auto table = Orders();
  Bridge::TablePage page;
  page.Name = "Orders";
  page.PageNumber = -1;
  page.PageSize = -1;
  page.Filters = filters;
  page.Sorts = sorts;
  int32_t pageCount = 0;
  auto result = DataTableHelpers::CopyPage(*table, page, pageCount);
  return DataTableHelpers::SelectColumnValues<std::string>(*result, "Customer");
}

TEST(BuildFilterText, SelectsTheExpectedRowsThroughThePagingPath) {
  struct Case {
    const char* label;
    std::vector<FilterCondition> filters;
    Names expected;
  };
  // Several rows are near misses on purpose. If % in "5%u" acted as a wildcard, "500 units" would
  // match, so the empty result proves the escaping. NotContains "x" drops O'Brien, whose remark is
  // null, because a null satisfies neither a pattern nor its negation. A date without a time means
  // midnight, so Less 2024-02-01 leaves out O'Brien, placed exactly then.
  const Case cases[] = {
      {"no filter", {}, {"Anna", "O'Brien", "bob", "BOB", "Carla"}},
      {"quote in a value", {Condition(nullptr, "Customer", "Equal", "O'Brien")}, {"O'Brien"}},
      {"caption names the column", {Condition(nullptr, "Client", "Equal", "Anna")}, {"Anna"}},
      {"case-insensitive equality", {Condition(nullptr, "Customer", "Equal", "bob")}, {"bob", "BOB"}},
      {"case-insensitive pattern", {Condition(nullptr, "Customer", "StartsWith", "B")}, {"bob", "BOB"}},
      {"percent matched literally", {Condition(nullptr, "Remark", "Contains", "50%")}, {"Anna"}},
      {"percent is no wildcard", {Condition(nullptr, "Remark", "StartsWith", "5%u")}, {}},
      {"star matched literally", {Condition(nullptr, "Remark", "Contains", "h*")}, {"bob"}},
      {"brackets matched literally", {Condition(nullptr, "Remark", "StartsWith", "[g")}, {"BOB"}},
      {"null fails a pattern", {Condition(nullptr, "Remark", "NotContains", "x")}, {"Anna", "bob", "BOB", "Carla"}},
      {"null test", {Condition(nullptr, "Remark", "IsNull", std::nullopt)}, {"O'Brien"}},
      {"flag null test", {Condition(nullptr, "Paid", "IsNotNull", std::nullopt)}, {"Anna", "O'Brien", "bob", "Carla"}},
      {"number comparison", {Condition(nullptr, "Amount", "GreaterOrEqual", "80")}, {"Anna", "O'Brien", "bob", "Carla"}},
      {"number as text", {Condition(nullptr, "Amount", "Contains", ".2")}, {"BOB"}},
      {"date comparison", {Condition(nullptr, "Placed", "Less", "2024-02-01")}, {"Anna", "BOB"}},
      {"date with time", {Condition(nullptr, "Placed", "Equal", "2024-02-01 12:00")}, {"bob"}},
      {"date as text", {Condition(nullptr, "Placed", "StartsWith", "2024-02")}, {"O'Brien", "bob"}},
      {"AND joins",
       {Condition(nullptr, "Amount", "Equal", "80"), Condition("and", "Customer", "NotEqual", "carla")},
       {"O'Brien"}},
      {"AND binds before OR",
       {Condition(nullptr, "Customer", "Equal", "Anna"), Condition("OR", "Amount", "Greater", "100"),
        Condition("AND", "Remark", "IsNotNull", std::nullopt)},
       {"Anna", "bob"}},
      {"the first joiner is not used",
       {Condition("nonsense", "Customer", "Equal", "Carla"), Condition("Or", "Customer", "Equal", "Anna")},
       {"Anna", "Carla"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Customers(c.filters), c.expected) << c.label;
}

TEST(BuildFilterText, GoldenTextOfJoinedConditions) {
  auto table = Orders();
  // The first joiner has nothing before it and is dropped. Later ones are accepted in any case and
  // written in capitals, and the caption Client is replaced by the real column name Customer.
  const std::vector<FilterCondition> filters{Condition("OR", "Client", "Equal", "x"),
                                             Condition("or", "Amount", "Greater", "5"),
                                             Condition("And", "Remark", "NotContains", "y")};
  EXPECT_EQ(DataTableHelpers::BuildFilterText(filters, table->Columns()),
            "[Customer] = 'x' OR [Amount] > 5 AND ([Remark] NOT LIKE '%y%')");
  // No conditions give an empty text, which the paging cases above show selects every row.
  EXPECT_EQ(DataTableHelpers::BuildFilterText({}, table->Columns()), "");
}

TEST(BuildFilterText, RefusesInjectedJoinersNumbersAndUnknownColumns) {
  auto table = Orders();
  // Takes the list by value so that each check can pass a braced list directly.
  const auto build = [&](std::vector<FilterCondition> filters) {
    return DataTableHelpers::BuildFilterText(filters, table->Columns());
  };
  const auto first = Condition(nullptr, "Customer", "Equal", "a");
  // The joiner is written into the text outside any quotes, so it must be the word AND or OR as a
  // whole. From the second condition on, leaving it out is an error too.
  EXPECT_THROW(build({first, Condition("OR [Amount] > 0 OR", "Customer", "Equal", "b")}), ArgumentError);
  EXPECT_THROW(build({first, Condition(nullptr, "Customer", "Equal", "b")}), ArgumentError);
  EXPECT_THROW(build({first, Condition("XOR", "Customer", "Equal", "b")}), ArgumentError);
  EXPECT_THROW(build({Condition(nullptr, "Amount", "Equal", "1 OR [Amount] > 0")}), ArgumentError);
  // The name has to be found among the table's columns before it is used, so text that tries to
  // close the bracket ends as an unknown column. The lookup is case-sensitive: "customer" isn't
  // found either. A name that was not given at all is an ArgumentError instead.
  EXPECT_THROW(build({Condition(nullptr, "Customer] = 'x' OR [Amount", "Equal", "a")}), NotFound);
  EXPECT_THROW(build({Condition(nullptr, "customer", "Equal", "a")}), NotFound);
  EXPECT_THROW(build({Condition(nullptr, nullptr, "Equal", "a")}), ArgumentError);
}

// A true DirectionFlag means ascending, as the ASC expected for it below shows.
Bridge::SortCondition Sort(const char* column, bool ascending) {
  Bridge::SortCondition sort;
  sort.ColumnName = column;
  sort.DirectionFlag = ascending;
  return sort;
}

TEST(BuildSortText, NamesBracketedColumnsWithDirections) {
  auto table = Orders();
  const auto& columns = table->Columns();
  EXPECT_EQ(DataTableHelpers::BuildSortText({}, columns), "");
  EXPECT_EQ(DataTableHelpers::BuildSortText({Sort("Amount", true)}, columns), "[Amount] ASC");
  EXPECT_EQ(DataTableHelpers::BuildSortText({Sort("Client", false), Sort("Placed", true)}, columns),
            "[Customer] DESC, [Placed] ASC");
  EXPECT_THROW(DataTableHelpers::BuildSortText({Sort("Nope", true)}, columns), NotFound);
  // Carla and O'Brien both have the amount 80, so the second sort column decides between them.
  EXPECT_EQ(Customers({}, {Sort("Amount", false), Sort("Customer", true)}),
            (Names{"bob", "Anna", "Carla", "O'Brien", "BOB"}));
  // Carla has no date and comes first: null sorts before every date in ascending order.
  EXPECT_EQ(Customers({}, {Sort("Placed", true)}), (Names{"Carla", "BOB", "Anna", "O'Brien", "bob"}));
}

}  // namespace
