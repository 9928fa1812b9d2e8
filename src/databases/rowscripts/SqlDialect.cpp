/*
 * Describes six SQL dialects as constants and writes names and values as SQL text by those
 * descriptions. Literal chooses the form by value group: numbers, Booleans, dates and bits are
 * checked first, and a text that fails its check throws instead of being written. Text goes on to
 * TextLiteral, which escapes what it can and refuses a NUL where the dialect has no form for it.
 * The methods are const and keep no state, so a result depends only on the dialect's fields and
 * the arguments.
 */
#include "databases/rowscripts/SqlDialect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "databases/rowscripts/SqlValueChecks.h"
#include "platform/Errors.h"
#include "toolkit/NumberText.h"

namespace QuarnLib {

// Dates are written so that no language or date-style setting of the server
// changes their meaning. Oracle writes both date kinds as one date-time
// form, so a date-time keeps its time and a date is its midnight.
constexpr DateForm IsoDate{.Open = "'", .Layout = DateLayout::Date, .Close = "'"};
// With no FractionOpen, a fraction stays inside the same quotes: '2024-05-06 07:08:09.5'.
constexpr DateForm IsoDateTime{.Open = "'", .Layout = DateLayout::DateTime, .Close = "'"};
// TO_DATE reads no fraction of a second, so a value with one needs TO_TIMESTAMP and the FF mask
// instead.
constexpr DateForm OracleDate{.Open = "TO_DATE('",
                               .Layout = DateLayout::DateTime,
                               .Close = "', 'YYYY-MM-DD HH24:MI:SS')",
                               .FractionOpen = "TO_TIMESTAMP('",
                               .FractionClose = "', 'YYYY-MM-DD HH24:MI:SS.FF')"};

// The dialects hold only a span over these arrays, so the arrays must live as long as they do. The
// comparison is exact: "Infinity" with a capital is not found here and then fails the date check.
constexpr std::string_view PostgreSqlInfinities[] = {"infinity", "-infinity"};
// One list serves both date kinds, so either spelling is accepted for a date and for a date-time.
// The calendar check would refuse both, because its years start at 1.
constexpr std::string_view MySqlZeroDates[] = {"0000-00-00", "0000-00-00 00:00:00"};

// A quoted number is an untyped literal that the server converts to the type it is used with. NaN
// and Infinity depend on the quotes, since as bare words they would be read as column names.
const SqlDialect SqlDialect::PostgreSql{.Name = "PostgreSQL",
                                        .NameOpen = "\"",
                                        .NameClose = "\"",
                                        .QuoteMarks = QuoteMarkInName::Doubled,
                                        .Table = TableText::AsGiven,
                                        .TextPrefix = "",
                                        .Escapes = TextEscapes::EscapeStringForBackslash,
                                        .Numbers = NumberForm::Quoted,
                                        .Date = IsoDate,
                                        .DateTime = IsoDateTime,
                                        .NonFiniteNumbers = true,
                                        .DatesWithoutDay = PostgreSqlInfinities,
                                        .BitsOpen = "B'"};
// Oracle names cannot hold the quote mark at all, doubled or not.
const SqlDialect SqlDialect::Oracle{.Name = "Oracle",
                                    .NameOpen = "\"",
                                    .NameClose = "\"",
                                    .QuoteMarks = QuoteMarkInName::Refused,
                                    .Table = TableText::AsGiven,
                                    .TextPrefix = "",
                                    .Escapes = TextEscapes::QuotesOnly,
                                    .Numbers = NumberForm::Bare,
                                    .Date = OracleDate,
                                    .DateTime = OracleDate};
// Fields left out take the header's defaults: flags are written '1' and '0', exponents stay as
// typed, and the empty BitsOpen makes Literal refuse bits.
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
// The server can read a dashed date as year-day-month for a datetime under some language settings;
// yyyyMMdd and the form with T keep one meaning.
const SqlDialect SqlDialect::SqlServer{
    .Name = "SQL Server",
    .NameOpen = "[",
    .NameClose = "]",
    .QuoteMarks = QuoteMarkInName::Doubled,
    .Table = TableText::AsGiven,
    .TextPrefix = "N",
    .Escapes = TextEscapes::BreakAtLineContinuation,
    .Numbers = NumberForm::Quoted,
    .Date = {.Open = "'", .Layout = DateLayout::CompactDate, .Close = "'"},
    .DateTime = {.Open = "'", .Layout = DateLayout::DateTimeWithT, .Close = "'"}};
// Access delimits dates with number signs. Its flags are words without quotes, since they share
// the bare number form: True, not 'True'.
const SqlDialect SqlDialect::Access{.Name = "Access",
                                    .NameOpen = "[",
                                    .NameClose = "]",
                                    .QuoteMarks = QuoteMarkInName::Refused,
                                    .Table = TableText::BareName,
                                    .TextPrefix = "",
                                    .Escapes = TextEscapes::QuotesOnly,
                                    .Numbers = NumberForm::Bare,
                                    .Date = {.Open = "#", .Layout = DateLayout::Date, .Close = "#"},
                                    .DateTime = {.Open = "#", .Layout = DateLayout::DateTime, .Close = "#"},
                                    .Flags = FlagForm::TrueFalse};
// MySQL numbers and flags go bare: a quoted flag is a one-character text,
// too long for a BIT(1) column, and a quoted decimal is compared as a double.
// Bits go as a bit literal: a quoted '101' would be stored as its bytes.
// So is a number in exponent form (1e10 beside a DECIMAL key matches its
// neighbours), so numbers are written as plain decimals.
const SqlDialect SqlDialect::MySql{.Name = "MySQL",
                                   .NameOpen = "`",
                                   .NameClose = "`",
                                   .QuoteMarks = QuoteMarkInName::Doubled,
                                   .Table = TableText::AsGiven,
                                   .TextPrefix = "",
                                   .Escapes = TextEscapes::HexForBackslashOrNul,
                                   .Numbers = NumberForm::Bare,
                                   .Date = IsoDate,
                                   .DateTime = IsoDateTime,
                                   .Exponents = ExponentForm::PlainDecimal,
                                   .DatesWithoutDay = MySqlZeroDates,
                                   .BitsOpen = "b'"};

namespace {

// Padding keeps each part at its fixed width, so year 987 is written 0987. The two date-only
// layouts leave out the time and the fraction.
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
  // Each layout returns above; this line only serves a value outside the enum.
  return {};
}

// Both ends switch together, so an opening is never paired with the other form's closing. In
// Oracle 2024-05-06 07:08:09.5 becomes TO_TIMESTAMP('2024-05-06 07:08:09.5', 'YYYY-MM-DD
// HH24:MI:SS.FF').
std::string DateLiteral(const DateForm& form, const DateParts& d) {
  const bool other = !d.Fraction.empty() && !form.FractionOpen.empty();
  return std::string(other ? form.FractionOpen : form.Open) + DateText(d, form.Layout) +
         std::string(other ? form.FractionClose : form.Close);
}

// The refused text can hold any character, a NUL included, so it is made showable before it enters
// the message.
std::string Refusal(std::string_view field, std::string_view text, std::string_view expected) {
  return fmt::format("The value of the field \"{}\" is not {}: \"{}\"", ShownInMessage(field), expected,
                     ShownInMessage(text));
}

// The characters a refusal names: "x" for one mark, "x or y" for a pair.
std::string Marks(std::string_view open, std::string_view close) {
  return open == close ? std::string(open) : fmt::format("{} or {}", open, close);
}

// The match is exact and case-sensitive. An empty list gives false, which sends dialects without
// such dates straight to the calendar check.
bool IsOneOf(std::string_view text, std::span<const std::string_view> words) {
  for (std::string_view word : words)
    if (text == word) return true;
  return false;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// SQL Server concatenates texts of up to 4000 characters unless one of them
// is nvarchar(max): a longer broken literal starts as one. A UTF-8 text has
// at least as many bytes as UTF-16 code units.
constexpr size_t LongestPlainConcatenation = 4000;

}  // namespace

// The result is for messages only and cannot be turned back: a typed backslash followed by 0 looks
// the same as a NUL.
std::string ShownInMessage(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    if (c == '\0') shown += "\\0";
    else shown += c;
  }
  return shown;
}

