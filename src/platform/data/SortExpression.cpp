/*
 * Parses a sort text into a list of column keys and orders row indexes by them. Sort binds each
 * key to its column's cells, sets rows with a null first key apart, and radix-sorts the rest by a
 * 64-bit prefix of the first key. Runs of equal prefixes are then settled by full comparisons, so
 * Prefix and Compare must agree on the order. Every step is stable, which keeps rows that are
 * equal in all keys in their input order.
 */
#include "platform/data/SortExpression.h"

#include <algorithm>
#include <array>
#include <utility>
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
  // If only a is NaN this gives 0 - 1 = -1, so a goes first; two NaNs give 0 and count as equal.
  if (nanA || nanB) return static_cast<int>(nanB) - static_cast<int>(nanA);
  return (a > b) - (a < b);
}

// One sort key bound to its column's cells.
struct BoundKey {
  // Points into the table, which must stay unchanged while the keys are in use.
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
          // Unsigned cells are stored as int64; compared without the cast, values above the int64
          // maximum would sort as negative numbers.
          const auto x = static_cast<uint64_t>(s.Integers[a]);
          const auto y = static_cast<uint64_t>(s.Integers[b]);
          order = (x > y) - (x < y);
          break;
        }
        default: order = (s.Integers[a] > s.Integers[b]) - (s.Integers[a] < s.Integers[b]); break;
      }
      // The text comparisons may return any magnitude. Reducing the result to -1, 0 or 1 makes the
      // negation below work for every value.
      order = (order > 0) - (order < 0);
    }
    // Nulls are reversed along with the values, so they come last in a descending key.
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
          // Negative and positive zero compare equal but differ in their bits. They need one key,
          // because Sort takes equal prefixes of numbers as the only sign of a tie and would
          // otherwise ignore the later keys.
          const uint64_t bits = std::bit_cast<uint64_t>(v == 0 ? 0.0 : v);
          // Larger negative numbers have larger bits, so negatives are inverted; the others get
          // the top bit set to land above them. 1.0 (0x3FF0...) becomes 0xBFF0..., and -1.0
          // (0xBFF0...) becomes 0x400F....
          key = (bits & 0x8000'0000'0000'0000ULL) ? ~bits : bits | 0x8000'0000'0000'0000ULL;
          key = std::max<uint64_t>(key, 1);
        }
        break;
      }
      case StorageKind::Text:
      case StorageKind::Binary: {
        const std::string& text = s.Texts[row];
        // Shorter texts stay padded with zeros. A text that really contains zero bytes can then
        // share a prefix with a shorter one, and Compare settles such ties.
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
              // A character may be cut off at the eighth byte. The key still orders correctly,
              // because UTF-8 bytes sort in the same order as the code points they encode.
              if (filled < 8) bytes[filled++] = static_cast<unsigned char>(e);
            }
          }
        }
        // The first byte ends up most significant: "ab" becomes 0x6162 followed by six zero bytes.
        for (unsigned char b : bytes) key = (key << 8) | b;
        break;
      }
      case StorageKind::Unsigned: key = static_cast<uint64_t>(s.Integers[row]); break;
      // Flipping the sign bit moves negatives below the rest in unsigned order: -1 becomes
      // 0x7FFF... and 0 becomes 0x8000....
      default: key = static_cast<uint64_t>(s.Integers[row]) ^ 0x8000'0000'0000'0000ULL; break;
    }
    // Inverting all bits reverses the unsigned order and keeps equal keys equal.
    return Descending ? ~key : key;
  }
};

struct Entry {
  uint64_t Prefix;
  uint32_t Row;
};

