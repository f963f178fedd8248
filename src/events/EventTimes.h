#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace wobu {

class Component;

// The events' moments. Every period end is an instant on the engine's UTC clock (simulated in
// headless runs and tests, so days pass exactly with --dt), kept in the plain key-value store as
// text: date and time to the second, universal time. Lengths come from the remote settings.
class EventTimes {
 public:
  static inline const std::string Format = "yyyy/MM/dd HH:mm:ss";
  // The longest event and forenotice the remote settings may ask for.
  static constexpr int MaxActivityDays = 60;
  static constexpr int MaxForenoticeHours = 240;

  // Now on the UTC clock, to the whole second (what a stored moment can hold).
  static DateTime Now();
  // The stored moment; nothing when it is missing or does not read as a date and time.
  static std::optional<DateTime> Read(const std::string& key);
  static void Write(const std::string& key, const DateTime& utc);
  // The stored moment; when there is none, now + `length` is stored and returned. A stored moment
  // further ahead than `longest` (an edited store, or a clock that was turned back) is pulled in
  // to now + `longest`, so no period lasts longer than it is meant to.
  static DateTime ReadOrStart(const std::string& key, TimeSpan length, TimeSpan longest);
  static DateTime ReadOrStart(const std::string& key, TimeSpan length) { return ReadOrStart(key, length, length); }
  // now + `length`, stored under `key` and returned.
  static DateTime Start(const std::string& key, TimeSpan length);

  // "ActivityDays" (1 to MaxActivityDays) and "ActivityForenoticeHours" (0 to MaxForenoticeHours).
  static TimeSpan ActivityLength();
  static TimeSpan ForenoticeLength();

  // Waits until `end` has passed on the UTC clock, looking at it once a second of real time
  // (so a date that jumps is noticed within a second, and a stopped game time does not hold
  // it), then runs `done`. Started on `owner`, it ends with it.
  static SequenceHandle WaitUntil(Component& owner, DateTime end, std::function<void()> done);

  // Writes the key-value stores to disk now (a failure is logged; the next save retries).
  static void Commit();
};

}  // namespace wobu
