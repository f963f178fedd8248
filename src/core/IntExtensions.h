#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Random.h"

namespace wobu {

// Functions on integers: a random side, digits, grouped and metric texts, CJK numerals.
namespace IntExtensions {

// -1 or +1 with equal chance (the side a block comes from).
int RandomPlusMinus(Random& random = Random::Shared());
// The i-th decimal digit from the right (1 is the units digit) of |value|; 0 for i <= 0 or past the digits.
int PickUp(int64_t value, int i);
// "1,234,567".
std::string ToStringWithDigitCommas(int64_t value);
// Seconds as "MM:SS".
std::string ToTimeString(int value);
// CJK numerals of a whole number ("千二百三十四", "一万", "〇"); negative numbers as plain digits.
std::string ToChineseNumerals(int64_t number);
// "999", "1.2k", "12.3M" (one digit after the point; k M G T P E Z Y). `decimalPoint` is kept
// for callers that pass it and changes nothing.
std::string ToMetricPrefix(int64_t value, int decimalPoint = 1);

}  // namespace IntExtensions
}  // namespace wobu
