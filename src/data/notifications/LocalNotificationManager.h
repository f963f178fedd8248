#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/SceneSingleton.h"
#include "data/GameData.h"
#include "data/tables/AvatarData.h"
#include "engine/platform/notifications/LocalNotification.h"
#include "engine/time/DateTime.h"

namespace wobu {

// Schedules one reminder for about a day after the player leaves the game (the app paused,
// the window minimised, the game quit) and cancels it when the player comes back. When the
// next day of play unlocks an avatar (a PlayDays row), the reminder names it. It lives for the
// whole process on the persistent object and speaks to the device's notification service
// (NotificationPlatform) through a channel of its own.
class LocalNotificationManager : public SceneSingleton<LocalNotificationManager> {
 public:
  enum class NotificationType : int32_t { Recall1 = 1, ComebackBonus = 2 };

  // UI words.
  static constexpr int32_t NotificationTitleStringId = 1000;
  static constexpr int32_t NotificationMessageStringId = 1001;
  static constexpr int32_t NotificationRecall1StringId = 1002;
  static constexpr int32_t NotificationComebackBonusStringId = 1003;
  static inline const std::string ChannelId = "kemri-wobu-notification";
  static inline const std::string ChannelName = "KEMRI Wobu Channel";
  static inline const std::string ChannelDescription = "KEMRI Wobu Channel notifications";
  static inline const std::string SmallIcon = "icon_small";
  static inline const std::string LargeIcon = "icon_large";
  static constexpr int64_t OneDayInterval = 86400;  // seconds
  static constexpr int64_t Delay = 5;               // seconds

  // Where the texts come from: a UI word and a content word by id. The framework installs the
  // game's language; until then (and with nothing) the English tables answer.
  using WordLookup = std::function<std::string(int32_t id)>;
  static void SetWords(WordLookup uiWord, WordLookup contentWord);

  DateTime beginTime;     // UTC: when created, or when the app last came back
  bool isEnable = false;  // notifications are set up in this process
  bool isPause = false;   // the app is in the background

  // The first start (no saved progress yet): asks the platform for leave to notify.
  void RegisterNotification();
  // A later start: cancels whatever the last session left scheduled.
  void Enable();
  void CancelAllNotifications();
  // Seconds from now to a day after beginTime, less the Delay.
  int64_t FirstDayInterval() const;
  // The reminder, unless notifications are off ("LocalNotification" in the settings), not set
  // up, or the progress record is not loaded.
  void SetNotification();
  void SendLocalNotification(int64_t triggerInSeconds, const std::string& title, const std::string& message,
                             NotificationType type = NotificationType::Recall1);

  // The game's channel, and a notification on it `triggerInSeconds` from now.
  static NotificationChannel Channel();
  static LocalNotification Compose(int64_t triggerInSeconds, const std::string& title, const std::string& message,
                                   int32_t id);

  // The unowned PlayDays row for the record's next day of play, if there is one.
  static std::optional<AvatarData> NextPlayDaysReward(const GameData& data);
  // The "LocalNotification" setting (default on).
  static bool SettingEnabled();
  static void SetSettingEnabled(bool enabled);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Leaving the game: the app paused or the game quit.
  void OnLeave();
};

}  // namespace wobu
