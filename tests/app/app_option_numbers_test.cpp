// Numbers on the command line are read whole and checked: no NaN, no wrapping, no empty folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/OptionNumbers.h"
#include "support/ParseArgs.h"

namespace wobu {
namespace {

using test::ParseArgs;

// Pins down which numbers the command line takes, first through ParseArgs and then on the
// OptionNumbers readers directly. The refusals cover trailing characters, hex, signs, non-finite
// values and overflow, each giving 2. The accepted cases sit on the edges of the ranges, so a
// bound moved inwards fails here.
TEST(AppOptionNumbersTest, RefusesValuesThatAreNotFiniteOrDoNotFit) {
  // Some rows would look valid if cut to 32 bits: 4294967419 is 2^32 + 123, so a narrowed port
  // would read as 123. Each row needs at least two entries, since the failure message prints
  // args[0] and args[1].
  const std::vector<std::vector<std::string>> bad = {
      {"--dt", "nan"},
      {"--dt", "NaN"},
      {"--dt", "-nan"},
      {"--dt", "inf"},
      {"--dt", "-infinity"},
      {"--dt", "1e999"},
      {"--dt", "0.5x"},
      {"--dt", "0x1p-4"},
      {"--dt", "0"},
      {"--frames", "-1"},
      {"--frames", "99999999999999999999"},
      {"--frames", "0x10"},
      {"--frames", "12 "},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--press-back-at", "9223372036854775807"},  // its key-up frame would not fit
      {"--press-back-at", "99999999999999999999"},
      {"--press-back-at", "1.5"},
      {"--tap-at", "9223372036854775807:10,10"},
      {"--tap-at", "99999999999999999999:10,10"},
      {"--tap-at", "5:nan,10"},
      {"--tap-at", "5:10,inf"},
      {"--size", "4294967671x667"},  // wrapped round to 375 once
      {"--size", "375x4294967963"},
      {"--size", "+375x667"},
      {"--runs", "99999999999999999999", "--autoplay"},
      {"--safe-area", "nan,0,0,0"},
      {"--safe-area", "0,0,0,1e999"},
      {"--safe-area", "0,0,0,0,"},
      {"--time-server", "127.0.0.1:4294967419"},
      {"--data-dir", ""},
      {"--screenshot", ""},
  };
  for (const auto& args : bad) {
    AppOptions o;
    EXPECT_EQ(ParseArgs(args, o), 2) << args[0] << " " << args[1];
  }
}

// One parse carries several extreme values at once, and each field is then compared exactly, so
// rounding or narrowing on the way shows up.
TEST(AppOptionNumbersTest, TakesTheLimitsThemselves) {
  AppOptions o;
  EXPECT_EQ(ParseArgs({"--dt", "0.0001", "--frames", "9223372036854775807", "--seed", "18446744073709551615",
                       "--press-back-at", "9223372036854775806", "--tap-at", "9223372036854775806:750,1334",
                       "--size", "8192X1"},
                      o),
            std::nullopt);
  EXPECT_EQ(o.dt, 0.0001);
  EXPECT_EQ(o.frames, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(o.seed, std::numeric_limits<uint64_t>::max());
  // MaxFrame is 9223372036854775806, one below the int64_t maximum, which leaves room for the
  // key-up on a later frame. Plain --frames has no such follow-up and takes the maximum itself.
  EXPECT_EQ(o.pressBackAt, std::vector<int64_t>{OptionNumbers::MaxFrame});
  ASSERT_EQ(o.tapAt.size(), 1u);
  EXPECT_EQ(o.tapAt[0].frame, OptionNumbers::MaxFrame);
  // The size was given as 8192X1: a capital X separates the two numbers as well.
  EXPECT_EQ(o.width, 8192);
  EXPECT_EQ(o.height, 1);

  AppOptions one;
  EXPECT_EQ(ParseArgs({"--dt", "1", "--frames", "0"}, one), std::nullopt);
  EXPECT_EQ(one.dt, 1.0);
  EXPECT_EQ(one.frames, 0);
}

TEST(AppOptionNumbersTest, StrictReaders) {
  EXPECT_EQ(OptionNumbers::Whole("42", 0, 100), 42);
  EXPECT_EQ(OptionNumbers::Whole("-3", -5, 5), -3);
  EXPECT_EQ(OptionNumbers::Whole("", 0, 100), std::nullopt);
  EXPECT_EQ(OptionNumbers::Whole("101", 0, 100), std::nullopt);
  EXPECT_EQ(OptionNumbers::Whole("4x", 0, 100), std::nullopt);
  // The minus sign alone is enough for a refusal, even though the value would be zero.
  EXPECT_EQ(OptionNumbers::Unsigned("-0"), std::nullopt);
  EXPECT_EQ(OptionNumbers::Real("1e-3", 0, 1), 0.001);
  // NaN compares false with both bounds, so a check of the form v < low || v > high would let it
  // through.
  EXPECT_EQ(OptionNumbers::Real("nan", -1e300, 1e300), std::nullopt);
  // Infinity lies within this range, so the refusal has to come from a finiteness check and not
  // from the bounds.
  EXPECT_EQ(OptionNumbers::Real("inf", 0, std::numeric_limits<double>::infinity()), std::nullopt);
}

}  // namespace
}  // namespace wobu
