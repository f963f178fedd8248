/*
 * Schedules a reminder when the game is left and clears it when the player comes back. Awake
 * registers the channel and starts the session clock, and Start sets isEnable, without which
 * nothing is scheduled or cancelled. Pausing or quitting leads through OnLeave to SetNotification,
 * which picks the text and hands the composed notification to the platform. Words come from the
 * lookups given to SetWords or, without them, from the English tables.
 */
#include "data/notifications/LocalNotificationManager.h"

#include <memory>
#include <vector>

#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/LanguageData.h"
#include "engine/base/Log.h"
#include "engine/platform/notifications/NotificationPlatform.h"

namespace wobu {
namespace {

// Searches the sheet for the id. Without a table manager, on a read error or for an unknown id the
// result is a single space, so the caller always has some text.
std::string EnglishWord(const std::string& sheet, int32_t id) {
  SpreadsheetDataManager* tables = SpreadsheetDataManager::Instance();
  if (!tables) return " ";
  try {
    for (const auto& word : tables->GetBaseDataList<LanguageData>(sheet))
      if (word && word->id == id) return word->word;
  } catch (const std::exception& e) {
    Log::Error(std::string("The words of the reminder cannot be read: ") + e.what());
  }
  return " ";
}

struct Words {
  LocalNotificationManager::WordLookup ui;
  LocalNotificationManager::WordLookup content;
};

// A static inside the function is built on first use, so SetWords does not depend on the order in
// which other files' statics are set up.
Words& InstalledWords() {
  static Words words;
  return words;
}

std::string UiWord(int32_t id) {
  const auto& lookup = InstalledWords().ui;
  // An empty lookup falls back to the English sheet; the two lookups are tested separately, so one
  // may be installed without the other.
  return lookup ? lookup(id) : EnglishWord(Const::UILangEnglishDataSheet, id);
}

std::string ContentWord(int32_t id) {
  const auto& lookup = InstalledWords().content;
  return lookup ? lookup(id) : EnglishWord(Const::LangEnglishDataSheet, id);
}

}  // namespace

void LocalNotificationManager::SetWords(WordLookup uiWord, WordLookup contentWord) {
  InstalledWords() = {std::move(uiWord), std::move(contentWord)};
}

bool LocalNotificationManager::SettingEnabled() {
  return KemriStorageManager::LoadOrDefault<bool>(KemriStorageFilename::Settings_Data, Const::LocalNotificationTag,
                                                  true);
}

void LocalNotificationManager::SetSettingEnabled(bool enabled) {
  KemriStorageManager::Save<bool>(KemriStorageFilename::Settings_Data, Const::LocalNotificationTag, enabled);
}

NotificationChannel LocalNotificationManager::Channel() {
  return {ChannelId, ChannelName, ChannelDescription, NotificationImportance::High};
}

LocalNotification LocalNotificationManager::Compose(int64_t triggerInSeconds, const std::string& title,
                                                    const std::string& message, int32_t id) {
  LocalNotification n;
  n.id = id;
  n.channelId = ChannelId;
  n.title = title;
  n.text = message;
  n.smallIcon = SmallIcon;
  n.largeIcon = LargeIcon;
  n.fireTime = DateTime::UtcNow().AddSeconds(static_cast<double>(triggerInSeconds));
  return n;
}

void LocalNotificationManager::Awake() {
  if (CheckInstance()) return;
  NotificationPlatform::Current().RegisterChannel(Channel());
  beginTime = DateTime::UtcNow();
}

void LocalNotificationManager::Start() {
  // What the title screen asks of us on each start: the first start registers, a later one
  // clears what the last session left.
  if (GameDataManager::ExistsGameData()) Enable();
  else RegisterNotification();
}

void LocalNotificationManager::RegisterNotification() {
  // Set without waiting for the player's answer to the permission request.
  isEnable = true;
  NotificationPlatform::Current().RequestPermission();
}

void LocalNotificationManager::Enable() {
  // Must come before the cancel, which does nothing while isEnable is false.
  isEnable = true;
  CancelAllNotifications();
}

void LocalNotificationManager::CancelAllNotifications() {
  if (!isEnable) return;
  NotificationPlatform::Current().CancelAll();
}

int64_t LocalNotificationManager::FirstDayInterval() const {
  // Whole seconds since beginTime. After 600 seconds of play the result is OneDayInterval - 600 -
  // Delay, so the reminder is timed from the session's start, not from the moment of leaving.
  const int64_t elapsed = (DateTime::UtcNow() - beginTime).ticks / TimeSpan::TicksPerSecond;
  return OneDayInterval - elapsed - Delay;
}

std::optional<AvatarData> LocalNotificationManager::NextPlayDaysReward(const GameData& data) {
  SpreadsheetDataManager* tables = SpreadsheetDataManager::Instance();
  if (!tables) return std::nullopt;
  // Looks one day ahead: a dailyLoginCount of 6 searches for a PlayDays row with value 7. The
  // first such row the player does not own is returned.
  const int64_t nextDay = static_cast<int64_t>(data.dailyLoginCount) + 1;
  try {
    for (const auto& row : tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet)) {
      if (row && row->AcquisitionCondition() == AcquisitionCondition::PlayDays && row->value == nextDay &&
          !data.HasAvatar(*row))
        return *row;
    }
  } catch (const std::exception& e) {
    // A catalogue that cannot be read only costs the bonus text; SetNotification then uses the
    // plain recall message.
    Log::Error(std::string("The catalogue cannot be read for the reminder: ") + e.what());
  }
  return std::nullopt;
}

