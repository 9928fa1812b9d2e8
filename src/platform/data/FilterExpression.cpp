/*
 * Turns a filter text into a tree of nodes and evaluates that tree against a table, one column
 * loop per predicate. Parse runs a recursive-descent Parser over the text; SelectRows hands the
 * tree to an Evaluator, which fills one truth byte per row for each node, then gathers the rows
 * whose byte is True. While a later operand of an AND or OR runs, active_ points to a mask of the
 * rows still undecided, and the cell loops skip the others. Column names and literal kinds are
 * checked only during evaluation, because the parser never sees a table.
 */
#include "platform/data/FilterExpression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "platform/Errors.h"
#include "platform/data/ColumnStorage.h"
#include "platform/data/DataTable.h"
#include "platform/data/DateText.h"
#include "platform/data/ExpressionLexer.h"
#include "platform/data/LikePattern.h"
#include "platform/data/UnicodeText.h"

namespace Platform {

using Detail::StorageKind;
using Detail::TokenKind;

namespace {

// Truth values of the three-valued logic.
constexpr uint8_t False = 0;
// False and True must stay 0 and 1: NOT flips them with an XOR, and comparison results are cast
// from bool straight into these values.
constexpr uint8_t True = 1;
constexpr uint8_t Unknown = 2;

enum class NodeKind { And, Or, Not, IsNull, Like, Compare };
enum class CompareOp { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class LiteralKind { Text, Number, Date };

// Where a number literal lies against the 64-bit integer ranges; integer
// columns compare with an integer literal exactly, whatever its size.
enum class IntegerRange {
  NotInteger,  // has a fraction or an exponent: compared as Real
  Signed,      // fits int64: Integer
  Unsigned,    // above int64, fits uint64: Unsigned
  Below,       // below every 64-bit integer
  Above,       // above every 64-bit integer
};

// Which fields count depends on Kind and Range. Text holds the source text for every kind, Real is
// set for every number, Integer only counts with Signed, Unsigned only with the Unsigned range,
// and Ticks only for dates.
struct Literal {
  LiteralKind Kind = LiteralKind::Text;
  std::string Text;
  IntegerRange Range = IntegerRange::NotInteger;
  int64_t Integer = 0;
  uint64_t Unsigned = 0;
  long double Real = 0;
  int64_t Ticks = 0;
};

const char* LiteralKindName(LiteralKind kind) {
  return kind == LiteralKind::Text ? "text" : kind == LiteralKind::Number ? "number" : "date";
}

// An order that no comparison accepts: NaN against anything.
constexpr int Unordered = 2;

// Tests for exact values and not for signs, so order must be -1, 0, 1 or Unordered. Unordered (2)
// fails every operator, NotEqual included: a NaN cell is not selected by <> 5.
bool Holds(CompareOp op, int order) {
  switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order == -1 || order == 1;
    case CompareOp::Greater: return order == 1;
    case CompareOp::GreaterOrEqual: return order == 0 || order == 1;
    case CompareOp::Less: return order == -1;
    case CompareOp::LessOrEqual: return order == 0 || order == -1;
  }
  return false;
}

// Calls f with a functor that tests an order for the operator, so loops get
// the operator as a type instead of a switch per row.
template <class F>
void WithOperator(CompareOp op, F f) {
  // Each lambda names its operator as a constant, so the switch inside Holds can be resolved at
  // compile time. f is instantiated once per case and therefore has to accept any functor type.
  switch (op) {
    case CompareOp::Equal: return f([](int o) { return Holds(CompareOp::Equal, o); });
    case CompareOp::NotEqual: return f([](int o) { return Holds(CompareOp::NotEqual, o); });
    case CompareOp::Greater: return f([](int o) { return Holds(CompareOp::Greater, o); });
    case CompareOp::GreaterOrEqual: return f([](int o) { return Holds(CompareOp::GreaterOrEqual, o); });
    case CompareOp::Less: return f([](int o) { return Holds(CompareOp::Less, o); });
    case CompareOp::LessOrEqual: return f([](int o) { return Holds(CompareOp::LessOrEqual, o); });
  }
}

// Gives -1, 0 or 1. With a NaN both comparisons are false and the result is 0, which would read as
// equal, so callers with floating-point cells test for NaN first.
template <class T>
int Order(T a, T b) {
  return (a > b) - (a < b);
}

}  // namespace

// One struct serves all kinds. And, Or and Not use only Operands; the predicates use Column and
// TextOperand, plus Negated for IsNull and Like, Pattern for Like, and Op and Value for Compare.
struct FilterExpression::Node {
  NodeKind Kind = NodeKind::Compare;
  // And, Or: two or more operands, evaluated in a loop so a long flat chain
  // costs no depth; Not: one operand.
  std::vector<std::unique_ptr<const Node>> Operands;
  std::string Column;
  bool TextOperand = false;  // TEXT([column])
  bool Negated = false;      // IS NOT NULL, NOT LIKE
  std::string Pattern;
  CompareOp Op = CompareOp::Equal;
  Literal Value;
};

namespace {

using Node = FilterExpression::Node;
using NodePtr = std::unique_ptr<Node>;

// Has one method per precedence level, each calling the next tighter one: ParseOr, ParseAnd,
// ParseNot, ParsePredicate. Each leaves the lexer at the first token it did not use, which the
// caller then inspects.
class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text, "filter expression") {}

