#pragma once
#include <memory>

#include "core/ActionExtensions.h"
#include "core/PersistentSingleton.h"
#include "data/tables/PetData.h"

namespace wobu {

class Girl;
class WobuManager;
struct AvatarData;

// Rolls the worn pet's skill at the start of each run and applies it: an end-of-run bonus
// (score or coins), a better egg chance, or a rocket straight away.
class PetSkillManager : public PersistentSingleton<PetSkillManager> {
 public:
  std::shared_ptr<PetData> petData;
  Action oncePetEffect = ActionExtensions::EmptyAction();
  bool skillFlg = false;
  bool rocketFlg = false;

  bool SkillFlg() const { return skillFlg; }
  bool RocketFlg() const { return rocketFlg; }

  void Initialize(WobuManager* wobuManager, Action oncePetEffect);
  void InitializeRocket(Action rocketBegin, WobuManager* wobuManager);
  void BeginRocketEffect(Girl* girl);
  void EndRocketEffect(Girl* girl);
  void ShowOncePetEffect(PetSkillType type);
  // The AddScore pet's bonus for a run's score: max(1, ceil(skillValue % of it)); -1 otherwise.
  int GetAddScoreSkillValue(int score) const;
  std::shared_ptr<PetData> GetPetData() const;
  std::shared_ptr<AvatarData> GetPetAvatarData() const;
  int GetPetAvatarId() const;

  // Tests and a fresh engine: forget the cached pet and the flags.
  void ResetForTests();
};

}  // namespace wobu
