#include "services/ads/InterstitialPacing.h"

#include <algorithm>

#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {
// A day of play is long enough for any sensible interval; anything longer is a typo.
constexpr int kMaxIntervalSeconds = 24 * 60 * 60;
constexpr int kMaxFreeRuns = 1000;
}  // namespace

std::optional<InterstitialMode> ParseInterstitialMode(const std::string& text) {
  if (text == "always") return InterstitialMode::Always;
  if (text == "capped") return InterstitialMode::Capped;
  if (text == "never") return InterstitialMode::Never;
  return std::nullopt;
}

const char* ToString(InterstitialMode mode) {
  switch (mode) {
    case InterstitialMode::Always: return "always";
    case InterstitialMode::Capped: return "capped";
    case InterstitialMode::Never: return "never";
  }
  return "capped";
}

double InterstitialPacing::IntervalSeconds() {
  return std::clamp(RemoteSettings::Instance().ReadInt(IntervalParam), 0, kMaxIntervalSeconds);
}

int InterstitialPacing::FreeRuns() { return std::clamp(RemoteSettings::Instance().ReadInt(FreeRunsParam), 0, kMaxFreeRuns); }

int32_t InterstitialPacing::Today() {
  return static_cast<int32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay);
}

int InterstitialPacing::RunsToday() const {
  if (EncryptedKeyValueStore::GetInt(DayKey, -1) != Today()) return 0;
  return std::max(0, EncryptedKeyValueStore::GetInt(RunsKey, 0));
}

void InterstitialPacing::RunStarted() {
  const int runs = RunsToday();
  EncryptedKeyValueStore::SetInt(DayKey, Today());
  // Saturates: the count only has to tell "the first few" from "more".
  EncryptedKeyValueStore::SetInt(RunsKey, runs < kMaxFreeRuns + 1 ? runs + 1 : runs);
}

double InterstitialPacing::SecondsUntilAllowed() const {
  if (!lastShownAt_) return 0.0;
  const double left = *lastShownAt_ + IntervalSeconds() - Time::realtimeSinceStartupAsDouble();
  return left > 0.0 ? left : 0.0;
}

bool InterstitialPacing::WouldFill() const {
  switch (mode_) {
    case InterstitialMode::Always: return true;
    case InterstitialMode::Never: return false;
    case InterstitialMode::Capped: break;
  }
  // The end of a run is still inside it: its count is the runs the day has begun. Before the
  // day's first run (a screen of its own) the day is inside its free runs too.
  const int free = FreeRuns();
  if (free > 0 && RunsToday() <= free) return false;
  return SecondsUntilAllowed() <= 0.0;
}

void InterstitialPacing::Shown() { lastShownAt_ = Time::realtimeSinceStartupAsDouble(); }

}  // namespace wobu
