#pragma once
#include <string>
#include <string_view>

namespace wobu {

// Functions on floats: flooring to decimals, time texts from a count of seconds (whole time
// spans: days, hours 0-23, minutes 0-59, seconds 0-59, milliseconds) and easing curves of t in [0, 1].
namespace FloatExtentions {

// Floors to `i` decimals (floor(f × 10^i) × 10^-i), in float arithmetic like the rest of the game.
float Floor(float f, int i);

// "01'15\"500" (minutes'seconds"milliseconds), with "HH:" in front when there are hours.
std::string ToTimeString(float f);
// "05", "01:05", "01:02:05"; days are dropped.
std::string ToTimerString(float f);
// Unit text ("1h02m05s"). A unit whose text is empty folds into the next smaller one; without
// `isFull` trailing zero seconds are left out, with it every unit after the first is written.
std::string ToTimeString(float f, std::string_view secondsStr, std::string_view minutesStr,
                         std::string_view hoursStr, std::string_view daysStr, bool isFull);
// Countdown text: without `isFull` only the largest unit, counted up by one ("2h" for 1:02:05);
// with it every unit, the seconds counted up by one ("1h02m06s").
std::string ToTimerString(float f, std::string_view secondsStr, std::string_view minutesStr,
                          std::string_view hoursStr, std::string_view daysStr, bool isFull);
std::string ToTimeStringJ(float f, bool isFull);
std::string ToTimerStringJ(float f);

float EaseInQuadratic(float t);
float EaseOutQuadratic(float t);
float EaseInOutQuadratic(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);
float EaseInQuartic(float t);
float EaseOutQuartic(float t);
float EaseInOutQuartic(float t);
float EaseInQuintic(float t);
float EaseOutQuintic(float t);
float EaseInOutQuintic(float t);
float EaseInSinusoidal(float t);
float EaseOutSinusoidal(float t);
float EaseInOutSinusoidal(float t);
float EaseInCircular(float t);
float EaseOutCircular(float t);
float EaseInOutCircular(float t);

}  // namespace FloatExtentions
}  // namespace wobu
