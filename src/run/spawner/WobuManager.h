#pragma once
// The block spawner and the tower of a run.
//
// Seams. WobuManager reads four things that belong to other parts of the run; whoever builds the
// run's scene connects them (each works alone with the default given):
//   scoreSource        -> int     the run's current score (ScoreManager.Score). Default: 0.
//   canDrawPet         -> bool    the pet manager has a pet that can be drawn as an egg
//                                 (PetDataManager.Random() would find one). Default: false.
//   rocketSkillActive  -> bool    the pet's rocket skill fired in this run (PetSkillManager.RocketFlg).
//                                 Default: false.
//   defaultWobuSource  -> Wobu*   the block standing on the table (BackgroundManager.DefaultWobu),
//                                 asked each time since a stage change replaces it. Default: none.
// The first-launch flag of the item schedule is the publisher utilities' (HuvrenUtils::FirstLauch).
//
// The templates are fields; Awake fills the empty ones from the template registry by their
// resource paths (WobuTemplates), and wobuGroup defaults to this object's transform. Awake also
// lets obstacles pass through blocks (layers "FailObject" and "Wobu" / "GravityWobu").
//
// Geometry: a block's origin is its bottom centre and level n is spawned at y = wobuSize * n, so
// the table's top belongs at y = 0 (under wobuGroup at the origin).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ActionExtensions.h"
#include "data/tables/SpawnDataParent.h"
#include "data/tables/WobuType.h"
#include "engine/base/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/sequence/Sequence.h"
#include "run/blocks/LandingType.h"

namespace wobu {

class FailObject;
class FlyingObject;
class Transform;
class Wobu;
struct AvatarData;
struct MissionData;
struct MissionSpawnData;
struct SpawnData;
struct SpawnSetData;

class WobuManager : public Behaviour {
 public:
  // Keys of the encrypted store.
  static inline const std::string ItemFrontXKey = "itemFrontX";
  static inline const std::string DoNotGetHightScoreNumberKey = "doNotGetHightScoreNumber";

  // Tunables (the scene may override them).
  float speed_multiple = 1.0f;
  float spawnDistance = 10.0f;
  // A gravity block comes in this much higher per block stacked so far: a stacked block rests
  // on a thin skin of the one below, so the physical tower stands a little taller than its
  // levels. Our physics' tower rises about 0.007 a level, so a new block drops by a steady
  // fifth of a level however tall the tower (see GravityLift).
  float gravityLiftPerLevel = 0.007f;
  float wobuSize = 2.0f;
  float wobuJustSize = 0.08f;
  float wobuCenterSize = 1.0f;

  Template adRewardWobuTemplate;
  Template rocketWobuTemplate;
  Template shieldWobuTemplate;
  Template petEggWobuTemplate;
  Template failObjectTemplate;
  Template appearGhostTemplate;
  Template disappearGhostTemplate;
  Template overAppearGhostTemplate;
  Template overDisappearGhostTemplate;

  // Seams (see the top of this file).
  std::function<int()> scoreSource;
  std::function<bool()> canDrawPet;
  std::function<bool()> rocketSkillActive;
  std::function<Wobu*()> defaultWobuSource;

  Ref<Transform> wobuGroup;
  std::vector<Template> wobuTemplateList;

  int spawnCounter = 0;
  int stackCounter = 0;
  std::deque<Ref<FailObject>> failObjectsQueue;
  std::deque<Ref<Wobu>> wobuQueue;
  std::vector<Ref<Wobu>> landedWobuList;
  SequenceHandle spawnSequence;
  // The pending delayed restart of the spawn routine (after a continue or a shield).
  SequenceHandle beginSpawnSequence;

  std::vector<std::shared_ptr<SpawnSetData>> spawnSetDataList;
  std::vector<std::shared_ptr<SpawnData>> spawnDataList;
  std::vector<std::shared_ptr<const SpawnDataParent>> chooseableSpawnDataList;
  std::shared_ptr<const SpawnDataParent> spawnData;
  int spawnDataIndex = 0;
  // Chooses the spawn sets; seeded from the engine's source when the manager wakes.
  Random random;

