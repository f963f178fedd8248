#include "engine/platform/MemoryTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wobu {

void MemoryTuning::Apply() {
#if defined(__GLIBC__)
  // Setting the threshold also keeps the C library from moving it.
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

}  // namespace wobu
