#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/MemoryTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WOBU_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WOBU_ASAN 1
#endif

namespace wobu {
namespace {

// Each test runs in its own process, so the first one sees the C library's defaults.
TEST(MemoryTuningTest, LargeBlocksStayMappedOnTheirOwnOnceApplied) {
#if !defined(__GLIBC__) || defined(WOBU_ASAN)
  GTEST_SKIP() << "only the GNU C library's own allocator is tuned";
#else
  EXPECT_FALSE(MemoryTuning::GiveBackFreeMemory()) << "nothing is given back before the game asks";
  MemoryTuning::Apply();
  // Left alone, the C library raises its threshold to the size of a freed mapped block, and the
  // next block of that size lands in the heap, where it stays after it is freed.
  const size_t size = 4 * static_cast<size_t>(MemoryTuning::LargeBlockBytes);
  for (int round = 0; round < 3; ++round) {
    const size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    static_cast<volatile char*>(block)[0] = 1;
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "round " << round << ": a large block is mapped on its own";
    std::free(block);
  }
  EXPECT_TRUE(MemoryTuning::GiveBackFreeMemory());
#endif
}

}  // namespace
}  // namespace wobu
