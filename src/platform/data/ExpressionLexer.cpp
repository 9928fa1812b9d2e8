/*
 * Cuts an expression into tokens on demand and holds one token of lookahead. The constructor reads
 * the first token, and Take or a successful TakeWord or TakeKind steps to the next, so a parser
 * can test the current token before consuming it. Text that forms no token raises FormatError with
 * a position counted from 1. Number tokens and IsNumericLiteral share one scanner and so agree on
 * what a number is.
 */
#include "platform/data/ExpressionLexer.h"

#include <fmt/format.h>

#include "platform/Errors.h"

namespace Platform::Detail {

namespace {
// Plain ASCII ranges keep the result independent of the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
}  // namespace

std::size_t NumericLiteralLength(std::string_view text) {
  std::size_t pos = 0;
  // A sign belongs to the number wherever it stands, so "1-2" lexes as the two numbers 1 and -2.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  }
  // Digits on either side of the point are enough: "5." and ".5" are numbers, "." and "+" are not.
  if (digits == 0) return 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    // The exponent counts only if a digit follows: "1e5" has length 3, while "1ex" has length 1
    // and leaves "ex" for the next token.
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      pos = exponent;
      while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
  }
  return pos;
}

}  // namespace Platform::Detail

namespace Platform {

bool IsNumericLiteral(std::string_view text) {
  // Empty text needs its own test, because its length 0 would equal the 0 that means no literal.
  return !text.empty() && Detail::NumericLiteralLength(text) == text.size();
}

}  // namespace Platform

namespace Platform::Detail {

Token ExpressionLexer::Take() {
  Token token = std::move(current_);
  Advance();
  return token;
}

bool ExpressionLexer::TakeWord(std::string_view upperWord) {
  // Word tokens are stored in upper case, so the argument must be too. Quoted text and bracketed
  // names have other kinds and never match a keyword.
  if (current_.Kind != TokenKind::Word || current_.Text != upperWord) return false;
  Advance();
  return true;
}

bool ExpressionLexer::TakeKind(TokenKind kind) {
  if (current_.Kind != kind) return false;
  Advance();
  return true;
}

void ExpressionLexer::Fail(std::string_view expected) const {
  if (current_.Kind == TokenKind::End) {
    throw FormatError(fmt::format("{}: expected {} at the end of the text", what_, expected));
  }
  throw FormatError(fmt::format("{}: expected {} at position {}", what_, expected, current_.Position + 1));
}

void ExpressionLexer::Advance() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' ||
                                 text_[pos_] == '\n')) {
    ++pos_;
  }
  // Starts as End at the first position after the blanks, so reading on at the end of the text
  // gives End again.
  current_ = Token{TokenKind::End, {}, pos_};
  if (pos_ >= text_.size()) return;
  const std::size_t start = pos_;
  const char c = text_[pos_];
  // Throws every time, which is what keeps the loops below from reading past the end of the text.
  const auto unterminated = [&](const char* what) {
    throw FormatError(fmt::format("{}: {} opened at position {} is not closed", what_, what, start + 1));
  };
  if (c == '[') {
    current_.Kind = TokenKind::Column;
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size()) unterminated("column name");
      const char d = text_[pos_];
      if (d == ']') break;
      if (d == '\\') {
        if (pos_ + 1 >= text_.size() || (text_[pos_ + 1] != '\\' && text_[pos_ + 1] != ']')) {
          throw FormatError(fmt::format("{}: only \\\\ and \\] may follow a backslash in a column name (position {})",
                                        what_, pos_ + 1));
        }
        // Stores the escaped character and skips the backslash, so an escaped bracket does not end
        // the name: [a\]b] gives a]b.
        current_.Text.push_back(text_[++pos_]);
      } else {
        current_.Text.push_back(d);
      }
    }
    ++pos_;
  } else if (c == '\'') {
    current_.Kind = TokenKind::String;
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size()) unterminated("text");
      if (text_[pos_] == '\'') {
        // Two quotes in a row stand for one and do not close the text: 'it''s' gives it's.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          current_.Text.push_back('\'');
          ++pos_;
        } else {
          break;
        }
      } else {
        current_.Text.push_back(text_[pos_]);
      }
    }
    ++pos_;
  } else if (const std::size_t length = NumericLiteralLength(text_.substr(pos_)); length > 0) {
    current_.Kind = TokenKind::Number;
    current_.Text = std::string(text_.substr(pos_, length));
    pos_ += length;
  } else if (IsLetter(c)) {
    current_.Kind = TokenKind::Word;
    while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) {
      const char d = text_[pos_++];
      // Lower-case ASCII letters lie 32 above their capitals.
      current_.Text.push_back((d >= 'a' && d <= 'z') ? static_cast<char>(d - 32) : d);
    }
  } else if (c == '(' || c == ')' || c == ',') {
    current_.Kind = c == '(' ? TokenKind::LeftParen : c == ')' ? TokenKind::RightParen : TokenKind::Comma;
    ++pos_;
  } else if (c == '=' || c == '<' || c == '>') {
    current_.Kind = TokenKind::Operator;
    current_.Text.push_back(c);
    ++pos_;
    // Only <>, <= and >= take a second character, and it must follow directly: "> =" and "==" each
    // give two tokens.
    if (pos_ < text_.size() && ((c == '<' && (text_[pos_] == '>' || text_[pos_] == '=')) ||
                                (c == '>' && text_[pos_] == '='))) {
      current_.Text.push_back(text_[pos_++]);
    }
  } else {
    throw FormatError(fmt::format("{}: unexpected character at position {}", what_, start + 1));
  }
}

}  // namespace Platform::Detail
