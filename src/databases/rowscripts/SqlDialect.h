// One SQL dialect as data: how it quotes names and writes each group of
// values. The row statements are built by one builder from these
// descriptions; nothing is ever passed through a formatter, so no value or
// name can end its literal or steer the text around it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace QuarnLib {

// What a name holding the closing quote mark becomes.
enum class QuoteMarkInName {
  Doubled,  // the mark is written twice
  Refused,  // the dialect has no escape for it: the name is refused
};

// How the table text reaches the statement.
enum class TableText {
  AsGiven,   // already quoted and qualified by the caller
  BareName,  // a bare name the builder quotes like a column name
};

// How text literals carry the characters the plain '...' form cannot.
enum class TextEscapes {
  QuotesOnly,                // ' doubled; a NUL is refused
  EscapeStringForBackslash,  // ' doubled; with a backslash the E'...' form, \ doubled; NUL refused
  // ' doubled; a text holding a backslash or NUL is written as the hex of
  // its UTF-8 bytes with a character set introducer, which no server mode
  // (backslash escapes on or off) reads differently.
  HexForBackslashOrNul,
  // ' doubled; a backslash followed by CR or LF (a line continuation, which
  // the server removes) ends the literal, and the line break follows as
  // character codes. A NUL is refused.
  BreakAtLineContinuation,
};

// Whether numbers and Booleans are written inside quotes.
enum class NumberForm { Quoted, Bare };

// How a number typed or read with an exponent is written.
enum class ExponentForm {
  AsWritten,     // 1.5E3 stays 1.5E3: the server reads it as the exact decimal
  PlainDecimal,  // 1.5E3 becomes 1500, exactly (the server reads an exponent as a double)
};

// How a Boolean is written (inside the number quotes, if any).
enum class FlagForm {
  OneZero,    // 1 and 0
  TrueFalse,  // the words True and False (a true flag stored as -1 equals True, not 1)
};

// The fixed order of the parts of a date literal.
enum class DateLayout {
  Date,           // yyyy-MM-dd
  CompactDate,    // yyyyMMdd
  DateTime,       // yyyy-MM-dd HH:mm:ss
  DateTimeWithT,  // yyyy-MM-ddTHH:mm:ss
};

// A date literal: Open + the date in Layout + Close. A date-time with a
// fraction of the second writes it after the seconds (".5"), between
// FractionOpen and FractionClose where the dialect reads such a value
// another way (empty: Open and Close).
struct DateForm {
  std::string_view Open;
  DateLayout Layout;
  std::string_view Close;
  std::string_view FractionOpen{};
  std::string_view FractionClose{};
};

// The groups of field types that share a literal form.
enum class ValueGroup { Text, Number, Boolean, Date, DateTime, Bits };

struct SqlDialect {
  // The dialect's name in messages.
  std::string_view Name;
  // Around a column name (and a bare table name).
  std::string_view NameOpen;
  std::string_view NameClose;
  QuoteMarkInName QuoteMarks;
  TableText Table;
  // Before the opening quote of a text literal (SQL Server's N keeps
  // non-Latin text from being replaced).
  std::string_view TextPrefix;
  TextEscapes Escapes;
  NumberForm Numbers;
  DateForm Date;
  DateForm DateTime;
  FlagForm Flags = FlagForm::OneZero;
  ExponentForm Exponents = ExponentForm::AsWritten;
  // Whether the server has NaN and the infinities in its real and numeric
  // types: their words (NaN, Infinity, -Infinity) are then written where
  // a number goes, in the number quotes.
  bool NonFiniteNumbers = false;
  // The dates without a calendar day the server holds (infinity, a zero
  // date), written as they are between the date form's Open and Close.
  std::span<const std::string_view> DatesWithoutDay{};
  // The opening of a bit-string literal (b' in MySQL), closed by '; empty
  // where the dialect has none, so bits are refused rather than written as
  // a text or a number of another meaning.
  std::string_view BitsOpen{};

  static const SqlDialect PostgreSql;
  static const SqlDialect Oracle;
  static const SqlDialect DB2;
  static const SqlDialect SqlServer;
  static const SqlDialect Access;
  static const SqlDialect MySql;

  // The quoted name. Platform::ArgumentError for an empty name, a name
  // holding NUL, and (Access, Oracle) a name holding a quote mark.
  std::string QuoteName(std::string_view name) const;
  // The literal of a present value: `text` checked for its group and
  // written in this dialect. Platform::FormatError for a value that is no
  // number, Boolean, date, date-time or bit string as its group needs (or
  // bits in a dialect without a bit literal);
  // Platform::ArgumentError for a NUL the dialect cannot write. `field`
  // names the field in messages.
  std::string Literal(ValueGroup group, std::string_view text, std::string_view field) const;

 private:
  std::string TextLiteral(std::string_view text, std::string_view field) const;
};

// A name or value as a message shows it: a NUL, which would end the
// message's text, is shown as \0.
std::string ShownInMessage(std::string_view text);

}  // namespace QuarnLib
