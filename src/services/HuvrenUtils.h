#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "services/remote/HuvrenOnlineParam.h"

namespace wobu {

// The publisher bridge's utilities.
class HuvrenUtils {
 public:
  // Key-value functions over the engine's plain store (PlayerPrefs). A set is committed at once,
  // as the bridge's own store would be; if the commit fails the value is still read back in
  // this process, the failure is logged and the next save of the store retries it.
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetInt(const std::string& key, int32_t value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);

  // Remote parameters: the configured value, else the default.
  static bool On(const HuvrenOnlineParam& param);
  // A value already read: "on" is on.
  static bool On(const std::string& value) { return value == "on"; }
  static int OnlineParametersIntByHuvrenSDK(const HuvrenOnlineParam& param);
  static std::string OnlineParametersStringByHuvrenSDK(const HuvrenOnlineParam& param);
  static bool OnlineParametersBoolByHuvrenSDK(const HuvrenOnlineParam& param);

  // Launches of the app, raised once at every start ("Huvren_LAUNCH_COUNT", encrypted store).
  static constexpr const char* LaunchCountKey = "Huvren_LAUNCH_COUNT";
  static constexpr const char* FirstLaunchTimeKey = "Huvren_FIRST_LAUNCH_TIME";
  static void RegisterLaunch();
  static int LaunchCount();
  // This is the first launch since installation.
  static bool FirstLauch();
  // The player first launched the game less than a day ago.
  static bool isNewUser();

  // Seconds from now until `end` (zero or less once it has passed).
  static double CountDownTime(const DateTime& end);
  // "1d 02:03:04" / "02:03:04" / "03:04", or nothing once `end` has passed.
  static std::optional<std::string> CountDownTimeString(const DateTime& end);
  // The largest unit only: "2d", "3h", "12m", "40s", or nothing once `end` has passed.
  static std::optional<std::string> CountDownTimeShortString(const DateTime& end);

  // The publisher's message pop-up: shows `text` with an OK button and runs `onClosed` (may be
  // empty) when the player closes it. A pop-up asked for while another is open waits its turn.
  // The game always passes 0, 1 and 0 for the other three arguments (the pop-up's style).
  static void ShowPopView(std::function<void()> onClosed, int type, const std::string& text, int buttons, int extra);

  // Tells the publisher a review prompt was shown ("Huvren_REVIEW_LOG", a count).
  static constexpr const char* ReviewLogKey = "Huvren_REVIEW_LOG";
  static void AddReviewLog();

  // The distribution region the bridge reports is China (the remote setting "region" is "cn").
  static bool IsCN();
  // Hands an app's click-report link and the place of its button to the attribution service
  // (here: a line of the analytics log, type "attribution").
  static void ReportCrossPromoClick(const std::string& clickUrl, const std::string& position);

  static void OpenReviewURL();
  static void OpenPrivacyURL();
  static void openOppoGameCenter();
  // The SDK's follow-us view (the studio's social page, "url_follow_us").
  static void OpenFollowUs();
};

}  // namespace wobu
