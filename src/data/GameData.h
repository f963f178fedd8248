#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/KeyValueOfintint.h"

namespace wobu {

struct AvatarData;

// The timed ad rewards; `Count` is the number of slots of `lastAdRewardTimeList`.
enum class AdRewardType : int32_t { GachaCoin = 1, Avatar = 2, Count = 3 };

// The player's lasting progress. One instance lives in memory (GameDataManager holds it);
// subsystems change it directly and ask the manager to save it.
//
// The stored arrays (`…Array`) are what the text form writes; between a load and the next
// save only the working lists are used, and `PreSerialize` refreshes the arrays from them.
// Dates are the 64-bit serialized form (DateTime::ToBinary of a UTC time; 0 means never).
class GameData {
 public:
  // A new record: the defaults of a first start, dated now.
  GameData();

  // A record with every field at its type's zero value, as the reader starts from.
  struct ZeroTag {};
  explicit GameData(ZeroTag);

  int64_t beginPlayTime = 0;
  std::optional<std::string> lastPlayedVersion;
  int64_t lastPlayTime = 0;
  int32_t point = 0;
  int32_t highScore = 0;
  int32_t playCount = 0;
  int32_t avatarId = 0;
  int32_t backgroundId = 0;
  std::optional<std::vector<int32_t>> avatarIdArray;
  std::vector<int32_t> avatarIdList;
  int32_t gachaCount = 0;
  int32_t dailyLoginCount = 0;
  std::optional<std::vector<int32_t>> newAvatarIdArray;
  std::vector<int32_t> newAvatarIdList;
  int32_t totalScore = 0;
  bool isRandomAvatar = false;
  bool isRandomBackground = false;
  int32_t adCount = 0;
  std::optional<std::vector<int64_t>> lastAdRewardTimeArray;
  std::optional<std::vector<int32_t>> avatarIdArrayShowed;
  std::vector<int32_t> avatarIdListShowed;
  std::vector<int64_t> lastAdRewardTimeList;
  std::optional<std::vector<int32_t>> missionClearedArray;
  std::vector<int32_t> missionClearedList;
  std::optional<std::vector<KeyValueOfintint>> missionFailedCountArray;
  std::map<int32_t, int32_t> missionFailedCountDictionary;
  int32_t gravityHighScore = 0;
  int32_t gravityPlayCount = 0;
  int32_t petId = 0;
  bool isRandomPet = false;
  std::optional<std::vector<int32_t>> eggsAvatarArray;
  std::vector<int32_t> eggsAvatarList;
  std::optional<std::vector<int32_t>> newEggsAvatarIdArray;
  std::vector<int32_t> newEggsAvatarIdList;

  // Ad rewards. Seconds left until the reward of `type` may be offered again (negative once
  // due); -1 for a type without an interval.
  float GetAdRewardRemainingTime(AdRewardType type) const;
  bool CheckAdReward(AdRewardType type) const { return GetAdRewardRemainingTime(type) <= 0; }
  void ShowedAdReward(AdRewardType type);

  // Missions: a stage is the key id * 1000 + stage.
  static int32_t MissionToKey(int32_t id, int32_t stage) { return id * 1000 + stage; }
  void MissionClear(int32_t id, int32_t stage);
  bool CheckMissionCleared(int32_t id, int32_t stage) const;
  int32_t GetMissionFailedCount(int32_t id, int32_t stage) const;
  int32_t AddMissionFailedCount(int32_t id, int32_t stage);

  // The local calendar date of now is later than that of `lastPlayTime`.
  bool IsTodayFirstLogin() const;

  // Ownership. Adding never saves; the caller asks GameDataManager to.
  void AddAvatar(const AvatarData& row);
  bool HasAvatar(const AvatarData& row) const;
  bool HasAvatar(int32_t id) const;
  void AddShowAvatar(const AvatarData& row);
  bool HasShowAvatar(const AvatarData& row) const;
  bool HasShowAvatar(int32_t id) const;
  // Only pet rows, each once.
  void AddEggsAvatar(const AvatarData& row);
  bool HasEggsAvatar(const AvatarData& row) const;
  bool HasEggsAvatar(int32_t id) const;

  // New-item badges, by id range.
  bool HasNewDressId() const;
  bool HasNewBackGroundId() const;
  bool HasNewPetId() const;
  bool HasNewEggs() const { return !newEggsAvatarIdList.empty(); }
  bool HasShowedPet() const;

  // Copies every working list into its stored array.
  void PreSerialize();
  // Rebuilds the working lists from the stored arrays and repairs the invariants. The rows
  // owned from the start come from the catalogue table; this form reads it through
  // SpreadsheetDataManager and, when the catalogue cannot be read, logs it and adds none.
  void OnDeserialized();
  // The same with the catalogue given (tests, tools).
  void OnDeserialized(const std::vector<std::shared_ptr<AvatarData>>& catalogue);

 private:
  void RebuildWorkingLists();
};

}  // namespace wobu
