#include "platform/data/FilterExpression.h"

#include <charconv>
#include <cmath>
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
constexpr uint8_t True = 1;
constexpr uint8_t Unknown = 2;

enum class NodeKind { And, Or, Not, IsNull, Like, Compare };
enum class CompareOp { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class LiteralKind { Text, Number, Date };

struct Literal {
  LiteralKind Kind = LiteralKind::Text;
  std::string Text;
  bool IsInteger = false;
  int64_t Integer = 0;
  long double Real = 0;
  int64_t Ticks = 0;
};

const char* LiteralKindName(LiteralKind kind) {
  return kind == LiteralKind::Text ? "text" : kind == LiteralKind::Number ? "number" : "date";
}

bool Holds(CompareOp op, int order) {
  switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order != 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::GreaterOrEqual: return order >= 0;
    case CompareOp::Less: return order < 0;
    case CompareOp::LessOrEqual: return order <= 0;
  }
  return false;
}

template <class T>
int Order(T a, T b) {
  return (a > b) - (a < b);
}

}  // namespace

struct FilterExpression::Node {
  NodeKind Kind = NodeKind::Compare;
  std::shared_ptr<const Node> Left;
  std::shared_ptr<const Node> Right;
  std::string Column;
  bool TextOperand = false;  // TEXT([column])
  bool Negated = false;      // IS NOT NULL, NOT LIKE
  std::string Pattern;
  CompareOp Op = CompareOp::Equal;
  Literal Value;
};

