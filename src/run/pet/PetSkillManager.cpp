/*
 * Decides in Initialize() whether the worn pet's skill applies to this run and keeps the outcome
 * in skillFlg and rocketFlg. Initialize() has to come before InitializeRocket(), which needs its
 * cached petData and a successful roll. The two rocket effect calls in turn act only after
 * InitializeRocket() has set rocketFlg.
 */
#include "run/pet/PetSkillManager.h"

#include <algorithm>
#include <cstdint>

#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"

namespace wobu {

void PetSkillManager::Initialize(WobuManager* wobuManager, Action onceEffect) {
  if (wobuManager) wobuManager->ResetPetSkill();
  // Cleared before the early returns, so a run without a pet or with a failed roll does not
  // inherit the last run's skill.
  skillFlg = false;
  rocketFlg = false;
  if (!PetDataManager::PetOn()) return;
  oncePetEffect = onceEffect ? std::move(onceEffect) : ActionExtensions::EmptyAction();
  const int petId = GameDataManager::GameData().petId;
  // The table is asked again only when the worn pet's id differs from the cached one.
  if (!petData || petData->avatarId != petId) petData = PetDataManager::Instance()->GetPetData(petId);
  if (!petData) return;
  const int roll = Random::Shared().Range(1, 101);
  // A roll equal to skillRatio still succeeds: with a ratio of 30, rolls 1 to 30 pass and 31
  // upwards leave skillFlg false.
  if (roll > petData->skillRatio) return;
  skillFlg = true;
  switch (petData->PetSkillType()) {
    case PetSkillType::AddScore:
    case PetSkillType::AddGold: oncePetEffect(); break;
    case PetSkillType::AddGetPetRatio:
      if (wobuManager) wobuManager->SetPetRandom(0.1f);
      break;
    default: break;
  }
}

void PetSkillManager::InitializeRocket(Action rocketBegin, WobuManager* wobuManager) {
  if (!PetDataManager::PetOn() || !skillFlg || !petData || petData->PetSkillType() != PetSkillType::OnceRoket) return;
  rocketFlg = true;
  if (rocketBegin) rocketBegin();
  if (wobuManager) wobuManager->SetRocketLandNum(petData->skillValue);
}

void PetSkillManager::BeginRocketEffect(Girl* girl) {
  if (girl && PetDataManager::PetOn() && rocketFlg && petData && petData->PetSkillType() == PetSkillType::OnceRoket)
    girl->BeginRoketEffect();
}

void PetSkillManager::EndRocketEffect(Girl* girl) {
  if (girl && PetDataManager::PetOn() && rocketFlg && petData && petData->PetSkillType() == PetSkillType::OnceRoket)
    girl->EndRoketEffect();
}

void PetSkillManager::ShowOncePetEffect(PetSkillType type) {
  if (PetDataManager::PetOn() && petData && petData->PetSkillType() == type && oncePetEffect) oncePetEffect();
}

int PetSkillManager::GetAddScoreSkillValue(int score) const {
  if (!petData || petData->PetSkillType() != PetSkillType::AddScore) {
    Log::Error("The pet has no score skill.");
    return -1;
  }
  // Whole numbers: 0.01 is not exact in floating point, and 10 % of 30 must stay 3.
  const int64_t product = static_cast<int64_t>(petData->skillValue) * std::max(0, score);
  // Adding 99 before the division rounds up. With skillValue 10, a score of 31 gives (310 + 99) /
  // 100 = 4, a score of 30 gives 3, and a score of 0 gives 0, which is raised to 1.
  return std::max(1, static_cast<int>((product + 99) / 100));
}

std::shared_ptr<PetData> PetSkillManager::GetPetData() const { return PetDataManager::PetOn() ? petData : nullptr; }

std::shared_ptr<AvatarData> PetSkillManager::GetPetAvatarData() const {
  if (!PetDataManager::PetOn() || !petData) return nullptr;
  return AvatarDataAssets::Find(petData->avatarId);
}

int PetSkillManager::GetPetAvatarId() const { return petData ? petData->avatarId : -1; }

void PetSkillManager::ResetForTests() {
  petData = nullptr;
  oncePetEffect = ActionExtensions::EmptyAction();
  skillFlg = rocketFlg = false;
}

}  // namespace wobu
