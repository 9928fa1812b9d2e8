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
  // A background worker reads answers into an allocator arena of its own,
  // whose free top goes back to the system only when a free leaves more
  // than this threshold there (malloc_trim leaves such tops alone). glibc
  // raises the threshold with each large block freed, up to 64 MB, so a
  // page read on a worker and let go stayed with it; fixed at glibc's
  // default, it goes back.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(TrimThresholdBytes));
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace Platform
