#pragma once
#include <cstdint>

namespace wobu {

// Where the engine reads real time and the UTC date from. The system clock serves a windowed
// run; the simulated clock serves headless runs and tests, advancing only when told to.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic clock.
  virtual double RealSeconds() const = 0;
  // Now, as 100-nanosecond ticks since 0001-01-01 UTC.
  virtual int64_t UtcTicks() const = 0;
};

class SystemClock final : public Clock {
 public:
  double RealSeconds() const override;
  int64_t UtcTicks() const override;
};

class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(int64_t utcTicks);
  double RealSeconds() const override { return real_; }
  int64_t UtcTicks() const override { return utcTicks_ + static_cast<int64_t>(offsetSeconds_ * 1e7); }
  void Advance(double seconds);
  // Moves only the date (as a player changing the device clock, or days passing).
  void AdvanceUtc(double seconds) { utcTicks_ += static_cast<int64_t>(seconds * 1e7); }
  void SetUtcTicks(int64_t ticks) {
    utcTicks_ = ticks;
    offsetSeconds_ = 0.0;
  }

 private:
  double real_ = 0.0;
  int64_t utcTicks_;
  double offsetSeconds_ = 0.0;
};

}  // namespace wobu