void LocalNotificationManager::SetNotification() {
  // Each of these is needed: notifications enabled, game data loaded for the reward search, and
  // the player's setting switched on.
  if (!isEnable || !GameDataManager::IsLoaded() || !SettingEnabled()) return;
  const std::string title = UiWord(NotificationTitleStringId);
  const int64_t trigger = FirstDayInterval();
  if (const auto row = NextPlayDaysReward(GameDataManager::GameData())) {
    SendLocalNotification(trigger, title, Format(UiWord(NotificationComebackBonusStringId), ContentWord(row->nameId)),
                          NotificationType::ComebackBonus);
  } else {
    SendLocalNotification(trigger, title, UiWord(NotificationRecall1StringId), NotificationType::Recall1);
  }
}

void LocalNotificationManager::SendLocalNotification(int64_t triggerInSeconds, const std::string& title,
                                                     const std::string& message, NotificationType type) {
  // One reminder at a time: both kinds share one id, so a new one replaces the last.
  NotificationPlatform::Current().Schedule(
      Compose(triggerInSeconds, title, message, static_cast<int32_t>(NotificationType::Recall1)));
  // The type matters only for this log line.
  Log::Info("Reminder (" + std::string(type == NotificationType::ComebackBonus ? "ComebackBonus" : "Recall1") +
            ") in " + std::to_string(triggerInSeconds) + " s: " + message);
}

void LocalNotificationManager::OnLeave() {
  if (!GameDataManager::ExistsGameData()) return;
  // Set even if SetNotification then schedules nothing; it records that the game was left, which
  // the return and the quit both test.
  isPause = true;
  SetNotification();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  if (paused) {
    OnLeave();
    return;
  }
  // A resume with no leave before it is ignored, so the session clock keeps running.
  if (!isPause || !GameDataManager::ExistsGameData()) return;
  isPause = false;
  // A new session starts on return, and the next reminder is counted from here.
  beginTime = DateTime::UtcNow();
  CancelAllNotifications();
}

void LocalNotificationManager::OnApplicationQuit() {
  // Quitting from the background: the reminder was set when the game went there.
  if (isPause) return;
  OnLeave();
}

}  // namespace wobu
