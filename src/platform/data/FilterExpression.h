// A parsed filter expression of the in-memory tables.
//
//   expression := or;  or := and (OR and)*;  and := not (AND not)*
//   not        := NOT not | '(' expression ')' | predicate
//   predicate  := operand IS [NOT] NULL | operand [NOT] LIKE 'pattern'
//               | operand (= | <> | > | >= | < | <=) literal
//   operand    := [column] | TEXT([column])
//   literal    := 'text' | number | DATE('yyyy-MM-dd[ HH:mm[:ss]]')
//
// Keywords are case-insensitive. A null cell makes every comparison and LIKE
// unknown (three-valued logic: NOT unknown stays unknown), so only IS [NOT]
// NULL selects nulls. A literal must fit the operand: text with text columns
// or TEXT(...), numbers with numeric columns, dates with date columns; a
// mismatch is an ArgumentError when the expression meets the table. Texts
// compare ordinally by code point, with simple case folding when the table
// ignores case. A chain of ANDs or ORs may be of any length; brackets and
// NOTs nest at most MaxNesting deep, so no text can exhaust the stack.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform {

class DataTable;

// A number as filter expressions accept it: [+-]digits[.digits][(e|E)[+-]digits]
// or [+-].digits[...]. Builders of filter text check values with it.
bool IsNumericLiteral(std::string_view text);

class FilterExpression {
 public:
  struct Node;

  // The deepest nesting of brackets and NOTs (together) a text may have.
  static constexpr int MaxNesting = 64;

  // FormatError for text outside the grammar or nested deeper than
  // MaxNesting. Empty (or blank) text selects every row.
  static FilterExpression Parse(std::string_view text);

  bool IsEmpty() const { return root_ == nullptr; }
  // Indexes of the rows for which the expression is true, ascending.
  // NotFound for a column the table lacks; ArgumentError for a literal or
  // operand that does not fit its column.
  std::vector<uint32_t> SelectRows(const DataTable& table, bool caseSensitive) const;

 private:
  std::shared_ptr<const Node> root_;
};

}  // namespace Platform
