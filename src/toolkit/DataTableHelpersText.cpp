// The sort and filter text of page requests, in the expression language of
// the in-memory tables (platform/data/FilterExpression.h).
#include <fmt/format.h>

#include "platform/data/DateText.h"
#include "platform/data/FilterExpression.h"
#include "platform/data/UnicodeText.h"
#include "toolkit/DataTableHelpers.h"

namespace QuarnLib::Toolkit {

namespace {

// Selects how BuildFilterClause uses an operator's text, and whether the condition's value is
// looked at.
enum class Group { Comparison, Pattern, NullTest };

struct OperatorText {
  const char* Name;
  Group Kind;
  // Comparison: put before the value. Pattern: the lead before the value.
  // Null test: the whole clause, with the column in the placeholder.
  const char* Text;
};

using Ops = DataTableHelpers::Operators;

// Names are compared exactly, including case. The pattern leads open a quote that PatternTail
// closes, so the two must be changed together.
constexpr OperatorText OperatorTexts[] = {
    {Ops::Equal, Group::Comparison, " = "},
    {Ops::NotEqual, Group::Comparison, " <> "},
    {Ops::Greater, Group::Comparison, " > "},
    {Ops::GreaterOrEqual, Group::Comparison, " >= "},
    {Ops::Less, Group::Comparison, " < "},
    {Ops::LessOrEqual, Group::Comparison, " <= "},
    {Ops::StartsWith, Group::Pattern, " LIKE '"},
    {Ops::NotStartsWith, Group::Pattern, " NOT LIKE '"},
    {Ops::Contains, Group::Pattern, " LIKE '%"},
    {Ops::NotContains, Group::Pattern, " NOT LIKE '%"},
    {Ops::IsNull, Group::NullTest, "{} IS NULL"},
    {Ops::IsNotNull, Group::NullTest, "{} IS NOT NULL"},
};

constexpr const char* PatternTail = "%'";
constexpr const char* Quote = "'";
constexpr const char* DateOpening = "DATE('";
constexpr const char* DateClosing = "')";
// Turns a number or date column into text, since patterns compare text.
constexpr const char* TextConversion = "TEXT({})";
// A negating operator (its case-folded text starts with the marker) gets its
// clause in parentheses, so it reads as one unit between joiners.
constexpr const char* NegationMarker = "not";
// Both forms take the column expression first and the operator with its value second.
constexpr const char* NegatedClause = "({}{})";
constexpr const char* PlainClause = "{}{}";
constexpr const char* SortSeparator = ", ";
constexpr const char* AscendingText = " ASC";
constexpr const char* DescendingText = " DESC";

// "[name]" with \ and ] escaped.
std::string ColumnReference(std::string_view name) {
  std::string text = "[";
  for (char c : name) {
    // A column called a]b becomes [a\]b]; unescaped, its own bracket would end the reference
    // early.
    if (c == '\\' || c == ']') text.push_back('\\');
    text.push_back(c);
  }
  return text + "]";
}

// The value with every quote doubled, so it cannot end its literal early.
std::string DoubleQuotes(std::string_view value) {
  std::string text;
  for (char c : value) {
    text.push_back(c);
    if (c == '\'') text.push_back('\'');
  }
  return text;
}

// The value with its own wildcard and bracket characters made literal.
std::string EscapePattern(std::string_view value) {
  std::string text;
  for (char c : value) {
    // Each special character gets its own brackets: 50% becomes 50[%], which matches a real
    // percent sign.
    if (c == '%' || c == '*' || c == '[' || c == ']') {
      text += '[';
      text += c;
      text += ']';
    } else {
      text.push_back(c);
    }
  }
  return text;
}

// The first piece is taken alone, so the text never starts with a space.
std::string Join(const std::string& running, const std::string& piece) {
  return running.empty() ? piece : fmt::format("{} {}", running, piece);
}

// Returns the fixed joiner constant rather than the received text, so the caller's spelling never
// reaches the expression. A missing joiner is refused like an unknown one.
const char* Joiner(const std::optional<std::string>& joiner) {
  const std::string folded = Platform::FoldCase(joiner.value_or(""));
  if (folded == "and") return DataTableHelpers::AndJoiner;
  if (folded == "or") return DataTableHelpers::OrJoiner;
  throw Platform::ArgumentError(fmt::format("'{}' does not join filter conditions; use AND or OR", joiner.value_or("")));
}

}  // namespace

// A name match wins over a caption match, so a column whose name equals another's caption is the
// one found. Captions must match exactly, and duplicates resolve to the first column. The returned
// reference points into the collection and must not outlive its column.
const Platform::DataColumn& DataTableHelpers::ResolveColumn(const Platform::DataColumnCollection& columns,
                                                            const std::optional<std::string>& nameOrCaption) {
  if (!nameOrCaption) throw Platform::ArgumentError("a sort or filter condition names no column");
  if (const auto* column = columns.Find(*nameOrCaption)) return *column;
  for (const auto& column : columns) {
    if (column->Caption() == *nameOrCaption) return *column;
  }
  throw Platform::NotFound(fmt::format("the table has no column named or captioned '{}'", *nameOrCaption));
}

std::string DataTableHelpers::BuildSortText(const std::vector<Bridge::SortCondition>& sorts,
                                            const Platform::DataColumnCollection& columns) {
  std::string text;
  for (const auto& sort : sorts) {
    if (!text.empty()) text += SortSeparator;
    // Writes the resolved column's real name, because the condition may have given a caption.
    text += ColumnReference(ResolveColumn(columns, sort.ColumnName).Name());
    text += sort.DirectionFlag ? AscendingText : DescendingText;
  }
  return text;
}

// Conditions are appended from left to right without grouping. Qty Greater 5, then AND with Name
// Contains ab, gives [Qty] > 5 AND [Name] LIKE '%ab%'.
std::string DataTableHelpers::BuildFilterText(const std::vector<FilterCondition>& filters,
                                              const Platform::DataColumnCollection& columns) {
  std::string running;
  for (std::size_t i = 0; i < filters.size(); ++i) {
    const FilterCondition& condition = filters[i];
    const Platform::DataColumn& column = ResolveColumn(columns, condition.ColumnName);
    const ColumnKind kind = GetColumnKind(column.Type());
    // The first condition's joiner is never read, so it may be missing or invalid.
    if (i > 0) running = Join(running, Joiner(condition.Joiner));
    running = Join(running, BuildFilterClause(column.Name(), kind, condition.Operator, condition.Value));
  }
  return running;
}

// Checks run from operator to column kind to value, and each failure throws before any text is
// returned. The kind must belong to the named column, since it decides whether the value is
// written as text, number or date.
std::string DataTableHelpers::BuildFilterClause(const std::string& columnName, ColumnKind kind,
                                                const std::optional<std::string>& operatorText,
                                                const std::optional<std::string>& value) {
  const std::string column = ColumnReference(columnName);
  if (!operatorText) throw Platform::ArgumentError("the filter on column " + column + " has no operator");
  const OperatorText* op = nullptr;
  for (const auto& candidate : OperatorTexts) {
    if (*operatorText == candidate.Name) op = &candidate;
  }
  if (op == nullptr) throw Platform::ArgumentError(fmt::format("'{}' is not a filter operator", *operatorText));
  // Returns before the value and kind checks, so null tests work on every kind and ignore any
  // value.
  if (op->Kind == Group::NullTest) return fmt::format(fmt::runtime(op->Text), column);

  // A missing value is treated as empty text: Equal on a text column then compares with ''.
  const std::string text = value.value_or("");
  const auto refuse = [&](const char* expected) {
    throw Platform::ArgumentError(
        fmt::format("the filter value '{}' for column {} is not {}", text, column, expected));
  };
  if (kind == ColumnKind::Other || kind == ColumnKind::Flag) {
    throw Platform::ArgumentError(fmt::format("column {} ({}) can only be filtered with {} or {}", column,
                                              ColumnKindName(kind), Ops::IsNull, Ops::IsNotNull));
  }
  std::string columnExpression = column;
  std::string valuePart;
  if (op->Kind == Group::Pattern) {
    // Wildcards are made literal first and quotes doubled after; the surrounding percent signs
    // come from the operator text and the tail, so they stay active. StartsWith with 5% gives LIKE
    // '5[%]%'.
    valuePart = fmt::format("{}{}{}", op->Text, DoubleQuotes(EscapePattern(text)), PatternTail);
    // For example, Contains 5 on the number column Qty gives TEXT([Qty]) LIKE '%5%'. The value is
    // not checked as a number or date here, so part of one is enough.
    if (kind == ColumnKind::Number || kind == ColumnKind::DateTime) {
      columnExpression = fmt::format(fmt::runtime(TextConversion), column);
    }
  } else if (kind == ColumnKind::Text) {
    valuePart = fmt::format("{}{}{}{}", op->Text, Quote, DoubleQuotes(text), Quote);
  } else if (kind == ColumnKind::Number) {
    // The number goes into the expression without quotes, so this check is what keeps other text
    // out of it.
    if (!Platform::IsNumericLiteral(text)) refuse("a number");
    valuePart = fmt::format("{}{}", op->Text, text);
  } else {
    // The final branch handles DateTime and also Date and Bits, should a caller pass those kinds;
    // GetColumnKind itself returns neither of the last two.
    if (!Platform::TryParseDateText(text)) refuse("a date (yyyy-MM-dd HH:mm:ss)");
    valuePart = fmt::format("{}{}{}{}", op->Text, DateOpening, DoubleQuotes(text), DateClosing);
  }
  // NotEqual folds to notequal and yields ([Qty] <> 5), while Equal yields [Qty] = 5. A new
  // negating operator needs a name starting with Not to get the parentheses.
  const bool negated = Platform::FoldCase(*operatorText).starts_with(NegationMarker);
  return fmt::format(fmt::runtime(negated ? NegatedClause : PlainClause), columnExpression, valuePart);
}

}  // namespace QuarnLib::Toolkit
