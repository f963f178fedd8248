/*
 * Keeps each pet's state and hatch moment in the key-value store and decides which egg comes next.
 * The pet table supplies the records, the stored state says how far each has come, and the
 * catalogue turns a record into a row. SetPetState starts, queues and hatches eggs together with
 * the egg list in the game record, whose front is the next to incubate. The static reads and
 * writes of stored state do not look at the remote switch.
 */
#include "collection/PetDataManager.h"

#include "collection/AvatarDataAssets.h"
#include "core/ListExtensions.h"
#include "data/Const.h"
#include "data/GameData.h"
#include "data/GameDataManager.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

bool PetDataManager::PetOn() { return HuvrenUtils::On(StaticOnlineParams::Pet); }

// A missing manager or an unreadable table is logged and gives an empty list, so callers simply
// find no pet and need no error handling of their own.
std::vector<std::shared_ptr<PetData>> PetDataManager::PetDataList() const {
  if (!SpreadsheetDataManager::ExistsInstance()) {
    Log::Error("SpreadsheetDataManager is nothing.");
    return {};
  }
  try {
    return SpreadsheetDataManager::Instance()->GetBaseDataList<PetData>(Const::PetDataSheet);
  } catch (const std::exception& e) {
    Log::Error(std::string("The pet table cannot be read: ") + e.what());
    return {};
  }
}

std::shared_ptr<PetData> PetDataManager::GetPetData(const AvatarData& avatarData) const {
  if (!PetOn() || avatarData.AcquisitionCondition() != AcquisitionCondition::PetEgg) return nullptr;
  for (auto& data : PetDataList())
    if (data && data->avatarId == avatarData.id) return data;
  return nullptr;
}

std::shared_ptr<PetData> PetDataManager::GetPetData(int avatarId) const {
  if (!PetOn()) return nullptr;
  std::shared_ptr<AvatarData> row = AvatarDataAssets::Find(avatarId);
  return row ? GetPetData(*row) : nullptr;
}

PetState PetDataManager::GetPetState(const PetData& data) {
  // A pet that was never stored reads as 0, which is PetState::None.
  return static_cast<PetState>(HuvrenUtils::GetInt(PetStateKeyPrefix + std::to_string(data.id), 0));
}

void PetDataManager::SetStoredPetState(const PetData& data, PetState state) {
  HuvrenUtils::SetInt(PetStateKeyPrefix + std::to_string(data.id), static_cast<int32_t>(state));
}

std::vector<std::shared_ptr<PetData>> PetDataManager::GetRandomList() const {
  std::vector<std::shared_ptr<PetData>> out;
  for (auto& data : PetDataList()) {
    if (!data || data->id == PetData::DefaultId || data->GetWay() != PetGetWay::Random) continue;
    if (GetPetState(*data) == PetState::None) out.push_back(data);
  }
  return out;
}

namespace {

// Any of the three states beyond None counts, so an egg still waiting in line already ends the
// first-pet case.
bool EverHadPet(const std::vector<std::shared_ptr<PetData>>& all) {
  for (auto& data : all) {
    if (!data) continue;
    const PetState s = PetDataManager::GetPetState(*data);
    if (s == PetState::EggBegin || s == PetState::Egging || s == PetState::Broken) return true;
  }
  return false;
}

}  // namespace

bool PetDataManager::CanDrawRandom() const {
  if (!PetOn()) return false;
  if (!EverHadPet(PetDataList())) return AvatarDataAssets::Find(AvatarData::DogAvatarId) != nullptr;
  for (auto& data : GetRandomList())
    if (data->ratio > 0.0f && AvatarDataAssets::Find(data->avatarId)) return true;
  return false;
}

std::shared_ptr<AvatarData> PetDataManager::Random() const {
  if (!PetOn()) return nullptr;
  // The first pet is fixed, whatever the ratios say; the weighted draw starts once some pet has
  // left state None.
  if (!EverHadPet(PetDataList())) return AvatarDataAssets::Find(AvatarData::DogAvatarId);
  const std::vector<std::shared_ptr<PetData>> list = GetRandomList();
  if (list.empty()) return nullptr;
  const std::shared_ptr<PetData>* chosen = ListExtensions::RandomChooseRatio(list);
  if (!chosen || !*chosen) return nullptr;
  std::shared_ptr<AvatarData> row = AvatarDataAssets::Find((*chosen)->avatarId);
  if (!row) Log::Error("The catalogue has no row " + std::to_string((*chosen)->avatarId) + " for pet record " +
                       std::to_string((*chosen)->id) + ".");
  return row;
}

}  // namespace wobu