  NodePtr ParseAll() {
    auto node = ParseOr(0);
    // Without this check, text after a complete expression, as in [a] = 1 [b], would be dropped
    // silently.
    if (lexer_.Current().Kind != TokenKind::End) lexer_.Fail("AND, OR or the end of the expression");
    return node;
  }

 private:
  // `depth` counts the brackets and NOTs around the text being parsed; the
  // parser and the evaluator recurse once per level.
  NodePtr ParseOr(int depth) { return ParseChain(NodeKind::Or, "OR", &Parser::ParseAnd, depth); }
  // Sitting below ParseOr makes AND bind tighter: a OR b AND c becomes Or(a, And(b, c)).
  NodePtr ParseAnd(int depth) { return ParseChain(NodeKind::And, "AND", &Parser::ParseNot, depth); }

  // operand (word operand)*, as one node with all operands.
  NodePtr ParseChain(NodeKind kind, std::string_view word, NodePtr (Parser::*operand)(int), int depth) {
    auto first = (this->*operand)(depth);
    // A lone operand is returned as it is, so an And or Or node has at least two operands and
    // brackets or precedence levels add no nodes of their own.
    if (!lexer_.TakeWord(word)) return first;
    auto chain = std::make_unique<Node>();
    chain->Kind = kind;
    chain->Operands.push_back(std::move(first));
    do {
      // Operands are parsed at the same depth as the first one, so the length of a chain does not
      // count towards MaxNesting.
      chain->Operands.push_back((this->*operand)(depth));
    } while (lexer_.TakeWord(word));
    return chain;
  }

  NodePtr ParseNot(int depth) {
    // The NOT is only looked at here and taken after the depth check, so the error position points
    // at the NOT or bracket that went too deep.
    const bool negation = lexer_.Current().Kind == TokenKind::Word && lexer_.Current().Text == "NOT";
    if (!negation && lexer_.Current().Kind != TokenKind::LeftParen) return ParsePredicate();
    // The outermost bracket or NOT arrives with depth 0, so with a MaxNesting of 64 the 64th level
    // (depth 63) passes and the 65th throws. The position is reported counting from 1.
    if (depth >= FilterExpression::MaxNesting) {
      throw FormatError(fmt::format("filter expression: brackets and NOTs nest deeper than {} levels at position {}",
                                    FilterExpression::MaxNesting, lexer_.Current().Position + 1));
    }
    lexer_.Take();
    if (negation) {
      auto node = std::make_unique<Node>();
      node->Kind = NodeKind::Not;
      // Recursing into ParseNot and not ParseOr ties NOT to the next operand alone: NOT a AND b
      // means (NOT a) AND b.
      node->Operands.push_back(ParseNot(depth + 1));
      return node;
    }
    auto inner = ParseOr(depth + 1);
    if (!lexer_.TakeKind(TokenKind::RightParen)) lexer_.Fail("')'");
    return inner;
  }

  std::string ParseColumn() {
    if (lexer_.Current().Kind != TokenKind::Column) lexer_.Fail("a column in brackets");
    return lexer_.Take().Text;
  }