// Only the closing mark can end a name, so only that one is doubled: in SQL Server a]b becomes
// [a]]b], while a[b becomes [a[b].
std::string SqlDialect::QuoteName(std::string_view name) const {
  if (name.empty()) throw Platform::ArgumentError("A column or table name is empty");
  if (name.find('\0') != std::string_view::npos)
    throw Platform::ArgumentError(fmt::format("The name \"{}\" holds a NUL character", ShownInMessage(name)));
  std::string quoted(NameOpen);
  for (char c : name) {
    const bool closes = NameClose.find(c) != std::string_view::npos;
    // Dialects that refuse marks reject the opening one as well. A closing mark that gets past
    // this test belongs to a dialect that doubles it, so the doubling below needs no test of its
    // own.
    if (QuoteMarks == QuoteMarkInName::Refused && (closes || NameOpen.find(c) != std::string_view::npos))
      throw Platform::ArgumentError(fmt::format("{} cannot write the name \"{}\": its names cannot hold {}", Name,
                                                name, Marks(NameOpen, NameClose)));
    quoted += c;
    if (closes) quoted += c;
  }
  return quoted + std::string(NameClose);
}

// Numbers and bits are written as checked, while Booleans and dates are rebuilt from their parsed
// parts. The number quote applies to numbers and Booleans only; the other groups bring their own
// delimiters.
std::string SqlDialect::Literal(ValueGroup group, std::string_view text, std::string_view field) const {
  const std::string_view numberQuote = Numbers == NumberForm::Quoted ? "'" : "";
  switch (group) {
    case ValueGroup::Number:
      // The words have to be tested before the decimal check, which accepts no words. In a dialect
      // without them NaN falls through and is refused there.
      if (NonFiniteNumbers && NumberText::IsNonFiniteWord(text)) return fmt::format("{0}{1}{0}", numberQuote, text);
      if (!SqlValueChecks::IsDecimalText(text))
        throw Platform::FormatError(Refusal(field, text, "a number (digits with a point, as in -1234.5 or 1.5E3)"));
      // Passing the decimal check is not enough here: the conversion can still give nothing, and
      // the value is then refused rather than sent with its exponent.
      if (Exponents == ExponentForm::PlainDecimal) {
        const auto plain = NumberText::PlainDecimal(text);
        if (!plain)
          throw Platform::FormatError(Refusal(field, text, fmt::format("a number {} can hold", Name)));
        return fmt::format("{0}{1}{0}", numberQuote, *plain);
      }
      return fmt::format("{0}{1}{0}", numberQuote, text);
    case ValueGroup::Boolean: {
      auto flag = SqlValueChecks::ParseBoolean(text);
      if (!flag) throw Platform::FormatError(Refusal(field, text, "true, false, 1 or 0"));
      // The parsed flag picks the word, not the typed spelling: TRUE gives '1' in PostgreSQL, 1 in
      // MySQL and True in Access.
      const char* word = Flags == FlagForm::TrueFalse ? (*flag ? "True" : "False") : (*flag ? "1" : "0");
      return fmt::format("{0}{1}{0}", numberQuote, word);
    }
    case ValueGroup::Date: {
      // This lookup comes before ParseDate, which would refuse these texts. What is written equals
      // a listed constant, so it cannot hold a quote mark.
      if (IsOneOf(text, DatesWithoutDay)) return fmt::format("{}{}{}", Date.Open, text, Date.Close);
      auto date = SqlValueChecks::ParseDate(text);
      if (!date) throw Platform::FormatError(Refusal(field, text, "a date of the form yyyy-MM-dd"));
      return DateLiteral(Date, *date);
    }
    case ValueGroup::DateTime: {
      // The listed dates take the date-time form's ends here, and a bare 0000-00-00 passes
      // although ParseDateTime demands a time.
      if (IsOneOf(text, DatesWithoutDay)) return fmt::format("{}{}{}", DateTime.Open, text, DateTime.Close);
      auto time = SqlValueChecks::ParseDateTime(text);
      if (!time)
        throw Platform::FormatError(Refusal(field, text, "a date and time of the form yyyy-MM-dd HH:mm:ss[.fff]"));
      return DateLiteral(DateTime, *time);
    }
    case ValueGroup::Bits:
      if (BitsOpen.empty())
        throw Platform::FormatError(
            fmt::format("{} has no bit literal for the field \"{}\"", Name, ShownInMessage(field)));
      if (!NumberText::IsBitsText(text)) throw Platform::FormatError(Refusal(field, text, "bits (digits 0 and 1)"));
      // Checked digits need no escaping: 101 becomes B'101' in PostgreSQL and b'101' in MySQL.
      return fmt::format("{}{}'", BitsOpen, text);
    case ValueGroup::Text: break;
  }
  // Text is the one group that leaves the switch; a value outside the enum would be written as
  // text too.
  return TextLiteral(text, field);
}

