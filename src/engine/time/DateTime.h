#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"

namespace wobu {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00, with a kind. Dates of the
// game are universal; the 64-bit stored form is `ToBinary` (ticks with the kind in the top bits).
class DateTime {
 public:
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // From the engine's clock (simulated in headless runs and tests).
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
  }
  static DateTime FromBinary(int64_t data);
  // "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd", "yyyy-MM-ddTHH:mm:ssZ" and the like.
  static std::optional<DateTime> Parse(const std::string& text, DateTimeKind kind = DateTimeKind::Unspecified);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int64_t ToBinary() const;
  int64_t ToUnixSeconds() const { return (ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  // 0 = Sunday.
  int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime AddMilliseconds(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerMillisecond)); }
  DateTime AddSeconds(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerSecond)); }
  DateTime AddMinutes(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerMinute)); }
  DateTime AddHours(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerHour)); }
  DateTime AddDays(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerDay)); }

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Custom format with yyyy, MM, M, dd, d, HH, H, mm, ss, fff; other characters are copied.
  std::string ToString(const std::string& format = "yyyy/MM/dd HH:mm:ss") const;

  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.ticks); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  static int64_t DaysFromCivil(int y, int m, int d);
  static bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
  static int DaysInMonth(int y, int m);

 private:
  void Civil(int& y, int& m, int& d) const;
  // Seconds the local zone is ahead of UTC at this instant.
  static int64_t LocalOffsetSeconds(int64_t utcUnixSeconds);

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace wobu
