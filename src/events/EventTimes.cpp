/*
 * Stores the ends of the events' periods as text and waits for them to pass. ReadOrStart ties the
 * parts together: it reads a stored end, starts a new period when there is none and limits one
 * that lies too far ahead. Writing a moment does not save it to disk; that takes a call to Commit.
 */
#include "events/EventTimes.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

// Always waits at least once, so `done` never runs inside the call that starts the wait (it
// may start the next wait itself).
Sequence Wait(DateTime end, std::function<void()> done) {
  // Sleeps in steps of at most one second and measures again after each: an end 2.4 seconds away
  // gives about 1, 1 and 0.4. An end already past waits 0 seconds once and then runs `done`.
  double left = HuvrenUtils::CountDownTime(end);
  do {
    co_await WaitRealSeconds(static_cast<float>(std::clamp(left, 0.0, 1.0)));
    left = HuvrenUtils::CountDownTime(end);
  } while (left > 0.0);
  if (done) done();
}

}  // namespace

DateTime EventTimes::Now() {
  const DateTime now = DateTime::UtcNow();
  // Cuts off the part below a second, so 12:00:05.7 becomes 12:00:05 and a moment survives being
  // written and read back unchanged.
  return DateTime(now.Ticks() - now.Ticks() % TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> EventTimes::Read(const std::string& key) {
  const std::string text = HuvrenUtils::GetString(key, "");
  if (text.empty()) return std::nullopt;
  auto parsed = DateTime::Parse(text, DateTimeKind::Utc);
  if (!parsed) {
    Log::Warning("The stored time \"" + key + "\" does not read as a date: " + text.substr(0, 40));
    return std::nullopt;
  }
  // Keeps the parsed ticks as they are and marks them as UTC, with no shift by a time zone.
  return DateTime(parsed->Ticks(), DateTimeKind::Utc);
}

void EventTimes::Write(const std::string& key, const DateTime& utc) {
  HuvrenUtils::SetString(key, utc.ToUniversalTime().ToString(Format));
}

DateTime EventTimes::Start(const std::string& key, TimeSpan length) {
  const DateTime end = Now() + length;
  Write(key, end);
  return end;
}

// `length` matters when nothing is stored, `longest` when something is. With a `longest` of 3
// days, an end 10 days ahead is rewritten to 3 days from now. An end in the past is returned as it
// is, so a finished period does not start again.
DateTime EventTimes::ReadOrStart(const std::string& key, TimeSpan length, TimeSpan longest) {
  auto stored = Read(key);
  if (!stored) return Start(key, length);
  const DateTime latest = Now() + longest;
  if (*stored > latest) {
    Log::Warning("The stored time \"" + key + "\" lies beyond its period; it ends " + latest.ToString(Format) + " UTC.");
    Write(key, latest);
    return latest;
  }
  return *stored;
}

TimeSpan EventTimes::ActivityLength() {
  // A setting of 0 or less still gives one day, whereas the forenotice below may be 0 hours long.
  const int days = std::clamp(HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ActivityDays), 1,
                              MaxActivityDays);
  return TimeSpan(days, 0, 0, 0);
}

TimeSpan EventTimes::ForenoticeLength() {
  const int hours = std::clamp(HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ActivityForenoticeHours),
                               0, MaxForenoticeHours);
  return TimeSpan(0, hours, 0, 0);
}

SequenceHandle EventTimes::WaitUntil(Component& owner, DateTime end, std::function<void()> done) {
  return owner.StartSequence(Wait(end, std::move(done)));
}

void EventTimes::Commit() {
  try {
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("The event state is not saved yet: ") + e.what());
  }
}

}  // namespace wobu