// Most texts end up as a single part: O'Brien gives 'O''Brien', or N'O''Brien' in SQL Server, and
// an empty text gives an empty pair of quotes. Only the line-continuation rule cuts a text into
// several parts.
std::string SqlDialect::TextLiteral(std::string_view text, std::string_view field) const {
  const bool hasBackslash = text.find('\\') != std::string_view::npos;
  const bool hasNul = text.find('\0') != std::string_view::npos;
  // This branch must precede the NUL refusal, since hex can carry a NUL. Each byte becomes two
  // digits, so a\b gives _utf8mb4 X'615C62', and a quote mark needs no doubling. The cast makes
  // bytes above 7F count as 128 to 255 where char is signed.
  if (Escapes == TextEscapes::HexForBackslashOrNul && (hasBackslash || hasNul)) {
    std::string literal = "_utf8mb4 X'";
    for (char c : text) literal += fmt::format("{:02X}", static_cast<unsigned char>(c));
    return literal + "'";
  }
  if (hasNul)
    throw Platform::ArgumentError(fmt::format(
        "The value of the field \"{}\" holds a NUL character, which {} text cannot hold", ShownInMessage(field), Name));
  // The E prefix and the doubled backslashes depend on the same flag and must stay together: C:\x
  // becomes E'C:\\x'. Without the prefix, a server with standard strings would store both
  // backslashes.
  const bool escapeString = Escapes == TextEscapes::EscapeStringForBackslash && hasBackslash;
  const std::string open = std::string(TextPrefix) + (escapeString ? "E'" : "'");
  // The parts joined with +: quoted pieces and line-break codes.
  std::vector<std::string> parts;
  std::string piece;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') piece += "''";
    else if (c == '\\' && escapeString) piece += "\\\\";
    else piece += c;
    // The end of the text is tested before the next character is read. In SQL Server a, backslash,
    // CR, LF, b becomes N'a\' + NCHAR(13) + NCHAR(10) + N'b'.
    if (Escapes != TextEscapes::BreakAtLineContinuation || c != '\\' || i + 1 == text.size() ||
        !IsLineBreak(text[i + 1]))
      continue;
    // The piece ends after the backslash; the line breaks follow as codes.
    parts.push_back(open + piece + "'");
    // The loop below moves i past the whole run of line breaks, so the outer loop resumes at the
    // character after them and writes none twice.
    piece.clear();
    while (i + 1 < text.size() && IsLineBreak(text[i + 1])) parts.push_back(fmt::format("NCHAR({})", int(text[++i])));
  }
  // A text ending in line breaks leaves no last piece to write, but an empty text still needs its
  // one literal.
  if (parts.empty() || !piece.empty()) parts.push_back(open + piece + "'");
  // The cast has to come first, because + works from left to right and each step settles the type
  // of its result. Counting bytes can add the cast sooner than needed, but not too late.
  if (parts.size() > 1 && text.size() > LongestPlainConcatenation)
    parts.insert(parts.begin(), "CAST(N'' AS nvarchar(max))");
  return fmt::format("{}", fmt::join(parts, " + "));
}

}  // namespace QuarnLib
