/*
 * Keeps the player's progress in working lists, answers questions about them, and converts between
 * them and the optional arrays that are stored. On a load, OnDeserialized rebuilds the lists from
 * the arrays and then fills in required entries. The queries and adders use the lists alone, so a
 * change reaches the stored form only once PreSerialize has copied the lists back. Mission clears
 * and failure counts share one integer key per stage.
 */
#include "data/GameData.h"
#include "core/Saturating.h"

#include <algorithm>

#include "data/Const.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "data/tables/AvatarData.h"
#include "engine/time/DateTime.h"

namespace wobu {
namespace {

int64_t NowBinary() { return DateTime::UtcNow().ToBinary(); }

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// An absent array and an empty one both give an empty list, so the difference is lost after a load
// and PreSerialize later stores a present, empty array.
template <class T>
std::vector<T> ListFrom(const std::optional<std::vector<T>>& array) {
  return array ? *array : std::vector<T>{};
}

}  // namespace

// The ad slots are created up front, with 0 for never shown. The id lists stay empty here;
// OnDeserialized puts the default ids in.
GameData::GameData()
    : beginPlayTime(NowBinary()),
      lastPlayedVersion(Const::DefaultAppVersion),
      lastPlayTime(NowBinary()),
      avatarId(Const::DefaultAvatarId),
      backgroundId(Const::DefaultBackgroundId),
      dailyLoginCount(1),
      lastAdRewardTimeList(static_cast<size_t>(AdRewardType::Count), 0),
      petId(Const::DefaultPetId) {}

// Relies on the in-class initializers alone, so a field missing from a stored text stays zero or
// absent instead of taking a first-start default such as the current time.
GameData::GameData(ZeroTag) {}

float GameData::GetAdRewardRemainingTime(AdRewardType type) const {
  float interval = 0;
  switch (type) {
    case AdRewardType::GachaCoin: interval = Const::AdRewardIntervalGachaCoin; break;
    case AdRewardType::Avatar: interval = Const::AdRewardIntervalAvatar; break;
    default: return -1;
  }
  const auto index = static_cast<size_t>(type);
  // A slot that is missing counts as never shown.
  const int64_t last = index < lastAdRewardTimeList.size() ? lastAdRewardTimeList[index] : 0;
  // A slot of 0 decodes to the year 1, which makes the elapsed time huge and the reward long due.
  // With an interval of 300 and 100 seconds elapsed, the result is 200; a clock set back makes it
  // exceed the interval.
  const double elapsed = (DateTime::UtcNow() - DateTime::FromBinary(last)).TotalSeconds();
  return static_cast<float>(interval - elapsed);
}

void GameData::ShowedAdReward(AdRewardType type) {
  const auto index = static_cast<size_t>(type);
  // Must come before the resize: a negative type cast to size_t would otherwise ask for an
  // enormous list.
  if (type != AdRewardType::GachaCoin && type != AdRewardType::Avatar) return;
  if (lastAdRewardTimeList.size() <= index) lastAdRewardTimeList.resize(index + 1, 0);
  lastAdRewardTimeList[index] = NowBinary();
}

void GameData::MissionClear(int32_t id, int32_t stage) {
  // Id 2 with stage 15 gives key 2015. Keys stay distinct only while stages lie within 0 to 999,
  // since id 1 with stage 1000 equals id 2 with stage 0.
  const int32_t key = MissionToKey(id, stage);
  if (!Contains(missionClearedList, key)) missionClearedList.push_back(key);
}

bool GameData::CheckMissionCleared(int32_t id, int32_t stage) const {
  return Contains(missionClearedList, MissionToKey(id, stage));
}

int32_t GameData::GetMissionFailedCount(int32_t id, int32_t stage) const {
  auto it = missionFailedCountDictionary.find(MissionToKey(id, stage));
  // Looked up with find, so asking about a stage does not insert a zero entry that would then be
  // stored.
  return it == missionFailedCountDictionary.end() ? 0 : it->second;
}

int32_t GameData::AddMissionFailedCount(int32_t id, int32_t stage) {
  // The subscript inserts 0 for a stage with no failures yet, so the first one has an entry to
  // raise.
  return Saturating::Raise(missionFailedCountDictionary[MissionToKey(id, stage)]);
}

bool GameData::IsTodayFirstLogin() const {
  const int64_t today = DateTime::UtcNow().ToLocalTime().Date().Ticks();
  // Stored times are universal; a never-set 0 (the year 1) may land before the year 1 in a
  // zone behind UTC, which still compares as long ago.
  const int64_t last = DateTime::FromBinary(lastPlayTime).ToLocalTime().Date().Ticks();
  // Whole local days are compared, not hours: 23:59 followed by 00:01 is a new day, while a clock
  // set back to an earlier date is not.
  return today > last;
}

void GameData::AddAvatar(const AvatarData& row) {
  // Leaving early also keeps an id that is already owned from getting its new badge again.
  if (HasAvatar(row.id)) return;
  avatarIdList.push_back(row.id);
  newAvatarIdList.push_back(row.id);
}

bool GameData::HasAvatar(const AvatarData& row) const { return HasAvatar(row.id); }
bool GameData::HasAvatar(int32_t id) const { return Contains(avatarIdList, id); }

void GameData::AddShowAvatar(const AvatarData& row) {
  if (!HasShowAvatar(row.id)) avatarIdListShowed.push_back(row.id);
}

bool GameData::HasShowAvatar(const AvatarData& row) const { return HasShowAvatar(row.id); }
bool GameData::HasShowAvatar(int32_t id) const { return Contains(avatarIdListShowed, id); }

void GameData::AddEggsAvatar(const AvatarData& row) {
  if (row.Category() != AvatarCategory::Pet || HasEggsAvatar(row.id)) return;
  eggsAvatarList.push_back(row.id);
  newEggsAvatarIdList.push_back(row.id);
}

bool GameData::HasEggsAvatar(const AvatarData& row) const { return HasEggsAvatar(row.id); }
bool GameData::HasEggsAvatar(int32_t id) const { return Contains(eggsAvatarList, id); }

bool GameData::HasNewDressId() const {
  return std::any_of(newAvatarIdList.begin(), newAvatarIdList.end(),
                     [](int32_t id) { return id < AvatarData::backgroundIdMin; });
}

bool GameData::HasNewBackGroundId() const {
  return std::any_of(newAvatarIdList.begin(), newAvatarIdList.end(), [](int32_t id) {
    return id > AvatarData::backgroundIdMin && id < AvatarData::petIdMin;
  });
}

bool GameData::HasNewPetId() const {
  return std::any_of(newAvatarIdList.begin(), newAvatarIdList.end(),
                     [](int32_t id) { return id > AvatarData::petIdMin; });
}

// The default pet is left out of the owned check because OnDeserialized gives it to each loaded
// record, which would make the answer true for everyone.
bool GameData::HasShowedPet() const {
  const bool shown = std::any_of(avatarIdListShowed.begin(), avatarIdListShowed.end(),
                                 [](int32_t id) { return id > AvatarData::petIdMin; });
  const bool ownsOther = std::any_of(avatarIdList.begin(), avatarIdList.end(), [](int32_t id) {
    return id > AvatarData::petIdMin && id != Const::DefaultPetId;
  });
  return shown || ownsOther || !eggsAvatarList.empty();
}

void GameData::PreSerialize() {
  avatarIdArray = avatarIdList;
  avatarIdArrayShowed = avatarIdListShowed;
  newAvatarIdArray = newAvatarIdList;
  newEggsAvatarIdArray = newEggsAvatarIdList;
  eggsAvatarArray = eggsAvatarList;
  lastAdRewardTimeArray = lastAdRewardTimeList;
  missionClearedArray = missionClearedList;
  std::vector<KeyValueOfintint> pairs;
  pairs.reserve(missionFailedCountDictionary.size());
  // The map iterates in key order, so the pairs are stored ascending by key.
  for (const auto& [key, value] : missionFailedCountDictionary) pairs.emplace_back(key, value);
  missionFailedCountArray = std::move(pairs);
}

void GameData::RebuildWorkingLists() {
  avatarIdList = ListFrom(avatarIdArray);
  avatarIdListShowed = ListFrom(avatarIdArrayShowed);
  newAvatarIdList = ListFrom(newAvatarIdArray);
  newEggsAvatarIdList = ListFrom(newEggsAvatarIdArray);
  eggsAvatarList = ListFrom(eggsAvatarArray);
  lastAdRewardTimeList = ListFrom(lastAdRewardTimeArray);
  missionClearedList = ListFrom(missionClearedArray);
  missionFailedCountDictionary.clear();
  if (missionFailedCountArray) {
    // A key stored twice keeps its first count, as adding to a map would refuse the second.
    for (const auto& pair : *missionFailedCountArray) missionFailedCountDictionary.emplace(pair.Key, pair.Value);
  }
}

void GameData::OnDeserialized(const std::vector<std::shared_ptr<AvatarData>>& catalogue) {
  // Has to run first, as it replaces the lists and would discard any id added before it.
  RebuildWorkingLists();
  if (avatarIdList.size() <= 1) {
    avatarIdList.push_back(Const::DefaultAvatarId);
    avatarIdList.push_back(Const::DefaultBackgroundId);
  }
  if (!HasAvatar(Const::DefaultPetId)) avatarIdList.push_back(Const::DefaultPetId);
  for (const auto& row : catalogue) {
    // Null rows are skipped. The id goes straight into the owned list rather than through
    // AddAvatar, so these rows raise no new badge.
    if (row && row->AcquisitionCondition() == AcquisitionCondition::OwnedFromStart && !HasAvatar(row->id))
      avatarIdList.push_back(row->id);
  }
  while (lastAdRewardTimeList.size() < static_cast<size_t>(AdRewardType::Count)) lastAdRewardTimeList.push_back(0);
  if (petId == 0) petId = Const::DefaultPetId;
}

void GameData::OnDeserialized() {
  std::vector<std::shared_ptr<AvatarData>> catalogue;
  if (SpreadsheetDataManager* tables = SpreadsheetDataManager::Instance()) {
    // A failed read leaves the catalogue empty and the load goes on; the rows are added by a later
    // load that can read the table, because the check runs each time.
    try {
      catalogue = tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet);
    } catch (const std::exception& e) {
      Log::Error(std::string("The catalogue cannot be read; rows owned from the start are added later: ") + e.what());
    }
  }
  OnDeserialized(catalogue);
}

}  // namespace wobu
