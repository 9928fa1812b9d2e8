// One cell of a result row: the value, and the Index of the column it belongs
// to. Cells are held compactly, 16 bytes each: a scalar or a text of up to ten
// bytes sits in the cell itself; a longer text sits in the text room of the
// row's cell list (ResultCells), one block per row. A Platform::Value is made
// only when a caller asks for one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace QuarnLib {

// What a cell holds. Json is a list or an object, kept as its compact JSON
// text.
enum class CellKind : uint8_t { Null, Bool, Integer, Unsigned, Double, Text, Json };

class ResultCell {
 public:
  ResultCell() = default;
  // A cell of the value (null for a database null).
  ResultCell(int32_t columnIndex, const Platform::Value& value);
  // A copy or a moved cell standing alone owns its text.
  ResultCell(const ResultCell& other);
  ResultCell(ResultCell&& other) noexcept;
  ResultCell& operator=(const ResultCell& other);
  ResultCell& operator=(ResultCell&& other) noexcept;
  ~ResultCell();

  // Index of the column this cell belongs to.
  int32_t ColumnIndex = 0;

  CellKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == CellKind::Null; }
  // The flag; false for other kinds.
  bool AsBool() const;
  // Integer and Unsigned kinds as 64-bit integers (Unsigned wraps past the
  // signed range); 0 for other kinds.
  int64_t AsInteger() const;
  uint64_t AsUnsigned() const;
  // Any number kind as a double; 0 for other kinds.
  double AsDouble() const;
  // The text of the Text and Json kinds; empty for the others. Valid
  // while the cell (and the row holding it) is unchanged.
  std::string_view Text() const;

  // The value as the bridge's table held it, made on demand; null for a
  // database null.
  Platform::Value Value() const;
  // Replaces the value; the column stays.
  void SetValue(const Platform::Value& value);

  // The cell's JSON object {"ColumnIndex": .., "Value": ..}.
  Platform::Value ToJson() const;
  // Reads a cell the way records read JSON: unknown members are skipped, a
  // missing or null ColumnIndex stays 0, and a wrong kind throws FormatError
  // naming "ResultCell" (and the member).
  static ResultCell FromJson(const Platform::Value& json);

 private:
  friend class ResultCells;

  // How a text kind keeps its bytes: up to InlineBytes in the cell; owned
  // by a cell standing alone, behind a pointer to a 4-byte length and the
  // bytes; or lent by the ResultCells holding the cell, found by an offset
  // from the cell and a length.
  static constexpr uint8_t InlineBytes = 10;
  static constexpr uint8_t Owned = 0xFE;
  static constexpr uint8_t Lent = 0xFF;

  void Release();
  void SetScalar(CellKind kind, const void* bits, std::size_t size);
  void SetText(CellKind kind, std::string_view text);
  bool HasPointer() const { return store_ == Owned || store_ == Lent; }
  const char* Pointer() const;
  void SetPointer(const char* pointer, uint8_t store);
  const char* LentText() const;
  uint32_t LentLength() const;
  void SetLent(const char* text, std::size_t length);
  template <class T>
  T Scalar() const;

  CellKind kind_ = CellKind::Null;
  // For text kinds: the inline length, Owned or Lent.
  uint8_t store_ = 0;
  // Inline text; the last eight bytes hold a scalar or the pointer.
  char bytes_[InlineBytes] = {};
};

static_assert(sizeof(ResultCell) == 16, "a cell is kept in 16 bytes");
static_assert(alignof(ResultCell) <= 4, "cells are placed at 4-byte boundaries");

class CellArena;

// The cells of one row: a list with the operations of a vector, holding the
// cells and the texts that do not fit in them in one block. A copy of the
// list takes a block of exactly its size; a cell copied out of it owns its
// text. A list may instead be placed in a CellArena (what the answer reader
// does for every row): the block is then exactly its size and shared with
// other rows, and the list moves to a block of its own before it grows.
class ResultCells {
 public:
  using value_type = ResultCell;
  using iterator = ResultCell*;
  using const_iterator = const ResultCell*;
  using size_type = std::size_t;

