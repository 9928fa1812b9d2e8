#include "records/CellArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace QuarnLib {

namespace {

// The start of every chunk: how many placements (and the arena still
// filling it) hold the chunk.
struct ChunkHeader {
  std::atomic<uint32_t> Holders;
};

// Placements start past the header, at the alignment cells need.
constexpr std::size_t HeaderBytes = 16;
constexpr std::size_t Alignment = 4;
static_assert(sizeof(ChunkHeader) <= HeaderBytes);

ChunkHeader* HeaderOf(const char* placed) {
  const auto address = reinterpret_cast<std::uintptr_t>(placed) & ~(std::uintptr_t{CellArena::ChunkBytes} - 1);
  return reinterpret_cast<ChunkHeader*>(address);
}

void Drop(ChunkHeader* header) {
  if (header->Holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  header->~ChunkHeader();
  std::free(header);
}

}  // namespace

CellArena::~CellArena() { LeaveChunk(); }

void CellArena::LeaveChunk() {
  if (chunk_) Drop(reinterpret_cast<ChunkHeader*>(chunk_));
  chunk_ = nullptr;
  used_ = 0;
}

char* CellArena::Place(std::size_t bytes) {
  if (bytes > LargestPlacement) return nullptr;
  if (bytes == 0) bytes = 1;
  used_ = (used_ + Alignment - 1) & ~(Alignment - 1);
  if (!chunk_ || used_ + bytes > ChunkBytes) {
    LeaveChunk();
    void* chunk = std::aligned_alloc(ChunkBytes, ChunkBytes);
    if (!chunk) throw std::bad_alloc();
    // The arena holds the chunk while it fills it.
    new (chunk) ChunkHeader{1};
    chunk_ = static_cast<char*>(chunk);
    used_ = HeaderBytes;
  }
  reinterpret_cast<ChunkHeader*>(chunk_)->Holders.fetch_add(1, std::memory_order_relaxed);
  char* placed = chunk_ + used_;
  used_ += bytes;
  return placed;
}

void CellArena::Release(const char* placed) { Drop(HeaderOf(placed)); }

}  // namespace QuarnLib
