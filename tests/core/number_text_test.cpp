/*
 * Checks the helpers that turn integers and floats into text, along with a random sign, decimal
 * flooring and the easing curves. The text tests are tables of a call's result and the expected
 * string, covering digit groups, metric prefixes, Chinese numerals, clock texts and durations with
 * caller-supplied units. The easing test instead derives the out- and in-out curves from the
 * in-curve formula of their family.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/FloatExtentions.h"
#include "core/IntExtensions.h"
#include "engine/base/Random.h"

namespace wobu {
namespace {

TEST(IntExtensionsTest, RandomPlusMinusIsAFairSeededSide) {
  // Two generators with the same seed, drawn from in turn, must agree on every side.
  Random a(7);
  Random b(7);
  int plus = 0;
  for (int i = 0; i < 1000; ++i) {
    const int side = IntExtensions::RandomPlusMinus(a);
    ASSERT_TRUE(side == -1 || side == 1);
    EXPECT_EQ(side, IntExtensions::RandomPlusMinus(b)) << "the same seed gives the same sides";
    if (side == 1) ++plus;
  }
  // For 1000 fair draws the standard deviation is about 16, so 500 ± 70 is more than four of them.
  // The seed is fixed, so the count does not change between runs.
  EXPECT_GT(plus, 430);
  EXPECT_LT(plus, 570);
}

TEST(IntExtensionsTest, DigitsAndGroupedTexts) {
  struct Pick {
    int64_t value;
    int i;
    int digit;
  };
  // Digits are counted from 1 at the units place: digit 2 of 1234 is 3. Positions outside the
  // number give 0 and the sign is ignored. Position 40 would need 10^39, which no int64_t holds,
  // so the power must not simply be computed.
  for (const Pick& p : std::vector<Pick>{{1234, 1, 4},
                                         {1234, 2, 3},
                                         {1234, 4, 1},
                                         {1234, 5, 0},
                                         {1234, 0, 0},
                                         {-1234, 2, 3},
                                         {std::numeric_limits<int64_t>::max(), 19, 9},
                                         {7, 40, 0}})
    EXPECT_EQ(IntExtensions::PickUp(p.value, p.i), p.digit) << p.value << " digit " << p.i;

  struct Text {
    std::string actual;
    const char* expected;
  };
  // Minutes do not roll over into hours, so 3600 seconds is 60:00. Metric texts cut after one
  // decimal: 123456 gives 123.4k, where rounding would give 123.5k. Below 1000 there is neither
  // prefix nor decimal, and a minus sign does not change the digits.
  const std::vector<Text> texts = {
      {IntExtensions::ToStringWithDigitCommas(0), "0"},
      {IntExtensions::ToStringWithDigitCommas(999), "999"},
      {IntExtensions::ToStringWithDigitCommas(1000), "1,000"},
      {IntExtensions::ToStringWithDigitCommas(1234567), "1,234,567"},
      {IntExtensions::ToStringWithDigitCommas(-1234), "-1,234"},
      {IntExtensions::ToTimeString(75), "01:15"},
      {IntExtensions::ToTimeString(5), "00:05"},
      {IntExtensions::ToTimeString(3600), "60:00"},
      {IntExtensions::ToMetricPrefix(0), "0"},
      {IntExtensions::ToMetricPrefix(999), "999"},
      {IntExtensions::ToMetricPrefix(1000), "1.0k"},
      {IntExtensions::ToMetricPrefix(1234), "1.2k"},
      {IntExtensions::ToMetricPrefix(12345), "12.3k"},
      {IntExtensions::ToMetricPrefix(123456), "123.4k"},
      {IntExtensions::ToMetricPrefix(1234567, 3), "1.2M"},
      {IntExtensions::ToMetricPrefix(1000000000), "1.0G"},
      {IntExtensions::ToMetricPrefix(std::numeric_limits<int64_t>::max()), "9.2E"},
      {IntExtensions::ToMetricPrefix(-1234), "-1.2k"},
      {IntExtensions::ToMetricPrefix(-999), "-999"},
  };
  for (const Text& t : texts) EXPECT_EQ(t.actual, t.expected);
}

TEST(IntExtensionsTest, ChineseNumerals) {
  struct Case {
    int64_t number;
    const char* expected;
  };
  // The number is read in groups of four digits, each followed by its unit: 12345678 is 1234万
  // 5678. A one is left out before ten, hundred and thousand (1000 is 千) but kept before the group
  // units (10000 is 一万). Groups of zeros vanish, so 100000001 goes straight from 億 to 一. Negative
  // numbers fall back to plain digits.
  const std::vector<Case> cases = {
      {0, "〇"},
      {1, "一"},
      {10, "十"},
      {11, "十一"},
      {20, "二十"},
      {1000, "千"},
      {1234, "千二百三十四"},
      {2010, "二千十"},
      {10000, "一万"},
      {10001, "一万一"},
      {110000, "十一万"},
      {12345678, "千二百三十四万五千六百七十八"},
      {100000000, "一億"},
      {100010000, "一億一万"},
      {100000001, "一億一"},
      {1000000000000, "一兆"},
      {10000000000000000, "一京"},
      {std::numeric_limits<int64_t>::max(), "九百二十二京三千三百七十二兆三百六十八億五千四百七十七万五千八百七"},
      {-5, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntExtensions::ToChineseNumerals(c.number), c.expected) << c.number;
}

TEST(FloatExtentionsTest, Floor) {
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(12.34f, 1), 12.3f);
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(12.99f, 0), 12.0f);
  // Rounds towards negative infinity: -12.5 tenths become -13. Cutting the digits off would give
  // -1.2.
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(-1.25f, 1), -1.3f);
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(4.35f, 2), 4.35f) << "float arithmetic keeps 4.35";
  // A negative digit count works to the left of the point, here on whole hundreds.
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(1234.0f, -2), 1200.0f);
}

TEST(FloatExtentionsTest, ClockTexts) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // Hours appear only when there are some: 3675.25 s is 1 h 1 min 15.25 s, while 75.5 s starts
  // with the minutes. Rounding to milliseconds has to come before the split into units, so that
  // 59.9996 s becomes 60000 ms and carries into the minute instead of showing 60 seconds. The
  // timer text goes further and drops empty minutes too, leaving "05" for 5 s.
  const std::vector<Case> cases = {
      {FloatExtentions::ToTimeString(75.5f), "01'15\"500"},
      {FloatExtentions::ToTimeString(3675.25f), "01:01'15\"250"},
      {FloatExtentions::ToTimeString(0.0f), "00'00\"000"},
      {FloatExtentions::ToTimeString(59.9996f), "01'00\"000"},  // to the nearest millisecond
      {FloatExtentions::ToTimerString(3725.0f), "01:02:05"},
      {FloatExtentions::ToTimerString(5.0f), "05"},
      {FloatExtentions::ToTimerString(65.0f), "01:05"},
      {FloatExtentions::ToTimerString(3600.0f), "01:00:00"},
      {FloatExtentions::ToTimerString(90061.0f), "01:01:01"},  // days are dropped
      {FloatExtentions::ToTimerString(std::nanf("")), "00"},
      {FloatExtentions::ToTimerString(1e30f), "02:48:05"},     // the longest span, no overflow
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FloatExtentionsTest, UnitTexts) {
  using FloatExtentions::ToTimerString;
  using FloatExtentions::ToTimeString;
  struct Case {
    std::string actual;
    const char* expected;
  };
  // The flag of ToTimeString keeps trailing zero units: 3600 is 1h without it and 1h00m00s with
  // it. Leading zero units stay hidden either way, and units after the first shown are padded to
  // two digits. Folding means 90061 s without a day text is 24 + 1 = 25h. In ToTimerString the
  // flag selects all units instead of the largest, and the count goes up by one even from a whole
  // value, so 0 gives 1s and 3725 ends in 06s.
  const std::vector<Case> cases = {
      {ToTimeString(3725, "s", "m", "h", "d", false), "1h02m05s"},
      {ToTimeString(3600, "s", "m", "h", "d", false), "1h"},
      {ToTimeString(3600, "s", "m", "h", "d", true), "1h00m00s"},
      {ToTimeString(65, "s", "m", "h", "d", false), "1m05s"},
      {ToTimeString(65, "s", "m", "h", "d", true), "1m05s"},
      {ToTimeString(60, "s", "m", "h", "d", false), "1m"},
      {ToTimeString(0, "s", "m", "h", "d", false), "0s"},
      {ToTimeString(90061, "s", "m", "h", "d", false), "1d01h01m01s"},
      {ToTimeString(86400, "s", "m", "h", "d", false), "1d"},
      {ToTimeString(86400, "s", "m", "h", "d", true), "1d00h00m00s"},
      // Units without text fold into the next smaller one.
      {ToTimeString(90061, "s", "m", "h", "", false), "25h01m01s"},
      {ToTimeString(3725, "s", "m", "", "", false), "62m05s"},
      {ToTimeString(3725, "s", "", "", "", false), "3725s"},
      {ToTimeString(3725, "", "m", "h", "d", false), "1h02m"},
      {ToTimeString(5, "", "m", "h", "d", false), ""},
      {FloatExtentions::ToTimeStringJ(3725, false), "1時間02分05秒"},
      // Countdowns: the largest unit alone, counted up, or every unit with the seconds counted up.
      {ToTimerString(3725, "s", "m", "h", "d", false), "2h"},
      {ToTimerString(125, "s", "m", "h", "d", false), "3m"},
      {ToTimerString(5, "s", "m", "h", "d", false), "6s"},
      {ToTimerString(0, "s", "m", "h", "d", false), "1s"},
      {ToTimerString(90061, "s", "m", "h", "d", false), "2d"},
      {ToTimerString(3725, "s", "m", "h", "d", true), "1h02m06s"},
      {ToTimerString(11105, " ", ":", ":", "", true), "3:05:06 "},
      {FloatExtentions::ToTimerStringJ(3725), "1時間02分06秒"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The in-curves from their formulas; the out- and in-out curves must be their mirror and their
// two halves, which checks each separately written formula against the others.
TEST(FloatExtentionsTest, EasingCurves) {
  const float pi = 3.14159265358979f;
  struct Family {
    const char* name;
    float (*in)(float);
    float (*out)(float);
    float (*inOut)(float);
    // Lambdas convert to plain function pointers only when they capture nothing, so pi is passed
    // as a second argument that most of the formulas ignore.
    float (*formula)(float, float);
  };
  const std::vector<Family> families = {
      {"Quadratic", FloatExtentions::EaseInQuadratic, FloatExtentions::EaseOutQuadratic,
       FloatExtentions::EaseInOutQuadratic, [](float t, float) { return t * t; }},
      {"Cubic", FloatExtentions::EaseInCubic, FloatExtentions::EaseOutCubic, FloatExtentions::EaseInOutCubic,
       [](float t, float) { return t * t * t; }},
      {"Quartic", FloatExtentions::EaseInQuartic, FloatExtentions::EaseOutQuartic,
       FloatExtentions::EaseInOutQuartic, [](float t, float) { return t * t * t * t; }},
      {"Quintic", FloatExtentions::EaseInQuintic, FloatExtentions::EaseOutQuintic,
       FloatExtentions::EaseInOutQuintic, [](float t, float) { return t * t * t * t * t; }},
      {"Sinusoidal", FloatExtentions::EaseInSinusoidal, FloatExtentions::EaseOutSinusoidal,
       FloatExtentions::EaseInOutSinusoidal, [](float t, float p) { return 1.0f - std::cos(t * p / 2.0f); }},
      {"Circular", FloatExtentions::EaseInCircular, FloatExtentions::EaseOutCircular,
       FloatExtentions::EaseInOutCircular, [](float t, float) { return 1.0f - std::sqrt(1.0f - t * t); }},
  };
  for (const Family& f : families) {
    // The samples take in both ends, the joint of the in-out curve at 0.5, and points on either
    // side of it.
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 1.0f}) {
      EXPECT_NEAR(f.in(t), f.formula(t, pi), 1e-5f) << f.name << " in at " << t;
      // The out-curve is the in-curve turned by half a turn: quadratic at 0.25 gives 1 - 0.75 *
      // 0.75 = 0.4375.
      EXPECT_NEAR(f.out(t), 1.0f - f.formula(1.0f - t, pi), 1e-5f) << f.name << " out at " << t;
      // Each half is a curve at double speed and half height. Quadratic gives 0.5 * 0.25 = 0.125
      // at 0.25 and 1 - 0.125 = 0.875 at 0.75. At 0.5 the second branch gives 1 - 0.5 = 0.5, where
      // the first one ends, so there is no jump. The argument stays within 0 to 1, which the
      // circular formula needs for its square root.
      const float half = t < 0.5f ? 0.5f * f.formula(2.0f * t, pi) : 1.0f - 0.5f * f.formula(2.0f - 2.0f * t, pi);
      EXPECT_NEAR(f.inOut(t), half, 1e-5f) << f.name << " in-out at " << t;
    }
    // The start must be exactly 0, while the end of the in-out curve is allowed a small float
    // error.
    EXPECT_EQ(f.in(0.0f), 0.0f) << f.name;
    EXPECT_NEAR(f.inOut(1.0f), 1.0f, 1e-6f) << f.name;
  }
}

}  // namespace
}  // namespace wobu
