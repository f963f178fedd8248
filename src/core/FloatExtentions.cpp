/*
 * Turns counts of seconds into display text and provides easing curves. The time texts all rest on
 * Split, which breaks a count into whole units. The overloads that take unit texts share UnitText
 * and differ only in its countdown flag, while the J functions supply Japanese unit words. The
 * easing functions are meant for t from 0 to 1 and do not clamp it.
 */
#include "core/FloatExtentions.h"

#include <cmath>
#include <cstdint>

#include "core/StringFormat.h"
#include "engine/math/Mathf.h"

namespace wobu {
namespace FloatExtentions {
namespace {

float Pow10f(int n) { return static_cast<float>(std::pow(10.0, n)); }

// Each field holds what is left after the larger units, and days are open-ended. A negative count
// gives fields that are zero or negative, because integer division truncates toward zero.
struct Parts {
  int64_t days = 0;
  int64_t hours = 0;
  int64_t minutes = 0;
  int64_t seconds = 0;
  int64_t milliseconds = 0;
};

// A count of seconds as a whole time span, rounded to the millisecond. Out-of-range counts stop
// at the longest span there is instead of overflowing.
Parts Split(float f) {
  constexpr double kMaxMilliseconds = 922337203685477.0;
  double ms = std::isnan(f) ? 0.0 : std::round(static_cast<double>(f) * 1000.0);
  // NaN and the limits must be dealt with before the cast below, since converting a double that
  // does not fit into int64_t is undefined.
  if (ms > kMaxMilliseconds) ms = kMaxMilliseconds;
  if (ms < -kMaxMilliseconds) ms = -kMaxMilliseconds;
  const int64_t total = static_cast<int64_t>(ms);
  Parts p;
  // 3661.5 seconds is 3661500 ms, which splits into 0 days, 1 hour, 1 minute, 1 second and 500 ms.
  p.days = total / 86400000;
  p.hours = (total / 3600000) % 24;
  p.minutes = (total / 60000) % 60;
  p.seconds = (total / 1000) % 60;
  p.milliseconds = total % 1000;
  return p;
}

// With the units "s", "m", "h" and "d", 3605 seconds gives "1h05s", or "1h00m05s" when isFull
// keeps the zero unit in between. As a countdown the short form is "2h" and the full form
// "1h00m06s".
std::string UnitText(float f, std::string_view secondsStr, std::string_view minutesStr, std::string_view hoursStr,
                     std::string_view daysStr, bool isFull, bool countdown) {
  const Parts t = Split(f);
  int64_t days = t.days;
  int64_t hours = t.hours;
  int64_t minutes = t.minutes;
  int64_t seconds = t.seconds;
  // A unit without a text is folded into the next smaller one, so 2 days and 3 hours become 51
  // hours. The folding runs from large to small so that a count can pass down through several
  // units.
  if (daysStr.empty()) {
    hours += days * 24;
    days = 0;
  }
  if (hoursStr.empty()) {
    minutes += hours * 60;
    hours = 0;
  }
  if (minutesStr.empty()) {
    seconds += minutes * 60;
    minutes = 0;
  }
  // A short countdown shows only its largest unit, rounded up by one.
  const bool firstUnitOnly = countdown && !isFull;
  std::string q;
  if (!daysStr.empty() && days > 0) {
    if (firstUnitOnly) return Format("{0}{1}", days + 1, daysStr);
    q = Format("{0}{1}", days, daysStr);
  }
  // Returns true only when the text is complete, which tells the caller to stop. The first unit
  // written has no padding; later ones are padded to two digits.
  auto writeUnit = [&](int64_t count, std::string_view text) {
    if (text.empty() || !(count > 0 || (isFull && !q.empty()))) return false;
    if (firstUnitOnly) {
      q = Format("{0}{1}", count + 1, text);
      return true;
    }
    q = q.empty() ? Format("{0}{1}", count, text) : q + Format("{0:D2}{1}", count, text);
    return false;
  };
  if (writeUnit(hours, hoursStr)) return q;
  if (writeUnit(minutes, minutesStr)) return q;
  if (secondsStr.empty()) return q;
  // Zero seconds are dropped only behind a larger unit; on their own they still show, so the text
  // is not left empty.
  if (seconds == 0 && !q.empty() && !isFull) return q;
  const int64_t shown = countdown ? seconds + 1 : seconds;
  return q.empty() ? Format("{0}{1}", shown, secondsStr) : q + Format("{0:D2}{1}", shown, secondsStr);
}

}  // namespace

// Keeps i decimals: Floor(12.345, 1) takes 123.45 down to 123 and returns about 12.3. A negative i
// rounds down to tens, hundreds and so on.
float Floor(float f, int i) {
  if (i == 0) return std::floor(f);
  return std::floor(f * Pow10f(i)) * Pow10f(-i);
}

std::string ToTimeString(float f) {
  const Parts t = Split(f);
  const std::string text = Format("{0:D2}'{1:D2}\"{2:D3}", t.minutes, t.seconds, t.milliseconds);
  return t.hours > 0 ? Format("{0:D2}:{1}", t.hours, text) : text;
}

// Minutes appear whenever hours do, even at zero: 3605 gives "01:00:05". Fractions of a second are
// dropped, which is why UtcCountdown::TimerText adds one second before calling.
std::string ToTimerString(float f) {
  const Parts t = Split(f);
  std::string text = Format("{0:D2}", t.seconds);
  if (t.minutes > 0 || t.hours > 0) text = Format("{0:D2}:", t.minutes) + text;
  if (t.hours > 0) text = Format("{0:D2}:", t.hours) + text;
  return text;
}

std::string ToTimeString(float f, std::string_view secondsStr, std::string_view minutesStr,
                         std::string_view hoursStr, std::string_view daysStr, bool isFull) {
  return UnitText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, false);
}

std::string ToTimerString(float f, std::string_view secondsStr, std::string_view minutesStr,
                          std::string_view hoursStr, std::string_view daysStr, bool isFull) {
  return UnitText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, true);
}

