#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/LanguageDataType.h"

namespace wobu {

// Game-wide constants, table names and tags. A few are written at run time (marked).
class Const {
 public:
  // Table names ("Data/" + name is the resource).
  static inline const std::string AvatarDataSheet = "AvatarData";
  static inline const std::string AvatarDataTimesSheet = "AvatarData";
  static inline const std::string SpawnSetDataSheet = "SpawnSetData";
  static inline const std::string SpawnDataSheet = "SpawnData";
  static inline const std::string MissionDataSheet = "MissionData";
  static inline const std::string MissionSpawnDataSheet = "MissionSpawnData";
  static inline const std::string PetDataSheet = "PetData";
  static inline const std::string LangJapanDataSheet = "LangJapanData";
  static inline const std::string LangEnglishDataSheet = "LangEnglishData";
  static inline const std::string LangChineseTraditionaldDataSheet = "LangChineseTraditionaldData";
  static inline const std::string LangChineseSimplifiedDataSheet = "LangChineseSimplifiedData";
  static inline const std::string UILangJapanDataSheet = "UILangJapanData";
  static inline const std::string UILangEnglishDataSheet = "UILangEnglishData";
  static inline const std::string UILangChineseTraditionaldDataSheet = "UILangChineseTraditionaldData";
  static inline const std::string UILangChineseSimplifiedDataSheet = "UILangChineseSimplifiedData";

  static inline const std::string DefaultAppVersion = "0.1.0";
  static constexpr int32_t DayHour = 24;
  static constexpr int32_t DefaultAvatarId = 1;
  static constexpr int32_t DefaultBackgroundId = 1001;
  static constexpr int32_t DefaultPetId = 2001;
  static constexpr int32_t ShowableHighScoreLineMinScore = 10;
  static constexpr float AdRewardIntervalGachaCoin = 1800;
  static constexpr float AdRewardIntervalAvatar = 1200;
  static constexpr int64_t PetBirthTime = 86400;
  static constexpr int64_t PetBirthSubTime = 28800;
  static constexpr int32_t SpawnableItemWobuCountMin = 8;
  static constexpr int32_t SpawnableItemWobuCountMax = 20;
  // Written by the spawner: the blocks of the current rocket climb.
  static inline int32_t RocketContinueWobuCount = 20;
  static inline const std::string item_landList = "item_landList[";
  // Written by remote settings.
  static inline int32_t MissionSkipFailedCountMagnification = 3;
  static inline int32_t MissionUnlockScore = 50;

  // Storage and settings tags.
  static inline const std::string GameDataTag = "GameData";
  static inline const std::string VibrationTag = "Vibration";
  static inline const std::string LanguageDataTypeTag = "LanguageDataType";
  static inline const std::string LocalNotificationTag = "LocalNotification";
  // In-memory cache tags.
  static inline const std::string TransitionFromMainTag = "TransitionFromMain";
  static inline const std::string AdRewardAvatarSkipCacheTag = "AdRewardAvatarSkipCache";
  static inline const std::string AdRewardAvatarPlayCountCacheTag = "AdRewardAvatarPlayCountCache";

  // UI word id of the support mail's subject.
  static constexpr int32_t MailSubjectId = 100001;
  // Font names by LanguageDataType.
  static inline const std::array<std::string, 4> LanguageFontArray = {"natumemozi", "natumemozi", "DFPYuanW7-GB",
                                                                       "DFPGHaoTaiWangBeiW4"};

  // Links of the game's social pages and the support address: settings of the build.
  static const std::string LineURL;
  static const std::string FacebookURL;
  static const std::string TwitterURL;
  static const std::string MailAddress;

  // What the support mail says about the device. The services layer knows the real device;
  // until it sets a provider, the desktop's own facts are used.
  struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    LanguageDataType language = LanguageDataType::English;
  };
  static void SetDeviceFactsProvider(std::function<DeviceFacts()> provider);
  static DeviceFacts GetDeviceFacts();
  // The device language by the game's rule: Japanese, simplified and traditional Chinese
  // have their own tables; anything else, a plain "Chinese" too, is English.
  static LanguageDataType LanguageFromLocale(const std::string& locale);
  // The same for the device language as the platform reports it (--language, else the locale).
  static LanguageDataType DeviceLanguageDataType();

  // The body of the support mail for inquiry id `uuid` (CR LF line ends), with the record's
  // beginPlayTime, lastPlayedVersion and playCount.
  static std::string MailBody(const std::string& uuid);
  // The same from explicit parts (the record's three values), for callers that hold them.
  static std::string MailBody(const std::string& uuid, const DeviceFacts& device, const std::string& appVersion,
                              int64_t beginPlayTime, const std::string& lastPlayedVersion, int32_t playCount);
};

}  // namespace wobu