namespace {

using Node = FilterExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text, "filter expression") {}

  NodePtr ParseAll() {
    auto node = ParseOr();
    if (lexer_.Current().Kind != TokenKind::End) lexer_.Fail("AND, OR or the end of the expression");
    return node;
  }

 private:
  NodePtr Binary(NodeKind kind, NodePtr left, NodePtr right) {
    auto node = std::make_shared<Node>();
    node->Kind = kind;
    node->Left = std::move(left);
    node->Right = std::move(right);
    return node;
  }

  NodePtr ParseOr() {
    auto left = ParseAnd();
    while (lexer_.TakeWord("OR")) left = Binary(NodeKind::Or, left, ParseAnd());
    return left;
  }

  NodePtr ParseAnd() {
    auto left = ParseNot();
    while (lexer_.TakeWord("AND")) left = Binary(NodeKind::And, left, ParseNot());
    return left;
  }

  NodePtr ParseNot() {
    if (lexer_.TakeWord("NOT")) return Binary(NodeKind::Not, ParseNot(), nullptr);
    if (lexer_.TakeKind(TokenKind::LeftParen)) {
      auto inner = ParseOr();
      if (!lexer_.TakeKind(TokenKind::RightParen)) lexer_.Fail("')'");
      return inner;
    }
    return ParsePredicate();
  }

  std::string ParseColumn() {
    if (lexer_.Current().Kind != TokenKind::Column) lexer_.Fail("a column in brackets");
    return lexer_.Take().Text;
  }

  NodePtr ParsePredicate() {
    auto node = std::make_shared<Node>();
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
      if (*begin == '+') ++begin;
      const auto integer = std::from_chars(begin, end, literal.Integer);
      literal.IsInteger = integer.ec == std::errc() && integer.ptr == end;
      double real = 0;
      const auto parsed = std::from_chars(begin, end, real);
      if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw FormatError("filter expression: the number " + literal.Text + " is out of range");
      }
      literal.Real = literal.IsInteger ? static_cast<long double>(literal.Integer) : real;
    } else if (lexer_.TakeWord("DATE")) {
      literal.Kind = LiteralKind::Date;
      if (!lexer_.TakeKind(TokenKind::LeftParen)) lexer_.Fail("'(' after DATE");
      if (lexer_.Current().Kind != TokenKind::String) lexer_.Fail("a quoted date");
      literal.Text = lexer_.Take().Text;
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

  void Run(const Node& node, std::vector<uint8_t>& out) {
    out.resize(rows_);
    switch (node.Kind) {
      case NodeKind::And:
      case NodeKind::Or: {
        Run(*node.Left, out);
        std::vector<uint8_t> right;
        Run(*node.Right, right);
        const uint8_t dominant = node.Kind == NodeKind::And ? False : True;
        for (std::size_t i = 0; i < rows_; ++i) {
          const uint8_t a = out[i];
          const uint8_t b = right[i];
          out[i] = (a == dominant || b == dominant) ? dominant : (a == Unknown || b == Unknown) ? Unknown : a;
        }
        break;
      }
      case NodeKind::Not:
        Run(*node.Left, out);
        for (auto& value : out) value = value == Unknown ? Unknown : static_cast<uint8_t>(value ^ 1);
        break;
      case NodeKind::IsNull: {
        const auto& nulls = Storage(node).Nulls;
        for (std::size_t i = 0; i < rows_; ++i) out[i] = static_cast<uint8_t>((nulls[i] != 0) != node.Negated);
        break;
      }
      case NodeKind::Like: Like(node, out); break;
      case NodeKind::Compare: Compare(node, out); break;
    }
  }

 private:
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
      if (storage.Nulls[i]) {
        out[i] = Unknown;
        continue;
      }
      if (storage.Kind == StorageKind::Text) {
        out[i] = test(std::string_view(storage.Texts[i]));
      } else {
        buffer.clear();
        storage.AppendText(i, buffer);
        out[i] = test(std::string_view(buffer));
      }
    }
  }

  template <class Value, class Test>
  void ForEachValue(const Detail::ColumnStorage& storage, const std::vector<Value>& values,
                    std::vector<uint8_t>& out, Test test) {
    for (std::size_t i = 0; i < rows_; ++i) out[i] = storage.Nulls[i] ? Unknown : test(values[i]);
  }

  void Like(const Node& node, std::vector<uint8_t>& out) {
    const auto& storage = Storage(node);
    if (!node.TextOperand && storage.Kind != StorageKind::Text) {
      Mismatch(node, "cannot be matched with LIKE; use TEXT([column])");
    }
    const auto pattern = Detail::LikePattern::Parse(node.Pattern, ignoreCase_);
    const uint8_t hit = node.Negated ? False : True;
    const uint8_t miss = node.Negated ? True : False;
    std::string folded;
    ForEachText(storage, out, [&](std::string_view text) {
      if (ignoreCase_) {
        FoldCaseInto(text, folded);
        text = folded;
      }
      return pattern.Matches(text) ? hit : miss;
    });
  }

  void Compare(const Node& node, std::vector<uint8_t>& out) {
    const auto& storage = Storage(node);
    const Literal& literal = node.Value;
    const CompareOp op = node.Op;
    const auto expect = [&](LiteralKind kind, const char* operand) {
      if (literal.Kind != kind) {
        Mismatch(node, fmt::format("is compared as {}, not with a {} literal", operand,
                                   LiteralKindName(literal.Kind)));
      }
    };
    if (node.TextOperand || storage.Kind == StorageKind::Text) {
      expect(LiteralKind::Text, "text");
      const std::string_view value = literal.Text;
      const bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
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
        if (literal.IsInteger) {
          ForEachValue(storage, storage.Integers, out, [&](int64_t v) { return Holds(op, Order(v, literal.Integer)); });
        } else {
          ForEachValue(storage, storage.Integers, out,
                       [&](int64_t v) { return Holds(op, Order(static_cast<long double>(v), literal.Real)); });
        }
        return;
      case StorageKind::Unsigned:
        expect(LiteralKind::Number, "a number");
        ForEachValue(storage, storage.Integers, out, [&](int64_t v) {
          return Holds(op, Order(static_cast<long double>(static_cast<uint64_t>(v)), literal.Real));
        });
        return;
      case StorageKind::Real:
        expect(LiteralKind::Number, "a number");
        ForEachValue(storage, storage.Reals, out, [&](double v) {
          // NaN equals nothing and orders against nothing.
          return std::isnan(v) ? False : Holds(op, Order(static_cast<long double>(v), literal.Real));
        });
        return;
      case StorageKind::Date:
        expect(LiteralKind::Date, "a date");
        ForEachValue(storage, storage.Integers, out, [&](int64_t v) { return Holds(op, Order(v, literal.Ticks)); });
        return;
      default:
        Mismatch(node, "can only be tested with IS NULL or compared through TEXT([column])");
    }
  }

  const DataTable& table_;
  bool ignoreCase_;
  std::size_t rows_;
};

}  // namespace

FilterExpression FilterExpression::Parse(std::string_view text) {
  FilterExpression expression;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return expression;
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
  for (std::size_t i = 0; i < count; ++i) {
    if (truth[i] == True) rows.push_back(static_cast<uint32_t>(i));
  }
  return rows;
}

}  // namespace Platform
