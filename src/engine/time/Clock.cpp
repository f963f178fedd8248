/*
 * Supplies a monotonic count of seconds for measuring intervals and a UTC tick count for dates,
 * from the system or from a simulation.
 */
#include "engine/time/Clock.h"

#include <chrono>

#include "engine/time/DateTime.h"

namespace wobu {

double SystemClock::RealSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcTicks() const {
  using namespace std::chrono;
  const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // One microsecond is ten 100-nanosecond ticks, hence the factor.
  return DateTime::UnixEpochTicks + since * 10;
}

SimulatedClock::SimulatedClock(int64_t utcTicks) : utcTicks_(utcTicks) {}

void SimulatedClock::Advance(double seconds) {
  // Both advance together, so simulated dates keep pace with simulated time.
  real_ += seconds;
  offsetSeconds_ += seconds;
}

}  // namespace wobu
