#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/remote/HuvrenOnlineParam.h"

namespace wobu {

// Whether the stand-in fills interstitial requests (--interstitials): `Capped` as an ad network
// paces itself (the default), `Always` fills every request, `Never` none (tests, screenshots).
enum class InterstitialMode { Always, Capped, Never };

std::optional<InterstitialMode> ParseInterstitialMode(const std::string& text);
const char* ToString(InterstitialMode mode);

// The advertising stand-in's frequency cap for interstitials, the way ad networks cap
// themselves: a minimum interval of real time between two shown interstitials, and none at all
// in the first runs of the player's day (the day's run count is kept in the encrypted store, so
// a restart does not start the day over). Both numbers are remote settings.
class InterstitialPacing {
 public:
  static inline const HuvrenOnlineParam IntervalParam{"ads_interstitial_interval", "90"};
  static inline const HuvrenOnlineParam FreeRunsParam{"ads_interstitial_free_runs", "2"};
  static inline const std::string DayKey = "InterstitialPacingDay";
  static inline const std::string RunsKey = "InterstitialPacingRuns";

  void SetMode(InterstitialMode mode) { mode_ = mode; }
  InterstitialMode mode() const { return mode_; }

  // A run has begun (counted for the player's local day; a new day starts from one).
  void RunStarted();
  // The runs begun on the player's current day.
  int RunsToday() const;
  // Whether a request made now would be filled.
  bool WouldFill() const;
  // An interstitial went on screen now.
  void Shown();
  // Real seconds until the interval allows the next one (0 when it does).
  double SecondsUntilAllowed() const;

  // Forgets the last shown interstitial (a fresh engine in tests); the mode stays.
  void Reset() { lastShownAt_.reset(); }

  // The remote numbers, clamped to what makes sense (a broken value reads as its default).
  static double IntervalSeconds();
  static int FreeRuns();

 private:
  static int32_t Today();
  InterstitialMode mode_ = InterstitialMode::Capped;
  std::optional<double> lastShownAt_;
};

}  // namespace wobu
