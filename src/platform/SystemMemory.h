// The process's memory and the system: large blocks come straight from the
// system and go back to it when freed, and after a large release the
// allocator's free pages are given back too. Without this, a page of rows
// read on a background thread leaves its pages with that thread's arena,
// where the main thread's work cannot reuse them, and a closed grid keeps
// its memory until the process ends.
#pragma once

#include <cstddef>

namespace Platform {

// Blocks of at least LargeBlockBytes are mapped from the system and
// unmapped when freed (set once, at start-up, before threads start).
void UseSystemPagesForLargeBlocks();
constexpr std::size_t LargeBlockBytes = 4u * 1024 * 1024;
// Free memory at the top of an arena beyond this goes back to the system
// when a block is freed.
constexpr std::size_t TrimThresholdBytes = 128u * 1024;

// Gives the free memory of every allocator arena back to the system. Costs
// a walk over the free lists: for after a large release, not for every free.
void ReturnFreedMemory();

// Rows in a list, or columns of its table, from which a release is large
// enough to give back.
constexpr std::size_t LargeReleaseRows = 50000;

}  // namespace Platform