  // Reads the operand first and then decides by the next word. The two uses of NOT stand in
  // different places, after IS and before LIKE, so IS has to be tried before a bare NOT.
  NodePtr ParsePredicate() {
    auto node = std::make_unique<Node>();
    if (lexer_.TakeWord("TEXT")) {
      if (!lexer_.TakeKind(TokenKind::LeftParen)) lexer_.Fail("'(' after TEXT");
      node->Column = ParseColumn();
      node->TextOperand = true;
      if (!lexer_.TakeKind(TokenKind::RightParen)) lexer_.Fail("')'");
    } else {
      node->Column = ParseColumn();
    }
    if (lexer_.TakeWord("IS")) {
      node->Kind = NodeKind::IsNull;
      node->Negated = lexer_.TakeWord("NOT");
      if (!lexer_.TakeWord("NULL")) lexer_.Fail("NULL");
      return node;
    }
    node->Negated = lexer_.TakeWord("NOT");
    if (lexer_.TakeWord("LIKE")) {
      node->Kind = NodeKind::Like;
      if (lexer_.Current().Kind != TokenKind::String) lexer_.Fail("a quoted pattern after LIKE");
      node->Pattern = lexer_.Take().Text;
      return node;
    }
    // The NOT was taken before it was known what follows; only LIKE may, so [a] NOT = 1 ends here.
    if (node->Negated) lexer_.Fail("LIKE after NOT");
    if (lexer_.Current().Kind != TokenKind::Operator) lexer_.Fail("IS, LIKE or a comparison");
    static const std::pair<const char*, CompareOp> Ops[] = {
        {"=", CompareOp::Equal}, {"<>", CompareOp::NotEqual},      {">", CompareOp::Greater},
        {">=", CompareOp::GreaterOrEqual}, {"<", CompareOp::Less}, {"<=", CompareOp::LessOrEqual}};
    const std::string symbol = lexer_.Take().Text;
    for (const auto& [text, op] : Ops) {
      if (symbol == text) node->Op = op;
    }
    node->Kind = NodeKind::Compare;
    node->Value = ParseLiteral();
    return node;
  }

  Literal ParseLiteral() {
    Literal literal;
    const Detail::Token& token = lexer_.Current();
    if (token.Kind == TokenKind::String) {
      literal.Kind = LiteralKind::Text;
      literal.Text = lexer_.Take().Text;
    } else if (token.Kind == TokenKind::Number) {
      literal.Kind = LiteralKind::Number;
      literal.Text = lexer_.Take().Text;
      const char* begin = literal.Text.data();
      const char* end = begin + literal.Text.size();
      // std::from_chars accepts a leading minus but no plus. Moving begin past the plus serves the
      // integer conversions below as well.
      if (*begin == '+') ++begin;
      double real = 0;
      const auto parsed = std::from_chars(begin, end, real);
      // Rejects a value a double cannot hold, such as 1e999, and also any characters left over
      // after the number.
      if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw FormatError("filter expression: the number " + literal.Text + " is out of range");
      }
      literal.Real = real;
      const bool negative = *begin == '-';
      // Adding negative (0 or 1) skips the minus sign. Only plain digits count as an integer: 5.0
      // and 5e0 keep NotInteger and are compared through Real.
      if (std::all_of(begin + negative, end, [](char c) { return c >= '0' && c <= '9'; })) {
        // Tries the narrowest fit first. 9223372036854775807 is Signed, 9223372036854775808 is
        // Unsigned, 18446744073709551616 is Above and -9223372036854775809 is Below.
        if (std::from_chars(begin, end, literal.Integer).ec == std::errc()) {
          literal.Range = IntegerRange::Signed;
          // Replaces the value read as a double, which may have been rounded: 9007199254740993
          // reads as 9007199254740992. Where long double is wider than double, this keeps the
          // exact integer for comparisons with real columns.
          literal.Real = static_cast<long double>(literal.Integer);
        } else if (negative) {
          literal.Range = IntegerRange::Below;
        } else if (std::from_chars(begin, end, literal.Unsigned).ec == std::errc()) {
          literal.Range = IntegerRange::Unsigned;
          literal.Real = static_cast<long double>(literal.Unsigned);
        } else {
          literal.Range = IntegerRange::Above;
        }
      }
    } else if (lexer_.TakeWord("DATE")) {
      literal.Kind = LiteralKind::Date;
      if (!lexer_.TakeKind(TokenKind::LeftParen)) lexer_.Fail("'(' after DATE");
      if (lexer_.Current().Kind != TokenKind::String) lexer_.Fail("a quoted date");
      literal.Text = lexer_.Take().Text;
      // The date is converted once here, so evaluation compares plain tick counts.
      literal.Ticks = ParseDateText(literal.Text).Ticks();
      if (!lexer_.TakeKind(TokenKind::RightParen)) lexer_.Fail("')'");
    } else {
      lexer_.Fail("a quoted text, a number or DATE('...')");
    }
    return literal;
  }

  Detail::ExpressionLexer lexer_;
};

