#include "databases/rowscripts/SqlDialect.h"

#include <fmt/format.h>

#include "databases/rowscripts/SqlValueChecks.h"
#include "platform/Errors.h"

namespace QuarnLib {

// Dates are written so that no language or date-style setting of the server
// changes their meaning. Oracle writes both date kinds as one date-time
// form, so a date-time keeps its time and a date is its midnight.
constexpr DateForm IsoDate{.Open = "'", .Layout = DateLayout::Date, .Close = "'"};
constexpr DateForm IsoDateTime{.Open = "'", .Layout = DateLayout::DateTime, .Close = "'"};
constexpr DateForm OracleDate{.Open = "TO_DATE('",
                               .Layout = DateLayout::DateTime,
                               .Close = "', 'YYYY-MM-DD HH24:MI:SS')",
                               .FractionOpen = "TO_TIMESTAMP('",
                               .FractionClose = "', 'YYYY-MM-DD HH24:MI:SS.FF')"};

const SqlDialect SqlDialect::PostgreSql{.Name = "PostgreSQL",
                                        .NameOpen = "\"",
                                        .NameClose = "\"",
                                        .QuoteMarks = QuoteMarkInName::Doubled,
                                        .Table = TableText::AsGiven,
                                        .TextPrefix = "",
                                        .Escapes = TextEscapes::EscapeStringForBackslash,
                                        .Numbers = NumberForm::Quoted,
                                        .Date = IsoDate,
                                        .DateTime = IsoDateTime};
const SqlDialect SqlDialect::Oracle{.Name = "Oracle",
                                    .NameOpen = "\"",
                                    .NameClose = "\"",
                                    .QuoteMarks = QuoteMarkInName::Doubled,
                                    .Table = TableText::AsGiven,
                                    .TextPrefix = "",
                                    .Escapes = TextEscapes::QuotesOnly,
                                    .Numbers = NumberForm::Bare,
                                    .Date = OracleDate,
                                    .DateTime = OracleDate};
const SqlDialect SqlDialect::DB2{.Name = "DB2",
                                 .NameOpen = "\"",
                                 .NameClose = "\"",
                                 .QuoteMarks = QuoteMarkInName::Doubled,
                                 .Table = TableText::AsGiven,
                                 .TextPrefix = "",
                                 .Escapes = TextEscapes::QuotesOnly,
                                 .Numbers = NumberForm::Quoted,
                                 .Date = IsoDate,
                                 .DateTime = IsoDateTime};
const SqlDialect SqlDialect::SqlServer{
    .Name = "SQL Server",
    .NameOpen = "[",
    .NameClose = "]",
    .QuoteMarks = QuoteMarkInName::Doubled,
    .Table = TableText::AsGiven,
    .TextPrefix = "N",
    .Escapes = TextEscapes::QuotesOnly,
    .Numbers = NumberForm::Quoted,
    .Date = {.Open = "'", .Layout = DateLayout::CompactDate, .Close = "'"},
    .DateTime = {.Open = "'", .Layout = DateLayout::DateTimeWithT, .Close = "'"}};
const SqlDialect SqlDialect::Access{.Name = "Access",
                                    .NameOpen = "[",
                                    .NameClose = "]",
                                    .QuoteMarks = QuoteMarkInName::Refused,
                                    .Table = TableText::BareName,
                                    .TextPrefix = "",
                                    .Escapes = TextEscapes::QuotesOnly,
                                    .Numbers = NumberForm::Quoted,
                                    .Date = {.Open = "#", .Layout = DateLayout::Date, .Close = "#"},
                                    .DateTime = {.Open = "#", .Layout = DateLayout::DateTime, .Close = "#"}};
// MySQL numbers and flags go bare: a quoted flag is a one-character text,
// too long for a BIT(1) column, and a quoted decimal is compared as a double.
const SqlDialect SqlDialect::MySql{.Name = "MySQL",
                                   .NameOpen = "`",
                                   .NameClose = "`",
                                   .QuoteMarks = QuoteMarkInName::Doubled,
                                   .Table = TableText::AsGiven,
                                   .TextPrefix = "",
                                   .Escapes = TextEscapes::Backslash,
                                   .Numbers = NumberForm::Bare,
                                   .Date = IsoDate,
                                   .DateTime = IsoDateTime};

namespace {

std::string DateText(const DateParts& d, DateLayout layout) {
  const std::string fraction = d.Fraction.empty() ? "" : "." + d.Fraction;
  switch (layout) {
    case DateLayout::Date: return fmt::format("{:04}-{:02}-{:02}", d.Year, d.Month, d.Day);
    case DateLayout::CompactDate: return fmt::format("{:04}{:02}{:02}", d.Year, d.Month, d.Day);
    case DateLayout::DateTime:
      return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second,
                         fraction);
    case DateLayout::DateTimeWithT:
      return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second,
                         fraction);
  }
  return {};
}

