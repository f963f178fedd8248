/*
 * Converts between NTP timestamps and DateTime at millisecond precision, with the top bit of the
 * seconds choosing the era to count from.
 */
#include "data/time/NtpTimestamp.h"

namespace wobu {

DateTime NtpTimestamp::ToDateTime() const {
  const DateTime start = (seconds & 0x8000'0000u) ? Era0Start() : Era1Start();
  const int64_t milliseconds =
      static_cast<int64_t>(seconds) * 1000 + static_cast<int64_t>((static_cast<uint64_t>(fraction) * 1000) >> 32);
  return DateTime(start.Ticks() + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

NtpTimestamp NtpTimestamp::FromDateTime(DateTime utc) {
  const int64_t sinceStart = utc.Ticks() - Era0Start().Ticks();
  const int64_t wholeMilliseconds = sinceStart / TimeSpan::TicksPerMillisecond;
  NtpTimestamp t;
  // At 2036-02-07 06:28:16 the count reaches 2^32 and wraps to 0, which ToDateTime() reads from
  // Era1Start().
  t.seconds = static_cast<uint32_t>(static_cast<uint64_t>(wholeMilliseconds / 1000));  // wraps into the era
  // For 1 ms the fraction becomes 4294968; rounded down to 4294967 it would read back as 0 ms.
  const uint64_t ms = static_cast<uint64_t>(wholeMilliseconds % 1000);
  // The smallest fraction that reads back as this millisecond.
  t.fraction = static_cast<uint32_t>(((ms << 32) + 999) / 1000);
  return t;
}

}  // namespace wobu
