/*
 * Stores the cells of a result row compactly and converts them to and from JSON values. A cell
 * holds a scalar or a short text in its own bytes; a longer text lies in a heap block the cell
 * owns or is lent by the list that holds the cell, and store_ tells which. A list keeps its cells
 * and, behind them, their long texts in one block, either its own with a Room header in front or
 * one placed in a CellArena without that header. Growing moves the whole block, so references to
 * cells and views of their texts do not survive it.
 */
#include "records/ResultCell.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/Errors.h"
#include "platform/RecordJsonNames.h"
#include "platform/ValueConvert.h"
#include "records/CellArena.h"

namespace QuarnLib {

namespace {

constexpr std::size_t LengthBytes = sizeof(uint32_t);

uint32_t CheckedLength(std::size_t length) {
  // The limit leaves space for the length prefix, so prefix and text together still fit in 32
  // bits.
  if (length > std::numeric_limits<uint32_t>::max() - LengthBytes)
    throw std::length_error("a cell's text is longer than 4 GB");
  return static_cast<uint32_t>(length);
}

// Writes the 4-byte length and the bytes of a text at `at`.
void PutText(char* at, std::string_view text) {
  const uint32_t length = CheckedLength(text.size());
  std::memcpy(at, &length, LengthBytes);
  std::memcpy(at + LengthBytes, text.data(), text.size());
}

// The view points into the block at `at` and is good only as long as that block lives.
std::string_view TextAt(const char* at) {
  uint32_t length;
  std::memcpy(&length, at, LengthBytes);
  return {at + LengthBytes, length};
}

bool IsTextKind(CellKind kind) { return kind == CellKind::Text || kind == CellKind::Json; }

}  // namespace

// ResultCell

ResultCell::ResultCell(int32_t columnIndex, const Platform::Value& value) : ColumnIndex(columnIndex) {
  SetValue(value);
}

ResultCell::ResultCell(const ResultCell& other) : ColumnIndex(other.ColumnIndex) {
  // Neither form of outside text can be copied by its bytes: an owned pointer would be deleted
  // twice, and a lent offset counts from the address of the cell that holds it.
  if (other.HasPointer()) {
    SetText(other.kind_, other.Text());
    return;
  }
  kind_ = other.kind_;
  store_ = other.store_;
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
}

ResultCell::ResultCell(ResultCell&& other) noexcept : ColumnIndex(other.ColumnIndex) {
  // Text lent by a list stays with the list: this cell takes a copy.
  if (other.store_ == Lent) {
    SetText(other.kind_, other.Text());
    return;
  }
  kind_ = other.kind_;
  store_ = other.store_;
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  // The source becomes a null cell, so its destructor does not free the text that now belongs
  // here.
  other.kind_ = CellKind::Null;
  other.store_ = 0;
}

ResultCell& ResultCell::operator=(const ResultCell& other) {
  // The copy is complete before this cell is touched, so a failed allocation leaves the old value
  // in place.
  if (this != &other) *this = ResultCell(other);
  return *this;
}

ResultCell& ResultCell::operator=(ResultCell&& other) noexcept {
  if (this == &other) return *this;
  Release();
  ColumnIndex = other.ColumnIndex;
  if (other.store_ == Lent) {
    SetText(other.kind_, other.Text());
    return *this;
  }
  kind_ = other.kind_;
  store_ = other.store_;
  std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  other.kind_ = CellKind::Null;
  other.store_ = 0;
  return *this;
}

ResultCell::~ResultCell() { Release(); }

void ResultCell::Release() {
  // Only owned text is freed; lent text belongs to the list's block. ColumnIndex is kept.
  if (store_ == Owned) delete[] Pointer();
  kind_ = CellKind::Null;
  store_ = 0;
}

const char* ResultCell::LentText() const {
  int32_t offset;
  std::memcpy(&offset, bytes_ + 2, sizeof offset);
  // The offset counts from this cell's own address, so it is right only while cell and text keep
  // their distance. Resize recalculates it when that changes.
  return reinterpret_cast<const char*>(this) + offset;
}

uint32_t ResultCell::LentLength() const {
  uint32_t length;
  std::memcpy(&length, bytes_ + 6, sizeof length);
  return length;
}

// Overwrites the stored bytes without releasing anything and leaves kind_ alone. A caller whose
// cell owns a text must keep that pointer and free it, as Adopt does.
void ResultCell::SetLent(const char* text, std::size_t length) {
  const auto offset = static_cast<int32_t>(text - reinterpret_cast<const char*>(this));
  const auto bytes = static_cast<uint32_t>(length);
  std::memcpy(bytes_ + 2, &offset, sizeof offset);
  std::memcpy(bytes_ + 6, &bytes, sizeof bytes);
  store_ = Lent;
}

const char* ResultCell::Pointer() const {
  const char* pointer;
  std::memcpy(&pointer, bytes_ + 2, sizeof pointer);
  return pointer;
}

void ResultCell::SetPointer(const char* pointer, uint8_t store) {
  std::memcpy(bytes_ + 2, &pointer, sizeof pointer);
  store_ = store;
}

template <class T>
T ResultCell::Scalar() const {
  T value;
  std::memcpy(&value, bytes_ + 2, sizeof value);
  return value;
}

void ResultCell::SetScalar(CellKind kind, const void* bits, std::size_t size) {
  // Release resets the kind and sets store_ to 0, so it has to come before the new kind is set.
  Release();
  kind_ = kind;
  std::memcpy(bytes_ + 2, bits, size);
}

void ResultCell::SetText(CellKind kind, std::string_view text) {
  char* owned = nullptr;
  // A long text is copied before the old one is released: `text` may be this cell's own long text,
  // and a failed allocation changes nothing.
  if (text.size() > InlineBytes) {
    owned = new char[LengthBytes + text.size()];
    PutText(owned, text);
  }
  Release();
  kind_ = kind;
  if (owned) {
    SetPointer(owned, Owned);
  } else {
    std::memcpy(bytes_, text.data(), text.size());
    // For an inline text store_ is its length, so Owned and Lent must be values that no inline
    // length can take.
    store_ = static_cast<uint8_t>(text.size());
  }
}

bool ResultCell::AsBool() const { return kind_ == CellKind::Bool && Scalar<int64_t>() != 0; }

int64_t ResultCell::AsInteger() const {
  // Both kinds share the same 64 bits, read here as signed: an Unsigned 18446744073709551615 comes
  // out as -1. AsUnsigned does the reverse.
  return kind_ == CellKind::Integer || kind_ == CellKind::Unsigned ? Scalar<int64_t>() : 0;
}

uint64_t ResultCell::AsUnsigned() const {
  return kind_ == CellKind::Integer || kind_ == CellKind::Unsigned ? Scalar<uint64_t>() : 0;
}

double ResultCell::AsDouble() const {
  switch (kind_) {
    // Whole numbers beyond 2^53 may be rounded here.
    case CellKind::Integer: return static_cast<double>(Scalar<int64_t>());
    case CellKind::Unsigned: return static_cast<double>(Scalar<uint64_t>());
    case CellKind::Double: return Scalar<double>();
    default: return 0;
  }
}

// An inline text is viewed inside the cell itself, so the view ends when the cell is moved,
// changed or destroyed. Kinds other than Text and Json give an empty view.
std::string_view ResultCell::Text() const {
  if (!IsTextKind(kind_)) return {};
  if (store_ == Lent) return {LentText(), LentLength()};
  if (store_ == Owned) return TextAt(Pointer());
  return {bytes_, store_};
}

Platform::Value ResultCell::Value() const {
  switch (kind_) {
    case CellKind::Null: return nullptr;
    case CellKind::Bool: return AsBool();
    case CellKind::Integer: return Scalar<int64_t>();
    case CellKind::Unsigned: return Scalar<uint64_t>();
    case CellKind::Double: return Scalar<double>();
    case CellKind::Text: return std::string(Text());
    case CellKind::Json: {
      auto text = Text();
      // The stored text is parsed anew on each call; SetValue wrote it with dump.
      return Platform::Value::parse(text.begin(), text.end());
    }
  }
  return nullptr;
}

void ResultCell::SetValue(const Platform::Value& value) {
  using Type = Platform::Value::value_t;
  switch (value.type()) {
    case Type::null:
    case Type::discarded: Release(); return;
    case Type::boolean: {
      // Widened to 64 bits because AsBool reads an int64_t back.
      const int64_t flag = value.get<bool>() ? 1 : 0;
      SetScalar(CellKind::Bool, &flag, sizeof flag);
      return;
    }
    case Type::number_integer: {
      const auto number = value.get<int64_t>();
      SetScalar(CellKind::Integer, &number, sizeof number);
      return;
    }
    case Type::number_unsigned: {
      const auto number = value.get<uint64_t>();
      SetScalar(CellKind::Unsigned, &number, sizeof number);
      return;
    }
    case Type::number_float: {
      const auto number = value.get<double>();
      SetScalar(CellKind::Double, &number, sizeof number);
      return;
    }
    case Type::string: SetText(CellKind::Text, value.get_ref<const std::string&>()); return;
    // Arrays and objects are kept as their JSON text.
    default: SetText(CellKind::Json, value.dump()); return;
  }
}

Platform::Value ResultCell::ToJson() const {
  Platform::Value json = Platform::Value::object();
  json["ColumnIndex"] = ColumnIndex;
  json["Value"] = Value();
  return json;
}

ResultCell ResultCell::FromJson(const Platform::Value& json) {
  if (!json.is_object())
    throw Platform::FormatError("ResultCell: expected a JSON object, got " + Platform::KindName(json));
  ResultCell cell;
  for (const auto& [key, value] : json.items()) {
    if (key == "Value") {
      cell.SetValue(value);
    } else if (key == "ColumnIndex") {
      // A null index counts as absent and leaves the cell's initial ColumnIndex.
      if (value.is_null()) continue;
      try {
        cell.ColumnIndex = Platform::ToInt32(value);
      } catch (const std::exception&) {
        Platform::ThrowNested(Platform::FormatError("ResultCell.ColumnIndex: wrong JSON kind"));
      }
    } else {
      // A key that is neither member is ignored once it has passed both checks.
      Platform::RefuseCaseVariant("ResultCell", key, "Value");
      Platform::RefuseCaseVariant("ResultCell", key, "ColumnIndex");
    }
  }
  return cell;
}

// ResultCells

ResultCells::ResultCells(std::initializer_list<ResultCell> cells) { *this = cells; }

// Counts only texts lying outside their cells; inline texts travel with the cell's bytes and need
// no text room.
std::size_t ResultCells::TextBytes(const ResultCells& cells) {
  std::size_t texts = 0;
  for (const auto& cell : cells)
    if (cell.HasPointer()) texts += cell.Text().size();
  return texts;
}

// The block must already have room for every cell, and `texts` for TextBytes(other). Texts are
// packed end to end and become lent, even where the source cell owned its text. Returns the bytes
// they take.
std::size_t ResultCells::CopyCells(const ResultCells& other, char* texts) {
  char* at = texts;
  for (const auto& cell : other) {
    auto* copy = new (Cells() + size_) ResultCell();
    ++size_;
    copy->ColumnIndex = cell.ColumnIndex;
    copy->kind_ = cell.kind_;
    if (cell.HasPointer()) {
      at = LendText(cell.Text(), *copy, at);
    } else {
      copy->store_ = cell.store_;
      std::memcpy(copy->bytes_, cell.bytes_, sizeof copy->bytes_);
    }
  }
  return static_cast<std::size_t>(at - texts);
}

ResultCells::ResultCells(const ResultCells& other) {
  // The room is exact, with nothing spare; an empty source allocates no block.
  Resize(other.size_, TextBytes(other));
  if (block_) WriteUsedTexts(CopyCells(other, Texts()));
}

ResultCells::ResultCells(const ResultCells& other, CellArena& arena) {
  if (other.empty()) return;
  const std::size_t texts = TextBytes(other);
  // A row above the arena's limit of 131072 bytes (1 MiB / 8) is refused and gets a block of its
  // own instead.
  char* placed = arena.Place(other.size_ * sizeof(ResultCell) + texts);
  if (!placed) {
    *this = ResultCells(other);
    return;
  }
  block_ = placed;
  // Marks the block as having no Room header, so its used text bytes are not written anywhere.
  placed_ = 1;
  CopyCells(other, placed + other.size_ * sizeof(ResultCell));
}

ResultCells::ResultCells(ResultCells&& other) noexcept
    : block_(other.block_), size_(other.size_), placed_(other.placed_) {
  // The cells stay where they are, so their lent offsets remain valid; only the ownership of the
  // block changes hands.
  other.block_ = nullptr;
  other.size_ = other.placed_ = 0;
}

ResultCells& ResultCells::operator=(const ResultCells& other) {
  if (this != &other) *this = ResultCells(other);
  return *this;
}

ResultCells& ResultCells::operator=(ResultCells&& other) noexcept {
  if (this == &other) return *this;
  // Cells are destroyed while their block still exists, then the block goes back to wherever it
  // came from.
  DestroyCells();
  ReleaseBlock();
  block_ = other.block_;
  size_ = other.size_;
  placed_ = other.placed_;
  other.block_ = nullptr;
  other.size_ = other.placed_ = 0;
  return *this;
}

ResultCells& ResultCells::operator=(std::initializer_list<ResultCell> cells) {
  clear();
  reserve(cells.size());
  for (const auto& cell : cells) push_back(cell);
  return *this;
}

ResultCells::~ResultCells() {
  DestroyCells();
  ReleaseBlock();
}

void ResultCells::DestroyCells() {
  for (uint32_t i = 0; i < size_; ++i) Cells()[i].~ResultCell();
  size_ = 0;
  // The text room counts as empty again, ready for refilling. A placed block is left out because
  // the bytes before it are not a header of this list.
  if (block_ && !placed_) WriteUsedTexts(0);
}

void ResultCells::ReleaseBlock() {
  // block_ points past the Room header, while the allocation starts at the header. No cell
  // destructor runs here and size_ is kept, which Resize relies on.
  if (placed_) CellArena::Release(block_);
  else if (block_) ::operator delete(block_ - RoomBytes);
  block_ = nullptr;
  placed_ = 0;
}

ResultCells::Room ResultCells::ReadRoom() const {
  Room room;
  std::memcpy(&room, block_ - RoomBytes, sizeof room);
  return room;
}

void ResultCells::WriteUsedTexts(std::size_t bytes) {
  const auto used = static_cast<uint32_t>(bytes);
  std::memcpy(block_ - RoomBytes + offsetof(Room, UsedTexts), &used, sizeof used);
}

std::size_t ResultCells::UsedTexts() const {
  if (!block_) return 0;
  if (!placed_) return ReadRoom().UsedTexts;
  // A placed block keeps no count: its texts end with the last one lent.
  const char* texts = Texts();
  const char* end = texts;
  // Inline cells have no part in the text area. The furthest end among the lent texts is the used
  // length, whatever their order.
  for (const auto& cell : *this)
    if (cell.store_ == ResultCell::Lent) end = std::max(end, cell.LentText() + cell.LentLength());
  return static_cast<std::size_t>(end - texts);
}

ResultCell& ResultCells::at(std::size_t i) {
  if (i >= size_) throw std::out_of_range("no cell at that position");
  return Cells()[i];
}

const ResultCell& ResultCells::at(std::size_t i) const {
  if (i >= size_) throw std::out_of_range("no cell at that position");
  return Cells()[i];
}

// `cells` must be at least size_ and `texts` at least UsedTexts(), since everything in use is
// copied over. The new block is always the list's own, so this is also how a list leaves an arena.
void ResultCells::Resize(std::size_t cells, std::size_t texts) {
  // Cells find their texts by a 32-bit offset within the block.
  constexpr std::size_t most = std::numeric_limits<int32_t>::max();
  // The text limit is checked by subtraction, after the cell count has passed, so neither test can
  // overflow.
  if (cells > most / sizeof(ResultCell) || texts > most - cells * sizeof(ResultCell))
    throw std::length_error("a row's cells take more than 2 GB");
  if (cells == 0 && texts == 0) {
    ReleaseBlock();
    return;
  }
  const std::size_t bytes = cells * sizeof(ResultCell) + texts;
  // Allocated before the old block is touched: if this throws, the list is unchanged.
  char* block = static_cast<char*>(::operator new(RoomBytes + bytes)) + RoomBytes;
  const std::size_t usedTexts = UsedTexts();
  const Room room{static_cast<uint32_t>(cells), static_cast<uint32_t>(texts), static_cast<uint32_t>(usedTexts)};
  std::memcpy(block - RoomBytes, &room, sizeof room);
  char* oldTexts = Texts();
  // Cells move by their bytes; texts lent by this list follow their block.
  if (size_) std::memcpy(static_cast<void*>(block), static_cast<const void*>(block_), size_ * sizeof(ResultCell));
  char* newTexts = block + cells * sizeof(ResultCell);
  if (usedTexts) std::memcpy(newTexts, oldTexts, usedTexts);
  const auto* old = Cells();
  auto* moved = reinterpret_cast<ResultCell*>(block);
  for (uint32_t i = 0; i < size_; ++i) {
    if (moved[i].store_ != ResultCell::Lent) continue;
    // The offset was taken from the cell's old place.
    int32_t offset;
    std::memcpy(&offset, moved[i].bytes_ + 2, sizeof offset);
    const char* text = reinterpret_cast<const char*>(old + i) + offset;
    // A text that began 40 bytes into the old text area begins 40 bytes into the new one, but its
    // distance from the cell differs once the cell room has grown.
    moved[i].SetLent(newTexts + (text - oldTexts), moved[i].LentLength());
  }
  // The old cells are not destroyed: their bytes, owned pointers included, live on in the new
  // block.
  ReleaseBlock();
  block_ = block;
}

void ResultCells::reserve(std::size_t cells) {
  if (cells > CellRoom()) Resize(cells, TextRoom());
}

// At least doubling keeps repeated appends cheap: 4, 8, 16 cells and so on.
void ResultCells::GrowCells() { Resize(std::max<std::size_t>(4, CellRoom() * 2), TextRoom()); }

void ResultCells::GrowTexts(std::size_t bytes) {
  const std::size_t used = UsedTexts();
  const std::size_t room = TextRoom();
  if (used + bytes <= room) return;
  // With 50 bytes used, room for 60 and 30 more wanted, the choice is among 80, 120 and 64, so the
  // room becomes 120.
  Resize(CellRoom(), std::max({used + bytes, room * 2, std::size_t{64}}));
}

void ResultCells::clear() {
  DestroyCells();
  // A placed block is shared room: it goes back rather than being refilled.
  if (placed_) ReleaseBlock();
}

// The caller provides the room and counts the bytes as used; the return value is where the next
// text can go.
char* ResultCells::LendText(std::string_view text, ResultCell& cell, char* at) {
  std::memcpy(at, text.data(), text.size());
  cell.SetLent(at, text.size());
  return at + text.size();
}

void ResultCells::Adopt(ResultCell& cell) {
  if (cell.store_ != ResultCell::Owned) return;
  // Growing the text room may replace the block and leave `cell` dangling, so its position is kept
  // and the cell is looked up again. The owned text lies outside the block and stays readable.
  const std::size_t position = static_cast<std::size_t>(&cell - Cells());
  const char* owned = cell.Pointer();
  const auto text = TextAt(owned);
  GrowTexts(text.size());
  const std::size_t used = UsedTexts();
  LendText(text, Cells()[position], Texts() + used);
  WriteUsedTexts(used + text.size());
  // Lending overwrote the cell's pointer, so this is the last hold on the old text.
  delete[] owned;
}

void ResultCells::push_back(ResultCell&& cell) {
  if (size_ == CellRoom()) GrowCells();
  auto* added = new (Cells() + size_) ResultCell(std::move(cell));
  ++size_;
  Adopt(*added);
}

// The copy is made before any growth, so `cell` may be an element of this same list.
void ResultCells::push_back(const ResultCell& cell) { push_back(ResultCell(cell)); }

ResultCell& ResultCells::emplace_back() {
  push_back(ResultCell());
  return back();
}

ResultCell& ResultCells::emplace_back(const ResultCell& cell) {
  push_back(cell);
  return back();
}

ResultCell& ResultCells::emplace_back(int32_t columnIndex, const Platform::Value& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // The text goes straight into the block, without a heap copy that Adopt would then have to
    // move.
    std::memcpy(AppendText(columnIndex, CellKind::Text, text.size()), text.data(), text.size());
    EndText(text.size());
  } else {
    push_back(ResultCell(columnIndex, value));
  }
  return back();
}

