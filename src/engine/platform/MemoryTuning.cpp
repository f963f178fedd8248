#include "engine/platform/MemoryTuning.h"

// Any C library header says which C library this is (and so whether the glibc calls exist).
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wobu {
namespace {
bool g_applied = false;
}

void MemoryTuning::Apply() {
  g_applied = true;
#if defined(__GLIBC__)
  // Setting the threshold also keeps the C library from moving it.
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

bool MemoryTuning::GiveBackFreeMemory() {
  if (!g_applied) return false;
#if defined(__GLIBC__)
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}

}  // namespace wobu
