// Room for the cells of many rows in a few large chunks. A table read from
// an answer places each row's cells here instead of in a block of its own:
// rows then cost no allocator overhead and lie side by side. A chunk counts
// what is placed in it and is freed with the last of them, so rows may
// outlive the arena and the table they were read into, and may be released
// on any thread.
#pragma once

#include <cstddef>

namespace QuarnLib {

class CellArena {
 public:
  // Chunks are this size and aligned to it, so that a placement finds its
  // chunk from its own address.
  static constexpr std::size_t ChunkBytes = std::size_t{1} << 20;
  // Larger blocks are better kept on their own: Place refuses them.
  static constexpr std::size_t LargestPlacement = ChunkBytes / 8;

  CellArena() = default;
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;
  ~CellArena();

  // Room for `bytes` bytes (at least 1) at a 4-byte boundary, or null when
  // `bytes` is above LargestPlacement. Throws std::bad_alloc when no chunk
  // can be had.
  char* Place(std::size_t bytes);

  // Gives back room that an arena placed; the chunk is freed with its last
  // placement.
  static void Release(const char* placed);

 private:
  // Drops the arena's own hold on its current chunk.
  void LeaveChunk();

  char* chunk_ = nullptr;
  std::size_t used_ = 0;
};

}  // namespace QuarnLib