// `integer` carries the 64 bits of a Bool, Integer or Unsigned value; for Null it is ignored.
ResultCell& ResultCells::AppendScalar(int32_t columnIndex, CellKind kind, int64_t integer) {
  if (size_ == CellRoom()) GrowCells();
  auto* cell = new (Cells() + size_) ResultCell();
  ++size_;
  cell->ColumnIndex = columnIndex;
  if (kind != CellKind::Null) cell->SetScalar(kind, &integer, sizeof integer);
  return *cell;
}

ResultCell& ResultCells::AppendDouble(int32_t columnIndex, double number) {
  // Appended as null first, because AppendScalar takes only integer bits.
  auto& cell = AppendScalar(columnIndex, CellKind::Null, 0);
  cell.SetScalar(CellKind::Double, &number, sizeof number);
  return cell;
}

// Returns room for up to maxBytes that the caller fills and then closes with EndText. Until then
// the text has length 0 and its room is not counted as used, so nothing else may be appended in
// between.
char* ResultCells::AppendText(int32_t columnIndex, CellKind kind, std::size_t maxBytes) {
  if (size_ == CellRoom()) GrowCells();
  GrowTexts(maxBytes);
  // The block is the list's own now.
  const Room room = ReadRoom();
  auto* cell = new (Cells() + size_) ResultCell();
  ++size_;
  cell->ColumnIndex = columnIndex;
  cell->kind_ = kind;
  // Texts start behind the room for all cells, not behind the cells in use.
  char* at = block_ + room.Cells * sizeof(ResultCell) + room.UsedTexts;
  cell->SetLent(at, 0);
  return at;
}