// Stable LSD radix sort by Prefix, one byte per pass; passes in which every
// entry has the same byte are skipped.
void RadixSortByPrefix(std::vector<Entry>& entries) {
  std::vector<std::array<std::size_t, 256>> counts(8);
  for (auto& count : counts) count.fill(0);
  // All eight histograms are filled in one pass; they stay valid because the passes below only
  // reorder the entries.
  for (const Entry& e : entries) {
    for (int digit = 0; digit < 8; ++digit) ++counts[digit][(e.Prefix >> (8 * digit)) & 0xFF];
  }
  std::vector<Entry> scratch(entries.size());
  for (int digit = 0; digit < 8; ++digit) {
    auto& count = counts[digit];
    // One bucket holding every entry means that this pass would change nothing. An empty input
    // also stops here, as its counts of 0 equal its size.
    if (std::find(count.begin(), count.end(), entries.size()) != count.end()) continue;
    std::size_t offset = 0;
    // Turns counts into start positions: 2, 0, 3 becomes 0, 2, 2.
    for (auto& c : count) offset += std::exchange(c, offset);
    // Walking front to back keeps entries with the same byte in their order, which is what
    // preserves the work of the earlier passes.
    for (const Entry& e : entries) scratch[count[(e.Prefix >> (8 * digit)) & 0xFF]++] = e;
    entries.swap(scratch);
  }
}

}  // namespace

SortExpression SortExpression::Parse(std::string_view text) {
  SortExpression expression;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return expression;
  Detail::ExpressionLexer lexer(text, "sort text");
  // A comma always requires another column, so a trailing comma is an error.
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
  // Comes after the columns are looked up, so an unknown column is reported even when there is
  // nothing to sort.
  if (rows.size() < 2) return;

  // Nulls of the first key go first (ascending) or last (descending), in
  // input order. The other rows are radix-sorted by the first key's
  // order-preserving prefix; runs of equal prefixes are then ordered by the
  // full keys with a stable sort, so equal rows keep their input order.
  const BoundKey& first = keys.front();
  const auto& nulls = first.Storage->Nulls;
  // For numbers and dates equal prefixes mean equal values; for text and binary they cover only
  // the first eight bytes.
  const bool prefixIsWholeKey = first.Storage->Kind != StorageKind::Text && first.Storage->Kind != StorageKind::Binary;
  std::vector<Entry> values;
  std::vector<Entry> nullEntries;
  values.reserve(rows.size());
  for (const uint32_t row : rows) {
    if (nulls[row] != 0) {
      nullEntries.push_back({0, row});
    } else {
      values.push_back({first.Prefix(row), row});
    }
  }
  RadixSortByPrefix(values);
  // Builds a comparison that starts at the given key and returns false when all remaining keys are
  // equal, as a stable sort needs to keep input order.
  const auto byKeysFrom = [&](std::size_t firstKey) {
    return [&keys, firstKey](const Entry& a, const Entry& b) {
      for (std::size_t k = firstKey; k < keys.size(); ++k) {
        const int order = keys[k].Compare(a.Row, b.Row);
        if (order != 0) return order < 0;
      }
      return false;
    };
  };
  // Text ties start again at key 0 to compare the full values, other kinds go on with key 1. With
  // a single numeric key nothing is left to compare and the loop is skipped.
  const std::size_t tieKey = prefixIsWholeKey ? 1 : 0;
  if (tieKey < keys.size()) {
    for (std::size_t begin = 0; begin < values.size();) {
      std::size_t end = begin + 1;
      while (end < values.size() && values[end].Prefix == values[begin].Prefix) ++end;
      if (end - begin > 1) std::stable_sort(values.begin() + begin, values.begin() + end, byKeysFrom(tieKey));
      begin = end;
    }
  }
  // These rows are all null in the first key, so only the later keys can order them.
  if (keys.size() > 1) std::stable_sort(nullEntries.begin(), nullEntries.end(), byKeysFrom(1));
  std::size_t out = 0;
  // Overwrites rows in place. Each input row went into exactly one of the two lists, so together
  // they fill it again completely.
  const auto emit = [&](const std::vector<Entry>& part) {
    for (const Entry& e : part) rows[out++] = e.Row;
  };
  if (first.Descending) {
    emit(values);
    emit(nullEntries);
  } else {
    emit(nullEntries);
    emit(values);
  }
}

}  // namespace Platform