  ResultCells() = default;
  ResultCells(std::initializer_list<ResultCell> cells);
  ResultCells(const ResultCells& other);
  // A copy of `other` placed in the arena (in a block of its own when the
  // arena refuses one so large).
  ResultCells(const ResultCells& other, CellArena& arena);
  ResultCells(ResultCells&& other) noexcept;
  ResultCells& operator=(const ResultCells& other);
  ResultCells& operator=(ResultCells&& other) noexcept;
  ResultCells& operator=(std::initializer_list<ResultCell> cells);
  ~ResultCells();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return CellRoom(); }
  ResultCell* data() { return Cells(); }
  const ResultCell* data() const { return Cells(); }
  iterator begin() { return Cells(); }
  iterator end() { return Cells() + size_; }
  const_iterator begin() const { return Cells(); }
  const_iterator end() const { return Cells() + size_; }
  ResultCell& operator[](std::size_t i) { return Cells()[i]; }
  const ResultCell& operator[](std::size_t i) const { return Cells()[i]; }
  // std::out_of_range past the end.
  ResultCell& at(std::size_t i);
  const ResultCell& at(std::size_t i) const;
  ResultCell& front() { return Cells()[0]; }
  const ResultCell& front() const { return Cells()[0]; }
  ResultCell& back() { return Cells()[size_ - 1]; }
  const ResultCell& back() const { return Cells()[size_ - 1]; }

  void reserve(std::size_t cells);
  // Empties the list; a list with a block of its own keeps its room.
  void clear();
  void push_back(const ResultCell& cell);
  void push_back(ResultCell&& cell);
  ResultCell& emplace_back();
  ResultCell& emplace_back(int32_t columnIndex, const Platform::Value& value);
  ResultCell& emplace_back(const ResultCell& cell);

  // Appending read values without making a Platform::Value (the answer
  // reader's road). AppendText returns room for up to `maxBytes` bytes of
  // the cell's text; EndText then gives the length written. A list holds at
  // most 2 GB.
  ResultCell& AppendScalar(int32_t columnIndex, CellKind kind, int64_t integer);
  ResultCell& AppendDouble(int32_t columnIndex, double number);
  char* AppendText(int32_t columnIndex, CellKind kind, std::size_t maxBytes);
  void EndText(std::size_t bytes);

  // The cells as a JSON list, and read from one the way records read lists
  // (null is the empty list; another kind than a list throws ArgumentError).
  Platform::Value ToJson() const;
  static ResultCells FromJson(const Platform::Value& json);

 private:
  // A block of its own starts with its room and the text bytes used, ahead
  // of the cells. A placed block is exactly its size: its texts follow the
  // cells without a gap.
  struct Room {
    uint32_t Cells;
    uint32_t Texts;
    uint32_t UsedTexts;
  };
  static constexpr std::size_t RoomBytes = sizeof(Room);

  ResultCell* Cells() const { return reinterpret_cast<ResultCell*>(block_); }
  Room ReadRoom() const;
  void WriteUsedTexts(std::size_t bytes);
  std::size_t CellRoom() const { return placed_ || !block_ ? size_ : ReadRoom().Cells; }
  std::size_t UsedTexts() const;
  // Text bytes the block has room for; a placed block has none to spare.
  std::size_t TextRoom() const { return block_ && !placed_ ? ReadRoom().Texts : UsedTexts(); }
  char* Texts() const { return block_ + CellRoom() * sizeof(ResultCell); }
  // Moves to a block of its own of `cells` cells and `texts` text bytes.
  void Resize(std::size_t cells, std::size_t texts);
  void GrowCells();
  // Room for `bytes` more text bytes.
  void GrowTexts(std::size_t bytes);
  // Takes the cell's text into the block when it does not fit in the cell.
  void Adopt(ResultCell& cell);
  char* LendText(std::string_view text, ResultCell& cell, char* at);
  // Copies the cells of `other` into this list's empty block, their texts
  // written from `texts` on; answers the text bytes written.
  std::size_t CopyCells(const ResultCells& other, char* texts);
  static std::size_t TextBytes(const ResultCells& cells);
  void DestroyCells();
  // Gives the block back, to the allocator or to its arena.
  void ReleaseBlock();

  // The first cell: in a block of its own, just past its Room. A row's
  // Index sits in the 4 bytes that follow these 12 (ResultRow).
  char* block_ = nullptr;
  uint32_t size_ : 31 = 0;
  // Whether the block was placed in an arena.
  uint32_t placed_ : 1 = 0;
};

static_assert(sizeof(ResultCells) == 16, "a row's cell list is kept in 16 bytes");

}  // namespace QuarnLib