// Evaluates one node for every row of the table into `out` (one truth value
// per row). Each predicate is one tight loop over its column's typed cells.
class Evaluator {
 public:
  Evaluator(const DataTable& table, bool caseSensitive)
      : table_(table), ignoreCase_(!caseSensitive), rows_(table.RowCount()) {}

  // Writes a value for every row, also for rows the current mask excludes. Those values carry no
  // meaning (the cell loops put Unknown there), and the enclosing chain ignores them because it
  // has already decided the row.
  void Run(const Node& node, std::vector<uint8_t>& out) {
    out.resize(rows_);
    switch (node.Kind) {
      case NodeKind::And:
      case NodeKind::Or: {
        Run(*node.Operands.front(), out);
        // Each further operand is evaluated only where the ones before it do
        // not already decide the row.
        const uint8_t dominant = node.Kind == NodeKind::And ? False : True;
        std::vector<uint8_t> needed(rows_);
        std::vector<uint8_t> next;
        const std::vector<uint8_t>* outer = active_;
        for (std::size_t k = 1; k < node.Operands.size(); ++k) {
          // Unknown rows stay needed, since a later operand can still decide them: Unknown AND
          // False is False. Active(i) reads the enclosing chain's mask here, so rows that chain
          // has settled stay excluded.
          for (std::size_t i = 0; i < rows_; ++i) needed[i] = Active(i) && out[i] != dominant;
          active_ = &needed;
          Run(*node.Operands[k], next);
          // Restored before the next round, because needed is rebuilt through Active and must not
          // read itself. It also keeps active_ from pointing at this call's local vector after the
          // return.
          active_ = outer;
          for (std::size_t i = 0; i < rows_; ++i) {
            const uint8_t a = out[i];
            const uint8_t b = next[i];
            // For AND, True with Unknown gives Unknown, and Unknown with False gives False. If
            // neither side is dominant or Unknown, both hold the same value, so a is the answer.
            out[i] = (a == dominant || b == dominant) ? dominant : (a == Unknown || b == Unknown) ? Unknown : a;
          }
        }
        break;
      }
      case NodeKind::Not:
        Run(*node.Operands.front(), out);
        // The XOR swaps 0 and 1 but would turn Unknown (2) into 3, hence the separate case.
        for (auto& value : out) value = value == Unknown ? Unknown : static_cast<uint8_t>(value ^ 1);
        break;
      case NodeKind::IsNull: {
        const auto& nulls = Storage(node).Nulls;
        // Yields True or False but never Unknown, so a NOT around it behaves as in two-valued
        // logic. The inequality flips the result for IS NOT NULL. TEXT(...) makes no difference
        // here, because only the null flags are read.
        for (std::size_t i = 0; i < rows_; ++i) out[i] = static_cast<uint8_t>((nulls[i] != 0) != node.Negated);
        break;
      }
      case NodeKind::Like: Like(node, out); break;
      case NodeKind::Compare: Compare(node, out); break;
    }
  }

 private:
  // Whether row i still matters to the expression being evaluated.
  bool Active(std::size_t i) const { return active_ == nullptr || (*active_)[i] != 0; }

  // Looked up whenever a predicate runs, even if its mask excludes every row, so a wrong column
  // name is reported whatever the data holds.
  const DataColumn& Column(const Node& node) const { return table_.Columns().Get(node.Column); }
  const Detail::ColumnStorage& Storage(const Node& node) const { return Column(node).Storage(); }

  [[noreturn]] void Mismatch(const Node& node, const std::string& what) const {
    const DataColumn& column = Column(node);
    throw ArgumentError(fmt::format("filter expression: column [{}] of type {} {}", column.Name(),
                                    column.Type().Name(), what));
  }

  // Calls test(i, text) for every non-null row with the row's text (text
  // columns directly, others in their text form); null rows get Unknown.
  template <class Test>
  void ForEachText(const Detail::ColumnStorage& storage, std::vector<uint8_t>& out, Test test) {
    std::string buffer;
    for (std::size_t i = 0; i < rows_; ++i) {
      // Masked rows are skipped along with nulls, which saves producing the text form of cells
      // whose result nobody uses.
      if (storage.Nulls[i] || !Active(i)) {
        out[i] = Unknown;
        continue;
      }
      if (storage.Kind == StorageKind::Text) {
        out[i] = test(std::string_view(storage.Texts[i]));
      } else {
        // Emptied for each row so that it holds this row's text alone, while its capacity carries
        // over to the next.
        buffer.clear();
        storage.AppendText(i, buffer);
        out[i] = test(std::string_view(buffer));
      }
    }
  }

