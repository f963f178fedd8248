/*
 * Converts tick counts to and from calendar dates, text, the 64-bit stored form and local time.
 * DaysFromCivil and Civil are inverses that count years from 1 March; the constructor, the
 * calendar getters, ToString and Parse all rest on them. The current time comes from the engine's
 * clock, while the local offset comes from the C library's time zone data.
 */
#include "engine/time/DateTime.h"

#include <cstdio>
#include <ctime>

#include "engine/Engine.h"

namespace wobu {

int64_t DateTime::DaysFromCivil(int y, int m, int d) {
  // Days since 0001-01-01 (proleptic Gregorian).
  y -= m <= 2;
  // Rounds toward minus infinity, so that yoe stays within 0 to 399 for negative years too.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0 the leap day falls at the end of the year, so no month start depends on
  // it. For 0001-01-01 the year becomes 0 and doy is (153 * 10 + 2) / 5 = 306, which the final
  // subtraction turns into day 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysSince0000Mar1 = era * 146097 + doe;
  // 0001-01-01 is day 306 after 0000-03-01.
  return daysSince0000Mar1 - 306;
}

int DateTime::DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps a bad month from indexing outside the table.
  if (m < 1 || m > 12) return 30;
  return (m == 2 && IsLeapYear(y)) ? 29 : days[m - 1];
}

// The parts are not range-checked: hour 24 lands on the next day. Parse checks them before it
// calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond),
      kind_(kind) {}

void DateTime::Civil(int& y, int& m, int& d) const {
  // Undoes the shift of DaysFromCivil, making z a count from 0000-03-01.
  int64_t z = ticks_ / TimeSpan::TicksPerDay + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year. For doe 1460, the leap day
  // closing the first four years, (1460 - 1) / 365 is 3 and not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they belong to the next calendar year.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  int y, m, d;
  Civil(y, m, d);
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::UtcNow() { return DateTime(Engine::Current().clock().UtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int64_t DateTime::ToBinary() const {
  // The kind takes the top two bits. Ticks from 0 to MaxTicks stay below bit 62 and cannot disturb
  // it; a Local value comes out negative.
  const uint64_t kindBits = static_cast<uint64_t>(kind_ == DateTimeKind::Local ? 2 : static_cast<int>(kind_)) << 62;
  return static_cast<int64_t>(kindBits | static_cast<uint64_t>(ticks_));
}

DateTime DateTime::FromBinary(int64_t data) {
  const uint64_t u = static_cast<uint64_t>(data);
  const int kindBits = static_cast<int>(u >> 62);
  const int64_t ticks = static_cast<int64_t>(u & 0x3FFFFFFFFFFFFFFFULL);
  // Both 2 and 3 in the top bits read as Local.
  DateTimeKind kind = kindBits == 1 ? DateTimeKind::Utc : (kindBits >= 2 ? DateTimeKind::Local : DateTimeKind::Unspecified);
  return DateTime(ticks, kind);
}

int64_t DateTime::LocalOffsetSeconds(int64_t utcUnixSeconds) {
  std::time_t t = static_cast<std::time_t>(utcUnixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

DateTime DateTime::ToUniversalTime() const {
  // An Unspecified time is taken as local here, but as UTC in ToLocalTime.
  if (kind_ == DateTimeKind::Utc) return *this;
  const int64_t offset = LocalOffsetSeconds(ToUnixSeconds());
  return DateTime(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t offset = LocalOffsetSeconds(ToUnixSeconds());
  return DateTime(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

std::string DateTime::ToString(const std::string& format) const {
  int y, mo, d;
  Civil(y, mo, d);
  std::string out;
  char buf[16];
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < format.size() && format[i + n] == c) ++n;
    return n;
  };
  while (i < format.size()) {
    const char c = format[i];
    const size_t n = run(c);
    // Stays -1 for a character that is no format letter, whose run is then copied unchanged.
    int value = -1;
    int width = static_cast<int>(n);
    switch (c) {
      case 'y': value = y; width = n >= 4 ? 4 : static_cast<int>(n); if (n == 2) value = y % 100; break;
      case 'M': value = mo; break;
      case 'd': value = d; break;
      case 'H': value = Hour(); break;
      case 'm': value = Minute(); break;
      case 's': value = Second(); break;
      case 'f': value = Millisecond(); width = 3; break;
      default: break;
    }
    if (value < 0) {
      out.append(n, c);
    } else {
      // Month, day and time fields are padded to two digits at most, so a run of three M still
      // prints 03 for March; a single M prints 3.
      std::snprintf(buf, sizeof(buf), "%0*d", width > 2 && c != 'y' && c != 'f' ? 2 : width, value);
      out += buf;
    }
    i += n;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(const std::string& text, DateTimeKind kind) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep1 = 0, sep2 = 0;
  int consumed = 0;
  // The %n is not counted in the result, so five means a complete date.
  if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &y, &sep1, &mo, &sep2, &d, &consumed) < 5) return std::nullopt;
  if (!((sep1 == '/' && sep2 == '/') || (sep1 == '-' && sep2 == '-'))) return std::nullopt;
  std::string rest = text.substr(static_cast<size_t>(consumed));
  bool utc = false;
  if (!rest.empty()) {
    if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
    int consumed2 = 0;
    if (std::sscanf(rest.c_str() + 1, "%d:%d:%d%n", &h, &mi, &s, &consumed2) < 3) {
      // Seconds may be left out and then stay 0. Text after the minutes is left for the tail
      // check.
      if (std::sscanf(rest.c_str() + 1, "%d:%d%n", &h, &mi, &consumed2) < 2) return std::nullopt;
    }
    std::string tail = rest.substr(1 + static_cast<size_t>(consumed2));
    // A trailing Z overrides the kind the caller passed.
    if (tail == "Z") utc = true;
    else if (!tail.empty()) return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it, and the day is held to the real month length:
  // 2023/02/29 is refused.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  return DateTime(y, mo, d, h, mi, s, utc ? DateTimeKind::Utc : kind);
}

}  // namespace wobu
