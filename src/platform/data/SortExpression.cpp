#include "platform/data/SortExpression.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/data/ColumnStorage.h"
#include "platform/data/DataTable.h"
#include "platform/data/ExpressionLexer.h"
#include "platform/data/UnicodeText.h"

namespace Platform {

using Detail::StorageKind;
using Detail::TokenKind;

namespace {

// Order of doubles for sorting: NaN first, then -inf .. +inf.
int CompareReal(double a, double b) {
  const bool nanA = std::isnan(a);
  const bool nanB = std::isnan(b);
  if (nanA || nanB) return static_cast<int>(nanB) - static_cast<int>(nanA);
  return (a > b) - (a < b);
}

// One sort key bound to its column's cells.
struct BoundKey {
  const Detail::ColumnStorage* Storage;
  bool Descending;
  bool IgnoreCase;

  // Three-way comparison of two rows by this key, direction applied.
  int Compare(uint32_t a, uint32_t b) const {
    const auto& s = *Storage;
    int order;
    const bool nullA = s.Nulls[a] != 0;
    const bool nullB = s.Nulls[b] != 0;
    if (nullA || nullB) {
      order = nullA && nullB ? 0 : (nullA ? -1 : 1);  // a null sorts before a value
    } else {
      switch (s.Kind) {
        case StorageKind::Real: order = CompareReal(s.Reals[a], s.Reals[b]); break;
        case StorageKind::Text: order = CompareOrdinal(s.Texts[a], s.Texts[b], IgnoreCase); break;
        case StorageKind::Binary: order = s.Texts[a].compare(s.Texts[b]); break;
        case StorageKind::Unsigned: {
          const auto x = static_cast<uint64_t>(s.Integers[a]);
          const auto y = static_cast<uint64_t>(s.Integers[b]);
          order = (x > y) - (x < y);
          break;
        }
        default: order = (s.Integers[a] > s.Integers[b]) - (s.Integers[a] < s.Integers[b]); break;
      }
      order = (order > 0) - (order < 0);
    }
    return Descending ? -order : order;
  }

  // A 64-bit key whose unsigned order agrees with Compare wherever the keys
  // differ (nulls excluded): equal prefixes fall back to Compare.
  uint64_t Prefix(uint32_t row) const {
    const auto& s = *Storage;
    uint64_t key = 0;
    switch (s.Kind) {
      case StorageKind::Real: {
        const double v = s.Reals[row];
        if (std::isnan(v)) {
          key = 0;
        } else {
          const uint64_t bits = std::bit_cast<uint64_t>(v == 0 ? 0.0 : v);
          key = (bits & 0x8000'0000'0000'0000ULL) ? ~bits : bits | 0x8000'0000'0000'0000ULL;
          key = std::max<uint64_t>(key, 1);
        }
        break;
      }
      case StorageKind::Text:
      case StorageKind::Binary: {
        const std::string& text = s.Texts[row];
        unsigned char bytes[8] = {};
        std::size_t filled = 0;
        if (s.Kind == StorageKind::Binary) {
          filled = std::min<std::size_t>(8, text.size());
          std::memcpy(bytes, text.data(), filled);
        } else {
          std::string encoded;
          for (std::size_t pos = 0; pos < text.size() && filled < 8;) {
            const unsigned char c = static_cast<unsigned char>(text[pos]);
            if (c < 0x80) {
              bytes[filled++] = (IgnoreCase && c >= 'A' && c <= 'Z') ? c + 32 : c;
              ++pos;
              continue;
            }
            char32_t cp = DecodeUtf8(text, pos);
            if (IgnoreCase) cp = FoldCodePoint(cp);
            encoded.clear();
            AppendUtf8(encoded, cp);
            for (char e : encoded) {
              if (filled < 8) bytes[filled++] = static_cast<unsigned char>(e);
            }
          }
        }
        for (unsigned char b : bytes) key = (key << 8) | b;
        break;
      }
      case StorageKind::Unsigned: key = static_cast<uint64_t>(s.Integers[row]); break;
      default: key = static_cast<uint64_t>(s.Integers[row]) ^ 0x8000'0000'0000'0000ULL; break;
    }
    return Descending ? ~key : key;
  }
};

struct Entry {
  uint64_t Prefix;
  uint32_t Row;
  uint32_t Position;  // place in the input: equal rows keep their order
  uint8_t NullRank;  // orders nulls against values under the first key's direction
};

}  // namespace

SortExpression SortExpression::Parse(std::string_view text) {
  SortExpression expression;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return expression;
  Detail::ExpressionLexer lexer(text, "sort text");
  do {
    if (lexer.Current().Kind != TokenKind::Column) lexer.Fail("a column in brackets");
    Key key{lexer.Take().Text, false};
    if (lexer.TakeWord("DESC")) {
      key.Descending = true;
    } else {
      lexer.TakeWord("ASC");
    }
    expression.keys_.push_back(std::move(key));
  } while (lexer.TakeKind(TokenKind::Comma));
  if (lexer.Current().Kind != TokenKind::End) lexer.Fail("',' or the end of the sort text");
  return expression;
}

void SortExpression::Sort(const DataTable& table, std::vector<uint32_t>& rows, bool caseSensitive) const {
  if (keys_.empty()) return;
  std::vector<BoundKey> keys;
  keys.reserve(keys_.size());
  for (const auto& key : keys_) {
    keys.push_back({&table.Columns().Get(key.Column).Storage(), key.Descending, !caseSensitive});
  }
  if (rows.size() < 2) return;

  // Sort entries carrying the first key's order-preserving prefix, so most
  // comparisons are one integer compare; ties go through the full keys and
  // finally the input position, which keeps the sort stable.
  const BoundKey& first = keys.front();
  const auto& nulls = first.Storage->Nulls;
  const bool fullCompareFirst = first.Storage->Kind == StorageKind::Text || first.Storage->Kind == StorageKind::Binary;
  std::vector<Entry> entries(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const uint32_t row = rows[i];
    const bool isNull = nulls[row] != 0;
    entries[i] = {isNull ? 0 : first.Prefix(row), row, static_cast<uint32_t>(i),
                  static_cast<uint8_t>(isNull != first.Descending ? 0 : 1)};
  }
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.NullRank != b.NullRank) return a.NullRank < b.NullRank;
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
    for (std::size_t k = fullCompareFirst ? 0 : 1; k < keys.size(); ++k) {
      const int order = keys[k].Compare(a.Row, b.Row);
      if (order != 0) return order < 0;
    }
    return a.Position < b.Position;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = entries[i].Row;
}

}  // namespace Platform
