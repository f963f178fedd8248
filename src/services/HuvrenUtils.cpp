/*
 * Gathers small static helpers over other services: stored values, remote parameters, launch
 * records, countdown texts, pop-ups and links. Plain settings go to PlayerPrefs, while the launch
 * count and the first launch time live in the encrypted store. RegisterLaunch writes those two,
 * and LaunchCount, FirstLauch and isNewUser only read them, so it has to run first at a start for
 * their answers to include the current launch.
 */
#include "services/HuvrenUtils.h"
#include "core/Saturating.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"
#include "services/popup/PopViewQueue.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {

// Save takes no key; the key passed in serves only to name the entry in the log.
void Commit(const std::string& key) {
  try {
    PlayerPrefs::Save();
  } catch (const PlayerPrefsException& e) {
    Log::Error("HuvrenUtils: \"" + key + "\" is not saved yet: " + e.what());
  }
}

}  // namespace

int32_t HuvrenUtils::GetInt(const std::string& key, int32_t defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

void HuvrenUtils::SetInt(const std::string& key, int32_t value) {
  PlayerPrefs::SetInt(key, value);
  Commit(key);
}

std::string HuvrenUtils::GetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

void HuvrenUtils::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
  Commit(key);
}

bool HuvrenUtils::On(const HuvrenOnlineParam& param) { return RemoteSettings::Instance().ReadSwitch(param); }

int HuvrenUtils::OnlineParametersIntByHuvrenSDK(const HuvrenOnlineParam& param) {
  return RemoteSettings::Instance().ReadInt(param);
}

std::string HuvrenUtils::OnlineParametersStringByHuvrenSDK(const HuvrenOnlineParam& param) {
  return RemoteSettings::Instance().ReadString(param);
}

bool HuvrenUtils::OnlineParametersBoolByHuvrenSDK(const HuvrenOnlineParam& param) {
  return RemoteSettings::Instance().ReadBool(param);
}

void HuvrenUtils::RegisterLaunch() {
  // Saturating addition keeps the count at its largest value instead of overflowing.
  const int count = Saturating::Add(EncryptedKeyValueStore::GetInt(LaunchCountKey, 0), 1);
  EncryptedKeyValueStore::SetInt(LaunchCountKey, count);
  // Written only when absent, so later launches keep the original time. It is stored as a decimal
  // string of UTC ticks, which isNewUser parses back.
  if (!EncryptedKeyValueStore::HasKey(FirstLaunchTimeKey)) {
    EncryptedKeyValueStore::SetString(FirstLaunchTimeKey, std::to_string(DateTime::UtcNow().Ticks()));
  }
  // A failed save is logged and not passed on, so it cannot stop the start-up that called this.
  try {
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("The launch count is not saved yet: ") + e.what());
  }
}

int HuvrenUtils::LaunchCount() { return EncryptedKeyValueStore::GetInt(LaunchCountKey, 0); }

// Zero counts as the first launch too, which covers a call made before any launch was registered.
bool HuvrenUtils::FirstLauch() { return LaunchCount() <= 1; }

bool HuvrenUtils::isNewUser() {
  const std::string first = EncryptedKeyValueStore::GetString(FirstLaunchTimeKey, "");
  // With no recorded time the player counts as new, but a recorded text that cannot be parsed
  // makes std::stoll throw and counts as not new.
  if (first.empty()) return true;
  try {
    const DateTime firstLaunch(std::stoll(first), DateTimeKind::Utc);
    return (DateTime::UtcNow() - firstLaunch).TotalDays() < 1.0;
  } catch (const std::exception&) {
    return false;
  }
}

double HuvrenUtils::CountDownTime(const DateTime& end) {
  // Both sides are in UTC, so the device's time zone does not shift the result.
  return (end.ToUniversalTime() - DateTime::UtcNow()).TotalSeconds();
}

std::optional<std::string> HuvrenUtils::CountDownTimeString(const DateTime& end) {
  const double seconds = CountDownTime(end);
  if (seconds <= 0.0) return std::nullopt;
  // Rounding up keeps the last fraction of a second visible: 0.2 seconds left shows 00:01, and the
  // text disappears only when the time is up.
  const long total = static_cast<long>(std::ceil(seconds));
  // For 93784 seconds this gives 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds,
  // shown as "1d 02:03:04".
  const long d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  char buf[64];
  if (d > 0) {
    std::snprintf(buf, sizeof buf, "%ldd %02ld:%02ld:%02ld", d, h, m, s);
  } else if (h > 0) {
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", h, m, s);
  } else {
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", m, s);
  }
  return std::string(buf);
}

std::optional<std::string> HuvrenUtils::CountDownTimeShortString(const DateTime& end) {
  const double seconds = CountDownTime(end);
  if (seconds <= 0.0) return std::nullopt;
  const long total = static_cast<long>(std::ceil(seconds));
  // Whole units are cut, not rounded: 7199 seconds shows "1h" and 90 seconds shows "1m".
  if (total >= 86400) return std::to_string(total / 86400) + "d";
  if (total >= 3600) return std::to_string(total / 3600) + "h";
  if (total >= 60) return std::to_string(total / 60) + "m";
  return std::to_string(total) + "s";
}

void HuvrenUtils::ShowPopView(std::function<void()> onClosed, int, const std::string& text, int, int) {
  // Only the text and the close action are used; the three unnamed numbers have no effect here.
  PopViewQueue::Push(text, std::move(onClosed));
}

void HuvrenUtils::AddReviewLog() {
  SetInt(ReviewLogKey, Saturating::Add(GetInt(ReviewLogKey, 0), 1));
}

void HuvrenUtils::OpenReviewURL() { UrlOpener::Open(Links::ReviewUrl()); }
void HuvrenUtils::OpenPrivacyURL() { UrlOpener::Open(Links::PrivacyUrl()); }
void HuvrenUtils::openOppoGameCenter() { UrlOpener::Open(Links::ChannelGameCenterUrl()); }
void HuvrenUtils::OpenFollowUs() { UrlOpener::Open(Links::FollowUsUrl()); }

}  // namespace wobu