  // Compares every non-null, still needed cell with the literal through
  // orderOf(cell), which answers -1, 0, 1 or Unordered.
  template <class Value, class OrderOf>
  void CompareEach(const Detail::ColumnStorage& storage, const std::vector<Value>& values, CompareOp op,
                   std::vector<uint8_t>& out, OrderOf orderOf) {
    const uint8_t* nulls = storage.Nulls.data();
    const Value* cells = values.data();
    // A null pointer means that there is no mask and every row is needed.
    const uint8_t* active = active_ ? active_->data() : nullptr;
    uint8_t* result = out.data();
    WithOperator(op, [&](auto holds) {
      for (std::size_t i = 0; i < rows_; ++i) {
        result[i] = (nulls[i] || (active && !active[i])) ? Unknown : static_cast<uint8_t>(holds(orderOf(cells[i])));
      }
    });
  }

  // Compares an integer column (cells read as T) with a number literal: an
  // integer literal exactly, one outside T's range as beyond every cell.
  template <class T>
  void CompareIntegers(const Detail::ColumnStorage& storage, const Literal& literal, CompareOp op,
                       std::vector<uint8_t>& out) {
    // Unsigned columns keep their cells in the same int64 vector, so each cell is cast back to T
    // before comparing: a stored -1 reads as 18446744073709551615 when T is uint64_t.
    const auto& cells = storage.Integers;
    int beyond = 0;  // the order of every cell against a literal outside T's range
    T bound = 0;
    switch (literal.Range) {
      case IntegerRange::NotInteger:
        CompareEach(storage, cells, op, out, [real = literal.Real](int64_t v) {
          return Order(static_cast<long double>(static_cast<T>(v)), real);
        });
        return;
      case IntegerRange::Signed:
        // Every cell of an unsigned column is greater than a negative literal: [n] > -5 holds for
        // all non-null cells and [n] = -5 for none. The wrapped value put in bound is then not
        // used.
        if (std::is_unsigned_v<T> && literal.Integer < 0) beyond = 1;
        bound = static_cast<T>(literal.Integer);
        break;
      case IntegerRange::Unsigned:
        // The literal lies above the int64 range, so every signed cell is less than it.
        if (std::is_signed_v<T>) beyond = -1;
        bound = static_cast<T>(literal.Unsigned);
        break;
      case IntegerRange::Below: beyond = 1; break;
      case IntegerRange::Above: beyond = -1; break;
    }
    // The fixed order still goes through CompareEach, so that null and masked rows come out as
    // Unknown and not as True or False.
    if (beyond != 0) {
      CompareEach(storage, cells, op, out, [beyond](int64_t) { return beyond; });
    } else {
      CompareEach(storage, cells, op, out, [bound](int64_t v) { return Order(static_cast<T>(v), bound); });
    }
  }

  void Like(const Node& node, std::vector<uint8_t>& out) {
    const auto& storage = Storage(node);
    if (!node.TextOperand && storage.Kind != StorageKind::Text) {
      Mismatch(node, "cannot be matched with LIKE; use TEXT([column])");
    }
    // Parsed here and not in Parser because folding the pattern depends on the case setting, known
    // only now. A pattern with a malformed bracket therefore throws from SelectRows.
    const auto pattern = Detail::LikePattern::Parse(node.Pattern, ignoreCase_);
    // NOT LIKE swaps the two results and leaves Unknown alone, so a null cell is selected by
    // neither LIKE nor NOT LIKE.
    const uint8_t hit = node.Negated ? False : True;
    const uint8_t miss = node.Negated ? True : False;
    if (storage.Kind == StorageKind::Text) {
      pattern.MatchColumn(storage.Texts, storage.Nulls.data(), active_ ? active_->data() : nullptr, out.data(), hit,
                          miss, Unknown);
      return;
    }
    // Scratch space for case folding, separate from the buffer inside ForEachText: that one holds
    // the text being matched and must not be overwritten during the match.
    std::string buffer;
    ForEachText(storage, out, [&](std::string_view text) { return pattern.Matches(text, buffer) ? hit : miss; });
  }