std::string ToTimeStringJ(float f, bool isFull) { return ToTimeString(f, "秒", "分", "時間", "日", isFull); }

// The second is added before the split so that it carries into the minutes: 59.5 becomes 60.5 and
// reads "1分00秒".
std::string ToTimerStringJ(float f) { return ToTimeStringJ(f + 1.0f, true); }

float EaseInQuadratic(float t) { return t * t; }
float EaseOutQuadratic(float t) { return -t * (t - 2.0f); }
float EaseInOutQuadratic(float t) {
  const float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * u * u;
  return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}
float EaseInCubic(float t) { return t * t * t; }
// Shifting t by one mirrors the ease-in curve: t = 0.5 gives -0.125 + 1 = 0.875, which is 1 -
// EaseInCubic(0.5).
float EaseOutCubic(float t) {
  const float s = t - 1.0f;
  return s * s * s + 1.0f;
}
float EaseInOutCubic(float t) {
  const float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * u * u * u;
  const float s = u - 2.0f;
  return 0.5f * (s * s * s + 2.0f);
}
float EaseInQuartic(float t) { return t * t * t * t; }
// An even power loses the sign of s, so the result is negated here, unlike in the cubic and
// quintic versions. t = 0.5 gives 0.9375.
float EaseOutQuartic(float t) {
  const float s = t - 1.0f;
  return -(s * s * s * s - 1.0f);
}
float EaseInOutQuartic(float t) {
  const float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * u * u * u * u;
  const float s = u - 2.0f;
  return -0.5f * (s * s * s * s - 2.0f);
}
float EaseInQuintic(float t) { return t * t * t * t * t; }
float EaseOutQuintic(float t) {
  const float s = t - 1.0f;
  return s * s * s * s * s + 1.0f;
}
float EaseInOutQuintic(float t) {
  const float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * u * u * u * u * u;
  const float s = u - 2.0f;
  return 0.5f * (s * s * s * s * s + 2.0f);
}
float EaseInSinusoidal(float t) { return 1.0f - std::cos(t * Mathf::PI / 2.0f); }
float EaseOutSinusoidal(float t) { return std::sin(t * Mathf::PI / 2.0f); }
float EaseInOutSinusoidal(float t) { return -0.5f * (std::cos(Mathf::PI * t) - 1.0f); }
// The circular curves depend on t staying in range: past 1 the value under this root turns
// negative and the result is NaN.
float EaseInCircular(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float EaseOutCircular(float t) {
  const float s = t - 1.0f;
  return std::sqrt(1.0f - s * s);
}
float EaseInOutCircular(float t) {
  const float u = t * 2.0f;
  if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
  const float s = u - 2.0f;
  return 0.5f * (std::sqrt(1.0f - s * s) + 1.0f);
}

}  // namespace FloatExtentions
}  // namespace wobu
