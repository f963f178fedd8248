/*
 * Checks a number type that stores value * 10^index and so reaches far beyond float. Construction
 * and arithmetic must end in one normal form, which the comparisons and texts build on. ExpectPair
 * checks a result's two parts and IsNormal its form; fixed tables cover known cases, and a seeded
 * run covers random operands. The remaining tests cover conversion to plain numbers, the unit
 * texts, and the warning logged when a value is infinite or NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/InfiniteFloat.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace wobu {
namespace {

using IF = InfiniteFloat;

// The index must match exactly, while the value gets a relative tolerance. The added 1e-6 keeps
// the tolerance above zero when the expected value is 0.
void ExpectPair(const IF& actual, float value, int64_t index, const std::string& what) {
  EXPECT_EQ(actual.index, index) << what;
  EXPECT_NEAR(actual.value, value, std::fabs(value) * 1e-5f + 1e-6f) << what;
}

// The normal form gives a number one spelling. Zero has index 0. From index 0 up, the index is a
// multiple of 3 and the value lies in [1, 1000), signs aside, so 50000 is (50, 3). Below 0 any
// index is allowed and the value lies in [1, 10), so 0.05 is (5, -2). NaN fails both range checks.
bool IsNormal(const IF& x) {
  const float a = std::fabs(x.value);
  if (x.value == 0.0f) return x.index == 0;
  if (x.index >= 0) return x.index % 3 == 0 && a >= 1.0f && a < 1000.0f;
  return a >= 1.0f && a < 10.0f;
}

TEST(InfiniteFloatTest, ConstructionNormalises) {
  struct Case {
    IF actual;
    float value;
    int64_t index;
    const char* what;
  };
  // To check a row, multiply it out: (250, 4) is 2,500,000, which is 2.5 * 10^6, and (0.05, 3) is
  // 50, which needs no index.
  const std::vector<Case> cases = {
      {IF::CreateInstance(1500.0f, 0), 1.5f, 3, "CreateInstance(1500, 0)"},
      {IF::CreateInstance(0.05f, 0), 5.0f, -2, "CreateInstance(0.05, 0)"},
      {IF::CreateInstance(0.05f, 3), 50.0f, 0, "CreateInstance(0.05, 3)"},
      {IF::CreateInstance(-1500.0f, 0), -1.5f, 3, "negative mirrors"},
      {IF::CreateInstance(-0.05f, 0), -5.0f, -2, "negative fraction"},
      {IF::CreateInstance(0.0f, 9), 0.0f, 0, "zero drops its index"},
      {IF::CreateInstance(250.0f, 4), 2.5f, 6, "index remainder moves into the value"},
      {IF(5.0f, 4), 50.0f, 3, "InfiniteFloat(5, 4)"},
      {IF(5.0f, -4), 5.0f, -4, "a negative index keeps a negative remainder"},
      {IF(uint64_t{12345678901234}), 12.345678f, 12, "InfiniteFloat(ulong)"},
      {IF(uint64_t{999}), 999.0f, 0, "small ulong"},
      {IF(uint64_t{1000}), 1.0f, 3, "ulong 1000"},
      {IF(uint64_t{0}), 0.0f, 0, "ulong 0"},
      {IF(std::numeric_limits<uint64_t>::max()), 18.446744f, 18, "largest ulong"},
      // 50005 × 10^-1: the fraction's remainder lifts it back over 1000, and it must go round again.
      {IF::CreateInstance(50005.0f, -1), 5.0005f, 3, "remainder past 1000"},
  };
  for (const Case& c : cases) {
    ExpectPair(c.actual, c.value, c.index, c.what);
    EXPECT_TRUE(IsNormal(c.actual)) << c.what;
  }
  EXPECT_EQ(IF::Zero, IF(0.0f, 0));
  EXPECT_EQ(IF::One, IF(1.0f, 0));
  IF x(7.0f, 9);
  // Reset has to clear the index as well, or the result would not equal Zero.
  x.Reset();
  EXPECT_EQ(x, IF::Zero);
}

TEST(InfiniteFloatTest, Arithmetic) {
  struct Case {
    IF actual;
    float value;
    int64_t index;
    const char* what;
  };
  const IF k15(1.5f, 3);
  // Rows whose result changes form are the telling ones: 1 / 4 = 0.25 becomes (2.5, -1), 1 - 1000
  // stays at index 0 as -999, and 3 / 1500 = 0.002 becomes (2, -3). With doubles, 1000 * 1e20 =
  // 1e23 is (100, 21), and 1e20 / 2000 = 5e16 is (50, 15).
  const std::vector<Case> cases = {
      {k15 + IF(500.0f, 0), 2.0f, 3, "(1.5, 3) + (500, 0)"},
      {IF(500.0f, 0) + k15, 2.0f, 3, "smaller index on the left"},
      {IF(1.0f, 3) - IF(1.0f, 3), 0.0f, 0, "(1, 3) - (1, 3)"},
      {IF(1.0f, 0) - IF(1.0f, 3), -999.0f, 0, "difference below zero"},
      {IF(2.0f, 3) * IF(3.0f, 3), 6.0f, 6, "product"},
      {IF(6.0f, 6) / IF(3.0f, 3), 2.0f, 3, "quotient"},
      {IF(1.0f, 3) / IF(4.0f, 3), 2.5f, -1, "quotient below one"},
      {k15 + 500.0f, 2.0f, 3, "a + f"},
      {500.0f + k15, 2.0f, 3, "f + a"},
      {IF(2.0f, 3) - 500.0f, 1.5f, 3, "a - f"},
      {3000.0f - IF(1.0f, 3), 2.0f, 3, "f - a"},
      {k15 * 2.0f, 3.0f, 3, "a * f"},
      {2.0f * k15, 3.0f, 3, "f * a"},
      {IF(3.0f, 3) / 2.0f, 1.5f, 3, "a / f"},
      {3.0f / k15, 2.0f, -3, "f / a"},
      {k15 * 2, 3.0f, 3, "integers act as floats"},
      {2 * k15, 3.0f, 3, "integer on the left"},
      {IF(5.0f, -1) + 5000.0f, 5.0005f, 3, "a large float onto a fraction"},
      {IF(1.0f, 3) * 1e20, 100.0f, 21, "a * d: d beyond the float range is split first"},
      {1e20 * IF(1.0f, 3), 100.0f, 21, "d * a"},
      {IF(1.0f, 30) / 1e20, 10.0f, 9, "a / d"},
      {1e20 / IF(2.0f, 3), 50.0f, 15, "d / a"},
      {IF(3.0f, 0) * 0.002, 6.0f, -3, "a * small d"},
      {IF::Lerp(IF::Zero, IF(1.0f, 3), 0.5f), 500.0f, 0, "Lerp"},
      {IF::Lerp(IF(1.0f, 3), IF(1.0f, 6), 1.0f), 1.0f, 6, "Lerp at 1"},
      {IF(2.0f, 0).Pow(10), 1.024f, 3, "Pow"},
      {IF(2.0f, 0).Pow(0), 1.0f, 0, "Pow 0"},
      {IF(2.0f, 0).Pow(-2), 2.5f, -1, "Pow below 0"},
      {IF(1.0f, 3).Pow(20), 1.0f, 60, "Pow past any float"},
  };
  for (const Case& c : cases) {
    ExpectPair(c.actual, c.value, c.index, c.what);
    EXPECT_TRUE(IsNormal(c.actual)) << c.what;
  }
  IF sum = IF::One;
  sum += 9.0f;
  sum *= IF(1.0f, 3);
  // 1 + 9 = 10, times 1000 is 10000, stored as (10, 3).
  EXPECT_EQ(sum, IF(10.0f, 3));
}

// Every operation ends in the normal form, whatever the operands.
TEST(InfiniteFloatTest, EveryResultIsInNormalForm) {
  Random random(20260601);
  // Draws either sign, with values and indexes that are mostly not in normal form, so
  // CreateInstance has real work to do before the operands are used.
  auto draw = [&] {
    const float sign = random.NextInt(2) == 0 ? -1.0f : 1.0f;
    const float mantissa = random.Range(0.001f, 999.9f) * std::pow(10.0f, static_cast<float>(random.Range(-3, 4)));
    return IF::CreateInstance(sign * mantissa, random.Range(-20, 40));
  };
  for (int i = 0; i < 2000; ++i) {
    const IF a = draw();
    const IF b = draw();
    const float f = random.Range(-5000.0f, 5000.0f);
    // A zero divisor is left out because it would go through the infinity or NaN handling, which
    // has its own test. The operand a is in the list too, so the drawn number is itself checked.
    const std::vector<IF> results = {a,     a + b, a - b, a * b, b == IF::Zero ? a : a / b, a + f, f - a,
                                     a * f, a * static_cast<double>(f) * 1e12, IF::Lerp(a, b, 0.3f)};
    // Stops at the first bad result and prints both operands and f, enough to repeat the case by
    // hand.
    for (const IF& r : results)
      ASSERT_TRUE(IsNormal(r)) << "(" << r.value << ", " << r.index << ") from (" << a.value << ", " << a.index
                               << ") and (" << b.value << ", " << b.index << "), f " << f;
  }
}

TEST(InfiniteFloatTest, Comparisons) {
  // These two are neighbours across an index step: 999 has index 0 and 1000 has index 3. Comparing
  // the values alone, 1 against 999, would order them the wrong way round.
  const IF k1(1.0f, 3);
  const IF h999(999.0f, 0);
  EXPECT_TRUE(k1 > h999);
  EXPECT_TRUE(h999 < k1);
  EXPECT_TRUE(k1 >= k1);
  EXPECT_TRUE(k1 <= k1);
  EXPECT_FALSE(IF(2.0f, 3) <= k1);
  EXPECT_TRUE(IF(2.0f, 3) >= k1);
  EXPECT_FALSE(k1 > k1);
  EXPECT_FALSE(k1 < k1);
  // 0.05 against 1: the value 5 is larger, but the lower index decides.
  EXPECT_TRUE(IF(5.0f, -2) < IF(1.0f, 0));
  // Indexes decide first, also for negative numbers: -1000 counts as larger than 5.
  EXPECT_TRUE(IF(-1.0f, 3) > IF(5.0f, 0));

  const IF k15(1.5f, 3);
  EXPECT_TRUE(k15 > 1000.0f);
  EXPECT_TRUE(k15 < 2000.0f);
  EXPECT_TRUE(k15 >= 1500.0f);
  EXPECT_TRUE(k15 <= 1500.0f);
  EXPECT_FALSE(k15 < 1500.0f);
  EXPECT_TRUE(1000.0f < k15);
  EXPECT_TRUE(k15 > 1000);
}

TEST(InfiniteFloatTest, ConversionsAndFloor) {
  ExpectPair(IF(1.5f, 3).Floor(), 1.5f, 3, "whole thousands");
  ExpectPair(IF(12.34f, 0).Floor(), 12.0f, 0, "fraction dropped");
  ExpectPair(IF(5.0f, -2).Floor(), 0.0f, 0, "below one");
  ExpectPair(IF(1.2345f, 6).Floor(), 1.2345f, 6, "large values are left as they are");

  // The float nearest to 4.35 is slightly smaller, about 4.3499999. Times 1000 and rounded to
  // float it is 4350, but a double product would stay at 4349.9999 and floor to 4349.
  EXPECT_EQ(IF(4.35f, 3).FloorToInt(), 4350) << "float arithmetic keeps 4.35K at 4350";
  EXPECT_EQ(IF(12.34f, 0).FloorToInt(), 12);
  // 10^12 does not fit an int, and converting an out-of-range float to int is undefined in C++, so
  // the result is held at the limits.
  EXPECT_EQ(IF(1.0f, 12).FloorToInt(), std::numeric_limits<int>::max()) << "saturates, no overflow";
  EXPECT_EQ(IF(-1.0f, 12).FloorToInt(), std::numeric_limits<int>::min());

  EXPECT_FLOAT_EQ(IF(1.5f, 3).ToFloat(), 1500.0f);
  EXPECT_FLOAT_EQ(IF(5.0f, -2).ToFloat(), 0.05f);

  EXPECT_EQ(IF(1.5f, 3).ToULong(), 1500u);
  EXPECT_EQ(IF(999.0f, 6).ToULong(), 999000000u);
  // The float nearest to 1.2345 is about 1.23450005, so a plain double product with 10^9 would
  // give about 1234500050. The expected total is free of that float noise.
  EXPECT_EQ(IF(1.2345f, 9).ToULong(), 1234500000u);
  EXPECT_EQ(IF(1.0f, 18).ToULong(), 1000000000000000000u);
  EXPECT_EQ(IF(1.0f, 30).ToULong(), std::numeric_limits<uint64_t>::max()) << "saturates, no wrap-around";
  // An unsigned result cannot hold a negative number, so it becomes 0, as do values below one.
  EXPECT_EQ(IF(-5.0f, 3).ToULong(), 0u);
  EXPECT_EQ(IF(5.0f, -2).ToULong(), 0u);
}

TEST(InfiniteFloatTest, UnitTexts) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // The position in the list is the unit step: for ToString, "" serves index 0 and "k" index 3.
  // Beyond the last entry the text falls back to an exponent, as in 1.5e6.
  const std::array<std::string_view, 2> shortUnits{"", "k"};
  // Digits are cut, not rounded: 999.99 at index 15 prints 999.9Q. The Int forms leave out
  // decimals only where no unit is printed, so 999 stays whole while 1.2M keeps one. The numeral
  // texts step by 10^4 instead of 10^3: 1,234,500 is 123.45 * 10^4 and prints 123.4万, and with the
  // short list 1.5 * 10^6 prints 150.0k.
  const std::vector<Case> cases = {
      {IF(1.5f, 3).ToString(), "1.5K"},
      {IF(12.34f, 0).ToString(), "12.3"},
      {IF(5.0f, 18).ToString(), "5.0e18"},
      {IF(999.0f, 0).ToStringInt(1, 3), "999"},
      {IF(1.2345f, 6).ToStringInt(1, 3), "1.2M"},
      {IF::Zero.ToString(), "0.0"},
      {IF::Zero.ToStringInt(1, 3), "0"},
      {IF(5.0f, -2).ToString(), "5.00e-2"},
      {IF(5.0f, -2).ToStringInt(1, 3), "0"},
      {IF(1.23456f, 3).ToString(2, 3), "1.23K"},
      {IF(1.234f, 3).ToString(1, 6), "1,234.0"},
      {IF(1.234f, 3).ToStringInt(1, 6), "1,234"},
      {IF(999.99f, 15).ToString(), "999.9Q"},
      {IF(-1.5f, 3).ToString(), "-1.5K"},
      {IF(1.5f, 3).ToString(shortUnits), "1.5k"},
      {IF(1.5f, 6).ToString(shortUnits), "1.5e6"},
      {IF(1.2345f, 6).ToChineseNumeralsInt(), "123.4万"},
      {IF(1.5f, 3).ToChineseNumeralsInt(), "1500"},
      {IF(1.5f, 3).ToChineseNumerals(), "1500.0"},
      {IF(5.0f, 0).ToChineseNumerals(), "5.0"},
      {IF(5.0f, 0).ToChineseNumeralsInt(), "5"},
      {IF(5.0f, -2).ToChineseNumerals(), "5.0極+-2"},
      {IF(5.0f, -2).ToChineseNumeralsInt(), "0"},
      {IF(1.2345f, 9).ToChineseNumerals(), "12.3億"},
      {IF(1.0f, 48).ToChineseNumeralsInt(), "1.0極"},
      {IF(1.0f, 51).ToChineseNumerals(), "1000.0極"},
      {IF(1.0f, 54).ToChineseNumerals(), "1.00極+3"},
      {IF(1.5f, 6).ToChineseNumerals(shortUnits, "k+"), "150.0k"},
      {IF(1.5f, 9).ToChineseNumerals(shortUnits, "k+"), "1.50k++-42"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(InfiniteFloatTest, NonFiniteValuesBecomeOneWithAWarning) {
  struct Case {
    IF result;
    const char* warning;
  };
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<std::string> lines;
  // The cases are functions so that the calculation runs while the LogCapture below exists. Plain
  // values in a table would log their warnings before anything was listening.
  for (const auto& make : std::vector<std::function<IF()>>{
           [&] { return IF::CreateInstance(inf, 0); },
           [&] { return IF::CreateInstance(-inf, 0); },
           [&] { return IF::CreateInstance(std::nanf(""), 0); },
           [&] { return IF(5.0f, 0) / 0.0f; },
           [&] { return IF(5.0f, 0) * std::numeric_limits<double>::infinity(); },
           [&] { return IF(5.0f, 0) * std::nan(""); },
       }) {
    // A fresh capture for each case means the single line found belongs to that case.
    LogCapture log;
    const IF r = make();
    // This has to be an ASSERT, since the next lines read element 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    lines.push_back(log.Lines()[0].text);
    EXPECT_TRUE(IsNormal(r));
  }
  // In case order. Both infinities give the same text, 5 / 0 arrives as infinity and not NaN, and
  // the last two show that double operands are checked before they are narrowed to float.
  EXPECT_EQ(lines, (std::vector<std::string>{"float value is Infinity.", "float value is Infinity.",
                                             "float value is NaN.", "float value is Infinity.",
                                             "double value is Infinity.", "double value is NaN."}));
  EXPECT_EQ(IF::CreateInstance(inf, 0), IF::One);
  EXPECT_EQ(IF(5.0f, 0) * std::nan(""), IF(5.0f, 0)) << "a NaN factor counts as 1";
}

}  // namespace
}  // namespace wobu
