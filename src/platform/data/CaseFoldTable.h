// The simple case-folding table behind FoldCodePoint (internal).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform::Detail {

struct CaseFoldEntry {
  uint32_t From;
  uint32_t To;
};

extern const CaseFoldEntry CaseFoldEntries[];
extern const std::size_t CaseFoldEntryCount;

}  // namespace Platform::Detail
