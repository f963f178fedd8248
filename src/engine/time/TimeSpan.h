/*
 * Holds a signed length of time as one integer tick count, from which every part, total and
 * comparison is computed. Nothing is stored per unit, so sums and differences are exact integer
 * operations, while the double-based factories and totals can round.
 */
#pragma once
#include <cstdint>

namespace wobu {

// A length of time in 100-nanosecond ticks.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  int64_t ticks = 0;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer never turns into a span by accident.
  constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
  // The 64-bit constants widen each product. Parts may exceed their usual range: 90 minutes gives
  // one hour and 30 minutes.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // The cast cuts toward zero, dropping any fraction of a tick in this and the other factories.
  static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
  static TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * TicksPerMinute)); }
  static TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * TicksPerHour)); }
  static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * TicksPerDay)); }

  // Whole parts (the sign of the span).
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  // The remainder keeps the sign, so a span of -90 minutes reads as -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

  // The totals express the whole span in one unit: 90 minutes is 1.5 in TotalHours, where Hours
  // gives 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  // Orders by ticks; the defaulted form also supplies equality.
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace wobu