// `bytes` is what was really written, at most the maxBytes asked for, and applies to the last
// cell.
void ResultCells::EndText(std::size_t bytes) {
  auto& cell = back();
  const char* at = cell.LentText();
  if (bytes <= ResultCell::InlineBytes) {
    // `at` was read beforehand because this copy overwrites the offset kept in the same bytes. The
    // text room stays uncounted, so the next text reuses it.
    std::memcpy(cell.bytes_, at, bytes);
    cell.store_ = static_cast<uint8_t>(bytes);
    return;
  }
  cell.SetLent(at, bytes);
  WriteUsedTexts(ReadRoom().UsedTexts + bytes);
}

Platform::Value ResultCells::ToJson() const {
  Platform::Value list = Platform::Value::array();
  for (const auto& cell : *this) list.push_back(cell.ToJson());
  return list;
}

ResultCells ResultCells::FromJson(const Platform::Value& json) {
  ResultCells cells;
  // Null stands for an empty list; any other value that is not an array is refused.
  if (json.is_null()) return cells;
  if (!json.is_array()) throw Platform::ArgumentError("expected list, got " + Platform::KindName(json));
  cells.reserve(json.size());
  for (const auto& element : json) cells.push_back(ResultCell::FromJson(element));
  return cells;
}

}  // namespace QuarnLib