  void Compare(const Node& node, std::vector<uint8_t>& out) {
    const auto& storage = Storage(node);
    const Literal& literal = node.Value;
    const CompareOp op = node.Op;
    // Called before any cell is read, so a literal of the wrong kind throws even for an empty
    // table.
    const auto expect = [&](LiteralKind kind, const char* operand) {
      if (literal.Kind != kind) {
        Mismatch(node, fmt::format("is compared as {}, not with a {} literal", operand,
                                   LiteralKindName(literal.Kind)));
      }
    };
    // TEXT(...) turns any column into a text operand, so its literal must be quoted: TEXT([n]) = 5
    // is a mismatch, TEXT([n]) = '5' is not.
    if (node.TextOperand || storage.Kind == StorageKind::Text) {
      expect(LiteralKind::Text, "text");
      const std::string_view value = literal.Text;
      const bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
      // Equality without case folding needs no ordering, only a byte comparison. The 1 stands for
      // "different" and says nothing about which text is greater, which is enough for Equal and
      // NotEqual alone.
      if (equality && !ignoreCase_) {
        ForEachText(storage, out, [&](std::string_view text) { return Holds(op, text == value ? 0 : 1); });
      } else {
        ForEachText(storage, out,
                    [&](std::string_view text) { return Holds(op, CompareOrdinal(text, value, ignoreCase_)); });
      }
      return;
    }
    switch (storage.Kind) {
      case StorageKind::Signed:
        expect(LiteralKind::Number, "a number");
        CompareIntegers<int64_t>(storage, literal, op, out);
        return;
      case StorageKind::Unsigned:
        expect(LiteralKind::Number, "a number");
        CompareIntegers<uint64_t>(storage, literal, op, out);
        return;
      case StorageKind::Real: {
        expect(LiteralKind::Number, "a number");
        const auto asDouble = static_cast<double>(literal.Real);
        // NaN equals nothing and orders against nothing.
        if (static_cast<long double>(asDouble) == literal.Real) {
          CompareEach(storage, storage.Reals, op, out,
                      [asDouble](double v) { return std::isnan(v) ? Unordered : Order(v, asDouble); });
        } else {
          CompareEach(storage, storage.Reals, op, out, [real = literal.Real](double v) {
            return std::isnan(v) ? Unordered : Order(static_cast<long double>(v), real);
          });
        }
        return;
      }
      // Date cells are tick counts kept in Integers, so their order is plain integer order.
      case StorageKind::Date:
        expect(LiteralKind::Date, "a date");
        CompareEach(storage, storage.Integers, op, out, [ticks = literal.Ticks](int64_t v) { return Order(v, ticks); });
        return;
      default:
        Mismatch(node, "can only be tested with IS NULL or compared through TEXT([column])");
    }
  }

  const DataTable& table_;
  bool ignoreCase_;
  std::size_t rows_;
  // Rows still undecided in the innermost chain whose later operand is running; null when all rows
  // count. Not owned: it points at a local vector of a Run call further up the stack.
  const std::vector<uint8_t>* active_ = nullptr;
};

}  // namespace

FilterExpression FilterExpression::Parse(std::string_view text) {
  FilterExpression expression;
  // Blank text leaves root_ null, which SelectRows takes as a filter that selects every row.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return expression;
  // The tree becomes shared and const here, so copies of the expression refer to the same nodes.
  expression.root_ = Parser(text).ParseAll();
  return expression;
}

std::vector<uint32_t> FilterExpression::SelectRows(const DataTable& table, bool caseSensitive) const {
  const std::size_t count = table.RowCount();
  std::vector<uint32_t> rows;
  if (!root_) {
    rows.resize(count);
    for (std::size_t i = 0; i < count; ++i) rows[i] = static_cast<uint32_t>(i);
    return rows;
  }
  std::vector<uint8_t> truth;
  Evaluator(table, caseSensitive).Run(*root_, truth);
  // Branch-free gathering: every index is written, only true ones advance.
  rows.resize(count + 1);
  std::size_t selected = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // With truth True, Unknown, True the loop writes 0 and advances, writes 1 without advancing,
    // then overwrites it with 2, leaving rows 0 and 2. The test is for equality with True because
    // Unknown is not zero either.
    rows[selected] = static_cast<uint32_t>(i);
    selected += truth[i] == True;
  }
  rows.resize(selected);
  // The vector was sized for the whole table; this asks to give back the space of the rows not
  // selected.
  rows.shrink_to_fit();
  return rows;
}

}  // namespace Platform