  wobu::WobuType waitingWobuType = wobu::WobuType::Default;
  int waitingWobuSpawnCount = -1;
  int skillRocketLandNum = 0;

  // Item schedule inside a run.
  bool last_item_over = true;
  int next_item_WobuCount = 0;
  bool isShowShieldFlg = false;
  bool boolShowItemFlg = false;
  bool boolEveryMShowItemFlg = false;
  bool isPlayingRocket = false;
  bool min_Land_show = false;
  int min_Land_show_flg = 0;
  bool firstItemFlg = false;
  // The record's high score when this run began (a run that beats it does not count for items).
  int startHighScore = 0;

  // Process-wide.
  static inline float heightPositionY = 0.0f;
  static inline float getPetRandom = 0.79999995f;
  static inline std::vector<int> landList;
  static inline bool firstInitFlg = true;

  bool BoolShowItemFlg() const { return boolShowItemFlg; }
  int LandedWobuCount() const { return static_cast<int>(landedWobuList.size()); }
  float TotalWobuSize() const { return wobuSize * static_cast<float>(LandedWobuCount()); }
  float WobuSize() const { return wobuSize; }

  void Awake() override;

  // Run set-up.
  static void InitItem();
  void Initialize();
  void InitializeGravity();
  int InitializeMission(int stage, const MissionData& missionData, const AvatarData& avatarData);
  void BeginSpawn();
  void BeginSpawnMission(float firstInterval);

  // Spawning.
  void ChooseSpawnSetData();
  void SpawnWobu(Action stopCenterCallback = ActionExtensions::EmptyAction());
  // How much higher than its level the next gravity block comes in and stops: the lift per
  // stacked block, or more where the tower really stands taller, so that a new block never
  // slides into the top of a straight tower.
  float GravityLift() const;
  Template WobuTypeToTemplate(wobu::WobuType kind) const;
  wobu::WobuType GetSpawnWobuType();
  wobu::WobuType GetTypeByRadom();

  // Landing.
  bool CheckJust();
  wobu::WobuType GetWobuType();
  std::pair<LandingType, float> LandingWobu();
  LandingType LandingSameWobu();
  LandingType GetLandingType(const Wobu& wobu) const;
  void LandingGround();
  void Bonus();

  // Special sequences.
  void HitWobu();
  void Continue();
  void MissionContinue();
  void ResetWobuQueue(bool reset_spawnDataIndex);
  void RocketContinue(float rocketTime, Action addScoreAction);
  void UseShield();
  void HomingWobu();

  // Item schedule across runs.
  void SetNextItem();
  void SuccessTriggerItem();
  static void AddIemFrontX();
  void GameOverCheckItem();
  void ResetItem();

  // Pet skills.
  void ResetPetSkill();
  void SetPetRandom(float add);
  void SetRocketLandNum(int num) { skillRocketLandNum = num; }

  // The table's block plays "ChangeAvatar".
  void ChangeAvatar();

 private:
  Sequence SpawnRoutine();
  Sequence MissionSpawnRoutine(float firstInterval);
  Sequence BonusRoutine();
  // Stops the spawn routine and a pending delayed restart.
  void StopSpawn();
  void BeginSpawnAfter(float seconds);
  void LoadSheets();
  void LoadStageTemplates(int backgroundId);
  void SetItemAttributes();
  void ChooseWaitingWobu();
  void AppendLandCount();
  // Joins the tower; the block two levels below the new top loses its collider.
  void AddLandedWobu(Wobu* wobu);
  // Drops queue heads whose blocks are gone.
  Wobu* QueueHead();
  Wobu* DefaultWobu() const;
  int CurrentScore() const;
  void SetupLayerCollisions();
  static void SaveStore();
};

}  // namespace wobu
