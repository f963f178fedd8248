/*
 * Checks that saturating integer arithmetic clamps at the limits of its type, for signed and
 * unsigned operands, and that the in-place increment stays put once it has reached the maximum.
 */
#include "core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace wobu {
namespace {

TEST(SaturatingTest, StopsAtTheLimitsInsteadOfWrapping) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  constexpr int32_t min = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(Saturating::Add(max, 1), max);
  EXPECT_EQ(Saturating::Add(max - 5, 3), max - 2);
  EXPECT_EQ(Saturating::Add(min, -1), min);
  EXPECT_EQ(Saturating::Sub(min, 1), min);
  // The true result, 2147483648, is one more than int32_t can hold.
  EXPECT_EQ(Saturating::Sub(0, min), max);
  EXPECT_EQ(Saturating::Mul(20, max), max);
  EXPECT_EQ(Saturating::Mul(-20, max), min);
  EXPECT_EQ(Saturating::Mul(int64_t{3}, int64_t{4}), 12);
  EXPECT_EQ(Saturating::Add(std::numeric_limits<uint64_t>::max(), uint64_t{1}), std::numeric_limits<uint64_t>::max());
  int32_t counter = max - 1;
  EXPECT_EQ(Saturating::Raise(counter), max);
  EXPECT_EQ(Saturating::Raise(counter), max);
  EXPECT_EQ(counter, max);
  // Compiling at all proves that Add works in constant expressions.
  static_assert(Saturating::Add(1, 2) == 3);
}

}  // namespace
}  // namespace wobu