namespace wobu {
namespace {

void EggChanged() {
  if (PetDataManager::onEggChanged) PetDataManager::onEggChanged();
}

}  // namespace

std::shared_ptr<PetData> PetDataManager::GetEggingData() const {
  if (!PetOn()) return nullptr;
  for (auto& data : PetDataList())
    if (data && GetPetState(*data) == PetState::Egging) return data;
  return nullptr;
}

std::shared_ptr<AvatarData> PetDataManager::GetEggingAvatarData() const {
  const std::shared_ptr<PetData> data = GetEggingData();
  return data ? AvatarDataAssets::Find(data->avatarId) : nullptr;
}

DateTime PetDataManager::GetLastPetBirthTime(const PetData& data) {
  const std::string text = HuvrenUtils::GetString(HatchTimeKeyPrefix + std::to_string(data.id), "");
  if (!text.empty()) {
    if (auto parsed = DateTime::Parse(text, DateTimeKind::Utc)) return *parsed;
    Log::Warning("The hatch time of pet " + std::to_string(data.id) + " cannot be read; the egg is ready.");
  }
  return DateTime::UtcNow();
}

void PetDataManager::SetLastPetBirthTime(const PetData& data, const DateTime& utc) {
  HuvrenUtils::SetString(HatchTimeKeyPrefix + std::to_string(data.id), utc.ToString(HatchTimeFormat));
}

double PetDataManager::RemainingSeconds(const PetData& data) {
  // Negative once the moment has passed: a hatch time of 10:00:00 read at 10:00:30 gives -30.
  return (GetLastPetBirthTime(data) - DateTime::UtcNow()).TotalSeconds();
}

void PetDataManager::SpeedUp(const PetData& data) {
  // With a step of 600 seconds, for example, an egg due at 10:30:00 becomes due at 10:20:00. The
  // result may lie in the past, which just reads as ready.
  SetLastPetBirthTime(data, GetLastPetBirthTime(data).AddSeconds(-static_cast<double>(Const::PetBirthSubTime)));
  EggChanged();
}

void PetDataManager::SetPetState(const std::shared_ptr<PetData>& data, PetState state) {
  if (!data) {
    Log::Error("SetPetState: there is no pet record.");
    return;
  }
  const PetState current = GetPetState(*data);
  switch (state) {
    case PetState::Egging: {
      // Only when nothing incubates does this egg start its clock. Behind another egg, a pet in
      // state None or EggBegin is put in line, while one that is already Egging or Broken keeps
      // its state.
      const std::shared_ptr<PetData> incubating = GetEggingData();
      if (!incubating) {
        SetStoredPetState(*data, PetState::Egging);
        SetLastPetBirthTime(*data, DateTime::UtcNow().AddSeconds(static_cast<double>(Const::PetBirthTime)));
      } else if (current != PetState::Egging && current != PetState::Broken) {
        // Another egg is incubating: this one waits its turn.
        SetStoredPetState(*data, PetState::EggBegin);
      }
      break;
    }
    case PetState::EggBegin:
      SetStoredPetState(*data, PetState::EggBegin);
      break;
    case PetState::Broken:
      // The outcome depends on the current state: None goes straight to Broken, Egging hatches and
      // makes room for the next egg, and EggBegin or Broken is refused with a log line and no
      // refresh.
      switch (current) {
        case PetState::None:
          // Granted without an egg.
          SetStoredPetState(*data, PetState::Broken);
          break;
        case PetState::EggBegin:
          Log::Error("Pet " + std::to_string(data->id) + " is waiting in line and cannot hatch.");
          return;
        case PetState::Broken:
          Log::Error("Pet " + std::to_string(data->id) + " has hatched already.");
          return;
        case PetState::Egging: {
          // Stored first, or GetEggingData below would still find this pet and the next egg would
          // not start.
          SetStoredPetState(*data, PetState::Broken);
          GameData& record = GameDataManager::GameData();
          // Taken off the list before the front is read. With eggs 12 and 15 listed and 12
          // hatching, the list becomes 15 alone, and 15 starts incubating with a full birth time.
          // The game record is changed here but not saved.
          std::erase(record.eggsAvatarList, data->avatarId);
          if (!GetEggingData() && !record.eggsAvatarList.empty()) {
            const int next = record.eggsAvatarList.front();
            std::shared_ptr<PetData> nextData;
            for (auto& d : PetDataList())
              if (d && d->avatarId == next) nextData = d;
            if (!nextData) {
              Log::Error("No pet record belongs to the egg " + std::to_string(next) + ".");
              // Leaves the inner switch only, so EggChanged still runs: this pet has hatched even
              // though no next egg started.
              break;
            }
            SetStoredPetState(*nextData, PetState::Egging);
            SetLastPetBirthTime(*nextData, DateTime::UtcNow().AddSeconds(static_cast<double>(Const::PetBirthTime)));
          }
          break;
        }
      }
      break;
    case PetState::None:
      // None cannot be set through this method; the stored state stays as it is and no refresh
      // follows.
      return;
  }
  EggChanged();
}

}  // namespace wobu
