// Tokens of the filter and sort expressions of the in-memory tables
// (internal). Keywords are case-insensitive; column references are
// bracketed with \\ and \] escapes; strings are single-quoted with '' inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Detail {

enum class TokenKind { End, Column, String, Number, Word, LeftParen, RightParen, Comma, Operator };

struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Text;  // column name or string content unescaped; word upper-cased; operator symbol
  std::size_t Position = 0;
};

class ExpressionLexer {
 public:
  ExpressionLexer(std::string_view text, const char* what) : text_(text), what_(what) { Advance(); }

  const Token& Current() const { return current_; }
  Token Take();
  bool TakeWord(std::string_view upperWord);
  bool TakeKind(TokenKind kind);
  // FormatError "<what>: expected <expected> at position N".
  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  void Advance();

  std::string_view text_;
  const char* what_;
  std::size_t pos_ = 0;
  Token current_;
};

// Length of the numeric literal at the start of `text`, 0 when there is none.
std::size_t NumericLiteralLength(std::string_view text);

}  // namespace Platform::Detail
