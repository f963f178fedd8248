/*
 * Pins down the text the formatter produces for numbers, strings and booleans under standard
 * formats, custom patterns and alignment, and how it treats malformed input. Most tests are
 * tables: each row pairs a format with one argument and its expected text, and ExpectCases runs
 * the row through FormatArgs and also requires that nothing is logged. The last two tests call
 * Format directly, because they need several arguments or expect errors in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/StringFormat.h"
#include "engine/base/Log.h"

namespace wobu {
namespace {

// The C++ type of the argument is part of the case: 1e7f, a float, already prints as 1E+07, while
// the double 1e14 is still written out in full.
struct Case {
  const char* format;
  FormatArg arg;
  const char* expected;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new capture for each row keeps a line logged by one row from failing the next.
    LogCapture log;
    const FormatArg args[] = {c.arg};
    EXPECT_EQ(FormatArgs(c.format, args), c.expected) << "format " << c.format;
    // gtest evaluates the streamed message only when the check fails, and then there is at least
    // one line for front() to return.
    EXPECT_TRUE(log.Lines().empty()) << "format " << c.format << " logged " << log.Lines().front().text;
  }
}

TEST(StringFormatTest, DefaultTextOfEachKind) {
  // The smallest int64_t is written as a subtraction because 9223372036854775808 does not fit a
  // signed 64-bit literal.
  ExpectCases({
      {"{0}", 5, "5"},
      {"{0}", -5, "-5"},
      {"{0}", int64_t{-9223372036854775807LL - 1}, "-9223372036854775808"},
      {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
      {"{0}", 1.5f, "1.5"},
      {"{0}", 0.1f, "0.1"},         // shortest text of the float, not of its double
      {"{0}", 0.1, "0.1"},
      {"{0}", 16777216.0f, "16777216"},
      {"{0}", 1e7f, "1E+07"},        // floats switch to scientific past 7 digits
      {"{0}", 1e14, "100000000000000"},
      {"{0}", 1e15, "1E+15"},        // doubles past 15
      {"{0}", 0.0001, "0.0001"},
      {"{0}", 0.00001, "1E-05"},
      {"{0}", -0.0, "0"},
      {"{0}", std::nan(""), "NaN"},
      {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
      {"{0:N2}", std::numeric_limits<float>::infinity(), "Infinity"},
      {"{0}", "text", "text"},
      {"{0:D2}", std::string("texts ignore formats"), "texts ignore formats"},
      {"{0}", true, "True"},
      {"{0}", static_cast<unsigned short>(7), "7"},
  });
}

TEST(StringFormatTest, StandardNumericFormats) {
  // The number after D counts digits without the sign, so -5 under D2 is -05. X shows the two's
  // complement at the width of the argument, eight digits for an int of -1 and sixteen for an
  // int64_t, so that width must not get lost on the way. G3 turns 12345 into 1.23E+04 because its
  // exponent, 4, is not below the precision, 3.
  ExpectCases({
      {"{0:D2}", 5, "05"},
      {"{0:D2}", -5, "-05"},
      {"{0:D2}", 123, "123"},
      {"{0:D}", int64_t{42}, "42"},
      {"{0:d3}", uint64_t{7}, "007"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N}", 1234, "1,234.00"},
      {"{0:N1}", 1234.56f, "1,234.6"},
      {"{0:N1}", 999.96, "1,000.0"},
      {"{0:N0}", -1234567.5, "-1,234,568"},
      {"{0:N0}", std::numeric_limits<uint64_t>::max(), "18,446,744,073,709,551,615"},
      {"{0:N0}", 3.4028235e38f, "340,282,346,638,528,859,811,704,183,484,516,925,440"},
      {"{0:F0}", 2.5f, "3"},
      {"{0:F1}", 1500.0f, "1500.0"},
      {"{0:F2}", 5, "5.00"},
      {"{0:F}", 1.0, "1.00"},
      {"{0:F2}", 1234567.891, "1234567.89"},
      {"{0:F3}", 1e-10, "0.000"},
      {"{0:F5}", 0.1f, "0.10000"},
      {"{0:E2}", 12345.0, "1.23E+004"},
      {"{0:e}", 0.0, "0.000000e+000"},
      {"{0:E1}", -0.00015, "-1.5E-004"},
      {"{0:P0}", 0.5, "50 %"},
      {"{0:P1}", 0.1234, "12.3 %"},
      {"{0:G3}", 12345, "1.23E+04"},
      {"{0:G}", 1.5, "1.5"},
      {"{0:G2}", 0.000123, "0.00012"},
      {"{0:R}", 0.3f, "0.3"},
      {"{0:X}", 255, "FF"},
      {"{0:x4}", 255, "00ff"},
      {"{0:X}", -1, "FFFFFFFF"},
      {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
  });
}

// Halves go away from zero, decided on the exact value the number holds.
TEST(StringFormatTest, RoundsHalvesAwayFromZero) {
  // Half-to-even rounding would give 2 for 2.5 and 0.12 for 0.125, which binary holds exactly, so
  // these rows tell the two rules apart.
  ExpectCases({
      {"{0:N0}", 0.5, "1"},
      {"{0:N0}", 1.5, "2"},
      {"{0:N0}", 2.5, "3"},
      {"{0:N0}", -2.5, "-3"},
      {"{0:F2}", 0.125, "0.13"},
      {"{0:F2}", 1.005, "1.00"},  // 1.005 is held as 1.00499999…
      {"{0:F1}", 0.05, "0.1"},    // and 0.05 as 0.0500000000000000027…
      {"{0:N0}", 1.4999, "1"},
      {"{0:F0}", 9.5, "10"},
      {"{0:N1}", -0.04, "0.0"},   // no "-0.0"
      {"{0:0}", -0.4, "0"},
      {"{0:00}", 2.5, "03"},
  });
}

TEST(StringFormatTest, CustomPatterns) {
  // A 0 prints a digit even where the number has none, a # does not, so # turns 0 into an empty
  // text. A comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and rounds
  // to 1,235. The negative section gets the value without its sign, so -5 gives (5). The choice of
  // section looks at the rounded value: 0.2 rounds to 0 and lands in the zero section.
  ExpectCases({
      {"{0:00}", 5, "05"},
      {"{0:00}", 123, "123"},
      {"{0:00}", -5, "-05"},
      {"{0:#,0}", 1234567, "1,234,567"},
      {"{0:#,0}", 0, "0"},
      {"{0:#,0}", -1234, "-1,234"},
      {"{0:#,0}", 999, "999"},
      {"{0:#,0}", 1234.5f, "1,235"},
      {"{0:#,0}", int64_t{9223372036854775807LL}, "9,223,372,036,854,775,807"},
      {"{0:0.0}", 1.25, "1.3"},
      {"{0:0.0}", 3, "3.0"},
      {"{0:#,0.00}", 1234.5, "1,234.50"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:0.##}", 2.0, "2"},
      {"{0:#.##}", 0.5, ".5"},
      {"{0:#}", 0, ""},
      {"{0:0%}", 0.25, "25%"},
      {"{0:#,0,}", 1234567, "1,235"},
      {"{0:0;(0)}", -5, "(5)"},
      {"{0:0;(0);zero}", 0, "zero"},
      {"{0:0;(0);zero}", 0.2, "zero"},
      {"{0:'#'0}", 5, "#5"},
      {"{0:\\#0}", 5, "#5"},
      {"{0:0 pts}", 12, "12 pts"},
      {"{0:(###) ###-####}", int64_t{5551234567}, "(555) 123-4567"},
  });
}

TEST(StringFormatTest, AlignmentPadsByCharacters) {
  // The width is a minimum, so 12345 in a width of 2 stays whole. The format is applied before the
  // padding: 7 becomes 07, then gets two spaces. The Chinese character takes three bytes in UTF-8
  // but counts as one.
  ExpectCases({
      {"[{0,5}]", 42, "[   42]"},
      {"[{0,-5}]", 42, "[42   ]"},
      {"[{0,4:D2}]", 7, "[  07]"},
      {"[{0,2}]", 12345, "[12345]"},
      {"[{0,3}]", "万", "[  万]"},
      {"[{0 , -3 }]", 1, "[1  ]"},
  });
}

// Cases the formatter once got wrong, each as the runtime the texts were written for formats it
// in the invariant culture.
TEST(StringFormatTest, ExponentsCurrencyZeroSectionsLongPrecisionsAndWideCharacters) {
  // The digit places before the point fix the exponent: ##0 takes three digits of 1234, giving
  // 123E+1. With e-0 a sign appears only on negative exponents. An E without a zero after it is
  // plain text, hence 5E. F100 read as a pattern is the text F1 followed by 00, so 5 gives F105,
  // and N999 has no digit place at all. The emoji is two UTF-16 units, so a width of 4 adds two
  // spaces.
  ExpectCases({
      // A custom pattern with an exponent formats it instead of printing it as text.
      {"{0:0.0E+0}", 12345, "1.2E+4"},
      {"{0:0.0E+0}", -12345.0, "-1.2E+4"},
      {"{0:0.00e-00}", 12345.0, "1.23e04"},
      {"{0:0.0E+00}", 0.00012, "1.2E-04"},
      {"{0:0.0E0}", 0.00012, "1.2E-4"},
      {"{0:0.0E+0}", 0, "0.0E+0"},
      {"{0:##0E+0}", 1234, "123E+1"},
      {"{0:0.###E+000}", 1234.5678, "1.235E+003"},
      {"{0:00.00e-0}", 0.00123, "12.30e-4"},
      {"{0:0E}", 5, "5E"},
      {"{0:0.0E+0 'E+0'}", 150, "1.5E+2 E+0"},
      {"{0:0.0‰}", 0.0125, "12.5‰"},
      // Currency: the invariant sign, grouping, two decimals, negatives in brackets.
      {"{0:C}", 1234.5, "¤1,234.50"},
      {"{0:C}", -1234.5, "(¤1,234.50)"},
      {"{0:C0}", 1234.567, "¤1,235"},
      {"{0:c1}", 5, "¤5.0"},
      {"{0:C}", -0.001, "¤0.00"},
      // A negative value that rounds to zero leaves its section for the zero one, else the first.
      {"{0:0;(0)}", -0.4, "0"},
      {"{0:0.0;(0.0)}", -0.04, "0.0"},
      {"{0:0.0;(0.0)}", -0.4, "(0.4)"},
      {"{0:0.0;(0.0);zero}", -0.04, "zero"},
      {"{0:0;(0)}", -1, "(1)"},
      // A letter with more than two digits is a custom pattern.
      {"{0:F100}", 5, "F105"},
      {"{0:D100}", 7, "D107"},
      {"{0:N999}", 1234, "N999"},
      {"{0:X100}", 5, "X105"},
      // Widths count UTF-16 units: a character beyond the basic plane counts twice.
      {"[{0,4}]", "\xF0\x9F\x98\x80", "[  \xF0\x9F\x98\x80]"},
      {"[{0,-3}]", "\xF0\xA0\x80\x8B", "[\xF0\xA0\x80\x8B ]"},
      {"[{0,3}]", "秒", "[  秒]"},
  });
}

TEST(StringFormatTest, BracesAndSeveralArguments) {
  EXPECT_EQ(Format("{{0}}", 5), "{0}");
  // The outer doubled braces become literal ones and the middle pair is the placeholder.
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
  EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 1, 5), "01:05");
  EXPECT_EQ(Format("{0}{1}", 1.5f, "K"), "1.5K");
  EXPECT_EQ(Format("plain"), "plain");
  EXPECT_EQ(Format(""), "");
  // The first two closing braces belong to the pattern as one literal brace, and the third ends
  // the placeholder.
  EXPECT_EQ(Format("{0:0}}}", 1000), "1000}") << "a doubled brace inside a format is a literal brace";
}

// Word tables hold these formats: a mistake is logged and shows up in the text, never thrown.
TEST(StringFormatTest, MalformedFormatsAndMissingArgumentsAreLoggedAndKept) {
  struct Bad {
    const char* format;
    const char* expected;
    const char* logFragment;
  };
  // The bad placeholder stays as written while the text around it is still formatted. In the last
  // row the inner brace cuts the bad item short, and reading resumes there, so the second {0}
  // becomes 5.
  const std::vector<Bad> cases = {
      {"{", "{", "must follow"},
      {"value {0", "value {0", "not closed"},
      {"{a}", "{a}", "must follow"},
      {"{-1}", "{-1}", "must follow"},
      {"{0,}", "{0,}", "alignment"},
      {"{0,99999}", "{0,99999}", "too large"},
      {"{0:D2", "{0:D2", "not closed"},
      {"{0 x}", "{0 x}", "unexpected"},
      {"x } y", "x } y", "lone"},
      {"{1}", "{1}", "no argument"},
      {"{0} and {2}", "5 and {2}", "no argument"},
      {"{0:Q3}", "{0:Q3}", "does not apply"},
      {"{0:D2 and {0}", "{0:D2 and 5", "'{' inside"},
  };
  for (const Bad& b : cases) {
    LogCapture log;
    EXPECT_EQ(Format(b.format, 5), b.expected) << b.format;
    // ASSERT, because the lines below index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u) << b.format;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(b.logFragment), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(b.format), std::string::npos) << "the line names the format";
  }

  // These placeholders are well formed but do not suit their argument, or have none. One capture
  // collects all three errors.
  LogCapture log;
  EXPECT_EQ(Format("{0:D2}", 1.5f), "{0:D2}") << "D is for whole numbers";
  EXPECT_EQ(Format("{0:X}", 2.0), "{0:X}");
  EXPECT_EQ(Format("{0}"), "{0}");
  EXPECT_EQ(log.Count(LogLevel::Error, "Format"), 3);
}

}  // namespace
}  // namespace wobu
