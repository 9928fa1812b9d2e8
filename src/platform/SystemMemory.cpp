#include "platform/SystemMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void UseSystemPagesForLargeBlocks() {
#if defined(__GLIBC__)
  // A fixed threshold also stops glibc from raising it after each large free
  // (its default), which would keep later large blocks in the arenas.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace Platform