std::string DateLiteral(const DateForm& form, const DateParts& d) {
  const bool other = !d.Fraction.empty() && !form.FractionOpen.empty();
  return std::string(other ? form.FractionOpen : form.Open) + DateText(d, form.Layout) +
         std::string(other ? form.FractionClose : form.Close);
}

std::string Refusal(std::string_view field, std::string_view text, std::string_view expected) {
  return fmt::format("The value of the field \"{}\" is not {}: \"{}\"", field, expected, text);
}

}  // namespace

std::string SqlDialect::QuoteName(std::string_view name) const {
  if (name.empty()) throw Platform::ArgumentError("A column or table name is empty");
  if (name.find('\0') != std::string_view::npos)
    throw Platform::ArgumentError(fmt::format("The name \"{}\" holds a NUL character", name));
  std::string quoted(NameOpen);
  for (char c : name) {
    const bool closes = NameClose.find(c) != std::string_view::npos;
    if (QuoteMarks == QuoteMarkInName::Refused && (closes || NameOpen.find(c) != std::string_view::npos))
      throw Platform::ArgumentError(fmt::format("{} cannot write the name \"{}\": its names cannot hold {} or {}",
                                                Name, name, NameOpen, NameClose));
    quoted += c;
    if (closes) quoted += c;
  }
  return quoted + std::string(NameClose);
}

std::string SqlDialect::Literal(ValueGroup group, std::string_view text, std::string_view field) const {
  const std::string_view numberQuote = Numbers == NumberForm::Quoted ? "'" : "";
  switch (group) {
    case ValueGroup::Number:
      if (!SqlValueChecks::IsDecimalText(text))
        throw Platform::FormatError(Refusal(field, text, "a number (digits with a point, as in -1234.5 or 1.5E3)"));
      return fmt::format("{0}{1}{0}", numberQuote, text);
    case ValueGroup::Boolean: {
      auto flag = SqlValueChecks::ParseBoolean(text);
      if (!flag) throw Platform::FormatError(Refusal(field, text, "true, false, 1 or 0"));
      return fmt::format("{0}{1}{0}", numberQuote, *flag ? 1 : 0);
    }
    case ValueGroup::Date: {
      auto date = SqlValueChecks::ParseDate(text);
      if (!date) throw Platform::FormatError(Refusal(field, text, "a date of the form yyyy-MM-dd"));
      return DateLiteral(Date, *date);
    }
    case ValueGroup::DateTime: {
      auto time = SqlValueChecks::ParseDateTime(text);
      if (!time)
        throw Platform::FormatError(Refusal(field, text, "a date and time of the form yyyy-MM-dd HH:mm:ss[.fff]"));
      return DateLiteral(DateTime, *time);
    }
    case ValueGroup::Text: break;
  }
  const bool hasBackslash = text.find('\\') != std::string_view::npos;
  const bool escapesBackslash = Escapes == TextEscapes::Backslash ||
                                (Escapes == TextEscapes::EscapeStringForBackslash && hasBackslash);
  std::string literal(TextPrefix);
  if (Escapes == TextEscapes::EscapeStringForBackslash && hasBackslash) literal += 'E';
  literal += '\'';
  for (char c : text) {
    if (c == '\'') literal += "''";
    else if (c == '\\' && escapesBackslash) literal += "\\\\";
    else if (c == '\0' && Escapes == TextEscapes::Backslash) literal += "\\0";
    else if (c == '\0')
      throw Platform::ArgumentError(
          fmt::format("The value of the field \"{}\" holds a NUL character, which {} text cannot hold", field, Name));
    else literal += c;
  }
  return literal + "'";
}

}  // namespace QuarnLib
