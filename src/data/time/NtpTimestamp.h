#pragma once
#include <cstdint>

#include "engine/time/DateTime.h"

namespace wobu {

// An NTP timestamp: whole seconds and the binary fraction of a second, 32 bits each.
//
// The seconds wrap every 2^32 s. Times with the top bit set count from 1900-01-01 00:00:00
// UTC, times without it from 2036-02-07 06:28:16 UTC (the next era), which covers 1968 to
// 2104: past February 2036 a plain count from 1900 would read 136 years early.
struct NtpTimestamp {
  uint32_t seconds = 0;
  uint32_t fraction = 0;

  bool IsZero() const { return seconds == 0 && fraction == 0; }
  bool operator==(const NtpTimestamp&) const = default;

  // Milliseconds as seconds × 1000 + (fraction × 1000) >> 32, from the era's start.
  DateTime ToDateTime() const;
  // The reverse, to the millisecond (the fraction's last bits are 0).
  static NtpTimestamp FromDateTime(DateTime utc);

  static DateTime Era0Start() { return DateTime(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
  static DateTime Era1Start() { return DateTime(2036, 2, 7, 6, 28, 16, DateTimeKind::Utc); }
};

}  // namespace wobu
