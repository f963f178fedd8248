#include "collection/PetDataManager.h"

#include "collection/AvatarDataAssets.h"
#include "core/ListExtensions.h"
#include "data/Const.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

bool PetDataManager::PetOn() { return HuvrenUtils::On(StaticOnlineParams::Pet); }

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
