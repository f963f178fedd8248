/*
 * Feeds a run with flying blocks and obstacles, takes in the blocks that land and keeps the tower
 * they form. An initializer loads the tables and templates, then a spawn routine walks the chosen
 * records and SpawnWobu turns the current one into an object. New blocks wait in wobuQueue until
 * LandingWobu moves the head to landedWobuList. stackCounter counts landed and queued blocks
 * together, so code that discards queued blocks must lower the counters too. A schedule kept in
 * the encrypted store decides across runs when a rocket or shield replaces an ordinary spawn.
 */
#include "run/spawner/WobuManager.h"

#include <algorithm>
#include <exception>

#include "core/BehaviourExtensions.h"
#include "core/ListExtensions.h"
#include "core/Saturating.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/AvatarData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "framework/settings/WobuSettings.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuTemplates.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/analytics/HuvrenLogType.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

using WobuTypeExtensions::IsOverObject;
using WobuTypeExtensions::IsStackable;

RemoteSettings& Remote() { return RemoteSettings::Instance(); }

bool IsGravityMode() { return WobuSettings::Instance()->gameModel == GameModel::Gravity; }

std::string LandListKey(size_t index) { return Const::item_landList + std::to_string(index) + "]"; }

// An unknown name is registered on the spot. SetupLayerCollisions still tests the result for a
// negative number before using it.
int LayerOf(const std::string& name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}

// Returns null when the table manager does not exist yet, so each caller tests the result before
// reading a sheet.
SpreadsheetDataManager* Tables() {
  if (!SpreadsheetDataManager::ExistsInstance()) {
    Log::Error("SpreadsheetDataManager is nothing.");
    return nullptr;
  }
  return SpreadsheetDataManager::Instance();
}

}  // namespace

void WobuManager::Awake() {
  random.Seed(Random::Shared().NextU64());
  if (!wobuGroup) wobuGroup = transform();
  const TemplateRegistry& registry = TemplateRegistry::Current();
  // Only empty fields are filled, so a template set by the scene wins over the registry.
  auto fill = [&](Template& field, WobuType kind) {
    if (!field.valid()) field = registry.Find(WobuTemplates::PathOf(kind));
  };
  fill(adRewardWobuTemplate, WobuType::Avatar);
  fill(rocketWobuTemplate, WobuType::Rocket);
  fill(shieldWobuTemplate, WobuType::Shield);
  fill(petEggWobuTemplate, WobuType::PetEgg);
  fill(failObjectTemplate, WobuType::FailObject);
  fill(appearGhostTemplate, WobuType::AppearGhost);
  fill(disappearGhostTemplate, WobuType::DisappearGhost);
  fill(overAppearGhostTemplate, WobuType::OverAppearFailGhost);
  fill(overDisappearGhostTemplate, WobuType::OverDisappearFailGhost);
  SetupLayerCollisions();
}

void WobuManager::SetupLayerCollisions() {
  // Obstacles cross the play area in front of the blocks; only the girl meets them.
  const int fail = LayerOf(WobuTemplates::FailObjectLayerName);
  const int block = LayerOf(WobuTemplates::BlockLayerName);
  const int gravity = LayerOf(FlyingObject::GravityLayerName);
  if (fail < 0) return;
  Physics2D::IgnoreLayerCollision(fail, fail);
  if (block >= 0) Physics2D::IgnoreLayerCollision(fail, block);
  if (gravity >= 0) Physics2D::IgnoreLayerCollision(fail, gravity);
}

// ---- Run set-up -------------------------------------------------------------------------------

void WobuManager::LoadSheets() {
  SpreadsheetDataManager* tables = Tables();
  if (!tables) return;
  try {
    // If this read throws, the next one is skipped and both lists keep what they held before.
    spawnSetDataList = tables->GetBaseDataList<SpawnSetData>(Const::SpawnSetDataSheet);
    spawnDataList = tables->GetBaseDataList<SpawnData>(Const::SpawnDataSheet);
  } catch (const std::exception& e) {
    Log::Error(std::string("The spawn tables cannot be read: ") + e.what());
  }
}

void WobuManager::LoadStageTemplates(int backgroundId) {
  // Cleared before anything can fail, so a failed load leaves an empty list rather than the
  // previous stage's blocks.
  wobuTemplateList.clear();
  SpreadsheetDataManager* tables = Tables();
  if (!tables) return;
  std::vector<std::shared_ptr<AvatarData>> catalogue;
  try {
    catalogue = tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet);
  } catch (const std::exception& e) {
    Log::Error(std::string("The catalogue cannot be read: ") + e.what());
    return;
  }
  // The pointer returned belongs to a row held by catalogue, so it must not outlive this function.
  auto find = [&](int id) -> const AvatarData* {
    for (const auto& row : catalogue)
      if (row && row->id == id) return row.get();
    return nullptr;
  };
  const AvatarData* row = find(backgroundId);
  if (!row) {
    Log::Warning("No stage " + std::to_string(backgroundId) + " in the catalogue; the first stage's blocks are used.");
    row = find(Const::DefaultBackgroundId);
  }
  if (row) wobuTemplateList = WobuTemplates::GetWobuTemplates(*row);
  if (wobuTemplateList.empty()) Log::Error("The stage " + std::to_string(backgroundId) + " has no block templates.");
}

// Reads landList through SetItemAttributes, so InitItem has to run first for stored heights to
// count. The spawn and stack counters and both queues are left as they are.
void WobuManager::Initialize() {
  LoadSheets();
  GameData& record = GameDataManager::GameData();
  LoadStageTemplates(record.backgroundId);
  next_item_WobuCount = 0;
  last_item_over = true;
  isShowShieldFlg = false;
  SetItemAttributes();
  // Kept apart from the record so that GameOverCheckItem compares with the value from the start,
  // even if the record rises during the run.
  startHighScore = record.highScore;
  ChooseWaitingWobu();
  waitingWobuSpawnCount = Random::Shared().Range(Const::SpawnableItemWobuCountMin, Const::SpawnableItemWobuCountMax);
}

// Decides which special block, if any, takes the place of one spawn in this run. A pet egg is
// tried first, then an avatar, and every early return leaves the plain Default kind.
void WobuManager::ChooseWaitingWobu() {
  waitingWobuType = WobuType::Default;
  GameData& record = GameDataManager::GameData();
  if (!record.CheckAdReward(AdRewardType::Avatar)) return;
  // The cached number must be below the play count. With 5 cached, a record at 5 plays gets
  // nothing and one at 6 can get a special block.
  if (LocalCacheManager::Load<int>(Const::AdRewardAvatarPlayCountCacheTag, 0) >= record.playCount) return;
  // The pet source is asked only after the switch and the roll have passed, and it is tested first
  // because calling an empty std::function throws. A getPetRandom of 0.8 lets about four rolls in
  // five through.
  if (Remote().ReadSwitch(StaticOnlineParams::Pet) && Random::Shared().Value() <= getPetRandom && canDrawPet &&
      canDrawPet()) {
    waitingWobuType = WobuType::PetEgg;
    return;
  }
  SpreadsheetDataManager* tables = Tables();
  if (!tables) return;
  try {
    for (const auto& row : tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet)) {
      // One avatar not yet owned is enough, since only the block kind is remembered here and not
      // which avatar it was.
      if (row && row->AcquisitionCondition() == AcquisitionCondition::AdRewardWobu && !record.HasAvatar(*row)) {
        waitingWobuType = WobuType::Avatar;
        return;
      }
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("The catalogue cannot be read: ") + e.what());
  }
}

void WobuManager::InitializeGravity() {
  LoadSheets();
  LoadStageTemplates(GameDataManager::GameData().backgroundId);
  waitingWobuType = WobuType::Default;
  // Matches the first spawn, where spawnCounter + 1 is 1. That spawn is then a Default block
  // whatever its record says, unless an item is due or a rocket is playing.
  waitingWobuSpawnCount = 1;
}

// Collects the stage's script in sheet order, which becomes the spawn order, and returns how many
// of its records are stackable. Obstacles are in the script but not in that number. A failed read
// is logged and leaves the script short or empty.
int WobuManager::InitializeMission(int stage, const MissionData& missionData, const AvatarData& avatarData) {
  wobuTemplateList = WobuTemplates::GetWobuTemplates(avatarData);
  chooseableSpawnDataList.clear();
  spawnDataIndex = 0;
  spawnData = nullptr;
  if (SpreadsheetDataManager* tables = Tables()) {
    try {
      for (auto& row : tables->GetBaseDataList<MissionSpawnData>(Const::MissionSpawnDataSheet))
        if (row && row->missionId == missionData.id && row->stage == stage) chooseableSpawnDataList.push_back(row);
    } catch (const std::exception& e) {
      Log::Error(std::string("The mission scripts cannot be read: ") + e.what());
    }
  }
  int blocks = 0;
  for (const auto& row : chooseableSpawnDataList)
    if (IsStackable(row->WobuType())) ++blocks;
  return blocks;
}

// The previous routine is stopped first, because two running at once would both advance
// spawnDataIndex.
void WobuManager::BeginSpawn() {
  BehaviourExtensions::SafeStop(this, spawnSequence);
  spawnSequence = StartSequence(SpawnRoutine());
}

void WobuManager::BeginSpawnMission(float firstInterval) {
  BehaviourExtensions::SafeStop(this, spawnSequence);
  spawnSequence = StartSequence(MissionSpawnRoutine(firstInterval));
}

void WobuManager::StopSpawn() {
  BehaviourExtensions::SafeStop(this, spawnSequence);
  BehaviourExtensions::SafeStop(this, beginSpawnSequence);
}

// A second call replaces the pending restart, so the delay counts from the latest call and only
// one restart follows.
void WobuManager::BeginSpawnAfter(float seconds) {
  BehaviourExtensions::SafeStop(this, beginSpawnSequence);
  beginSpawnSequence = BehaviourExtensions::CallWaitForSeconds(this, seconds, [this] { BeginSpawn(); });
}

// ---- Spawning ---------------------------------------------------------------------------------

void WobuManager::ChooseSpawnSetData() {
  const int score = CurrentScore();
  std::vector<std::shared_ptr<SpawnSetData>> selectable;
  // Only sets that accept the current score take part in the weighted choice.
  for (const auto& set : spawnSetDataList)
    if (set && set->IsSelectable(score)) selectable.push_back(set);
  // Reset before the choice, so that a failure below leaves spawnData null, which is what ends
  // SpawnRoutine.
  chooseableSpawnDataList.clear();
  spawnDataIndex = 0;
  spawnData = nullptr;
  const auto* chosen = ListExtensions::RandomChooseRatio(selectable, random);
  if (!chosen) {
    Log::Error("No spawn set can be chosen for the score " + std::to_string(score) + ".");
    return;
  }
  for (const auto& row : spawnDataList)
    if (row && row->group == (*chosen)->group) chooseableSpawnDataList.push_back(row);
  if (chooseableSpawnDataList.empty()) {
    Log::Error("The spawn set " + std::to_string((*chosen)->id) + " has no spawn records (group " +
               std::to_string((*chosen)->group) + ").");
    return;
  }
  spawnData = chooseableSpawnDataList.front();
}

// Spawns at once, then pauses between records. When a set is used up it chooses another by the
// score at that moment, so it goes on until it is stopped or no set can be chosen.
Sequence WobuManager::SpawnRoutine() {
  ChooseSpawnSetData();
  while (spawnData) {
    SpawnWobu();
    ++spawnDataIndex;
    if (spawnDataIndex < static_cast<int>(chooseableSpawnDataList.size())) {
      spawnData = chooseableSpawnDataList[static_cast<size_t>(spawnDataIndex)];
    } else {
      ChooseSpawnSetData();
      if (!spawnData) break;
    }
    // The pause before a spawn is that of the record about to be spawned.
    const float pause = Random::Shared().Range(spawnData->intervalMin, spawnData->intervalMax) * (2.0f - speed_multiple);
    // The factor shortens the pause as speed rises: with speed_multiple at 1 the drawn pause is
    // kept, at 1.5 it is halved and at 2 it is zero.
    co_await WaitSeconds(pause);
  }
}

// Starts at the current spawnDataIndex rather than at zero, so a mission can go on after
// ResetWobuQueue has moved the index back. It ends after the last record.
Sequence WobuManager::MissionSpawnRoutine(float firstInterval) {
  const int count = static_cast<int>(chooseableSpawnDataList.size());
  if (spawnDataIndex < 0 || spawnDataIndex >= count) co_return;
  spawnData = chooseableSpawnDataList[static_cast<size_t>(spawnDataIndex)];
  // Stands in for the first record's own interval, which is not used.
  co_await WaitSeconds(firstInterval);
  for (;;) {
    SpawnWobu();
    ++spawnDataIndex;
    if (spawnDataIndex >= static_cast<int>(chooseableSpawnDataList.size())) co_return;
    spawnData = chooseableSpawnDataList[static_cast<size_t>(spawnDataIndex)];
    // Unlike in SpawnRoutine, speed_multiple does not shorten this pause.
    co_await WaitSeconds(Random::Shared().Range(spawnData->intervalMin, spawnData->intervalMax));
  }
}

void WobuManager::SpawnWobu(Action stopCenterCallback) {
  // Holding a copy of the pointer keeps this record alive and the same to the end of the method,
  // even if spawnData is changed meanwhile.
  const std::shared_ptr<const SpawnDataParent> record = spawnData;
  if (!record) {
    Log::Error("SpawnWobu without a spawn record.");
    return;
  }
  float side;
  switch (record->SpawnPositionType()) {
    case SpawnPositionType::Left: side = -1.0f; break;
    case SpawnPositionType::Right: side = 1.0f; break;
    default: side = Random::Shared().NextInt(2) == 0 ? -1.0f : 1.0f; break;
  }
  const bool gravity = IsGravityMode();
  // The level follows from landed and queued blocks together. With wobuSize 2 and a stackCounter
  // of 3, the block comes in at y = 6.
  const float level = wobuSize * static_cast<float>(stackCounter);
  Vector3 position{side * spawnDistance, level, 0.0f};
  // Call this once per spawn, as it changes the item state. It may override the record's kind, but
  // side and speed still come from the record.
  const WobuType kind = GetSpawnWobuType();
  // Two levels above the level of the next block, so 10 instead of 6 in a tower of three with
  // wobuSize 2.
  if (IsOverObject(kind)) position.y += 2.0f * wobuSize;
  if (gravity) position.y += 0.2f * wobuSize + 0.014f * static_cast<float>(stackCounter);

  const Template source = WobuTypeToTemplate(kind);
  if (!source.valid()) {
    Log::Error("No template for the block kind " + std::to_string(static_cast<int>(kind)) + ".");
    return;
  }
  GameObject* go = source.Instantiate(position, Quaternion::identity(), wobuGroup.Get());
  if (!go) return;
  FlyingObject* flying = go->GetComponent<FlyingObject>();
  if (!flying) {
    Log::Error("The template " + source.name() + " carries no flying object.");
    Destroy(go);
    return;
  }
  // The centre at the plain level, without the two extra levels of an over object. In gravity mode
  // it has the lift per block but not the fifth of a level, so a block starts 0.4 above it when
  // wobuSize is 2.
  Vector3 home{0.0f, level, 0.0f};
  if (gravity) home.y += 0.014f * static_cast<float>(stackCounter);
  heightPositionY = home.y;
  // Records that are not stackable get an order 100 higher: with spawnCounter at 4, a stackable
  // record gets 4 and an obstacle 104.
  const int order = IsStackable(record->WobuType()) ? spawnCounter : spawnCounter + 100;
  flying->Initialize(*record, order, kind, speed_multiple,
                     stopCenterCallback ? std::move(stopCenterCallback) : ActionExtensions::EmptyAction(), home);
  // Only a block raises stackCounter, so an obstacle leaves the next block's level unchanged.
  // spawnCounter counts both, and the early returns above change neither.
  if (auto* block = dynamic_cast<Wobu*>(flying)) {
    wobuQueue.emplace_back(block);
    ++stackCounter;
  } else if (auto* fail = dynamic_cast<FailObject*>(flying)) {
    failObjectsQueue.emplace_back(fail);
  }
  ++spawnCounter;
}

Template WobuManager::WobuTypeToTemplate(WobuType kind) const {
  switch (kind) {
    case WobuType::Avatar: return adRewardWobuTemplate;
    case WobuType::Rocket: return rocketWobuTemplate;
    case WobuType::Shield: return shieldWobuTemplate;
    case WobuType::PetEgg: return petEggWobuTemplate;
    case WobuType::FailObject:
    // Both obstacle kinds share one template, as the extra height of the over kind is added in
    // SpawnWobu.
    case WobuType::OverFailObject: return failObjectTemplate;
    case WobuType::DisappearGhost: return disappearGhostTemplate;
    case WobuType::AppearGhost: return appearGhostTemplate;
    case WobuType::OverDisappearFailGhost: return overDisappearGhostTemplate;
    case WobuType::OverAppearFailGhost: return overAppearGhostTemplate;
    default:
      // Kinds without a template of their own get a random block of the stage. An empty list gives
      // an invalid template, which SpawnWobu logs and skips.
      if (wobuTemplateList.empty()) return {};
      return ListExtensions::RandomChoose(wobuTemplateList);
  }
}

// Picks by priority: a due item, then the waiting special block, then the kind in the current
// record.
WobuType WobuManager::GetSpawnWobuType() {
  // A planned item at level 1 never comes with the very first spawn of the run.
  bool itemRule = true;
  // With next_item_WobuCount at 1, the first call raises the flag counter to 1 and holds the item
  // back. The second raises it to 2, fails the test and lets the item rule apply from then on.
  if (next_item_WobuCount == 1 && !min_Land_show && ++min_Land_show_flg < 2) {
    itemRule = false;
  } else {
    min_Land_show = true;
  }
  // With a planned count of 10 the item comes once 9 blocks have landed, as it would be the tenth.
  // Clearing last_item_over stops the next spawn from being an item too.
  if (itemRule && boolShowItemFlg && last_item_over && LandedWobuCount() + 1 >= next_item_WobuCount) {
    last_item_over = false;
    return GetTypeByRadom();
  }
  // spawnCounter + 1 is the number of this spawn. Discarding queued blocks lowers the counter, so
  // the same number can come up again and repeat the special block.
  if (spawnCounter + 1 == waitingWobuSpawnCount && !isPlayingRocket) return waitingWobuType;
  return spawnData ? spawnData->WobuType() : WobuType::Default;
}

// Gives at most one shield until Initialize clears the flag, and rockets after that. With the
// setting at 30, draws below 30 give a rocket and the others the shield.
WobuType WobuManager::GetTypeByRadom() {
  if (isShowShieldFlg) return WobuType::Rocket;
  if (Random::Shared().NextInt(100) < Remote().ReadInt(StaticOnlineParams::roketRadomPercent)) return WobuType::Rocket;
  isShowShieldFlg = true;
  return WobuType::Shield;
}

// ---- Landing ----------------------------------------------------------------------------------

Wobu* WobuManager::QueueHead() {
  while (!wobuQueue.empty() && !wobuQueue.front()) wobuQueue.pop_front();
  // The block stays in the queue, so CheckJust and GetWobuType can look at it without changing
  // anything. LandingWobu does the removal.
  return wobuQueue.empty() ? nullptr : wobuQueue.front().Get();
}

bool WobuManager::CheckJust() {
  const Wobu* head = QueueHead();
  if (!head) return false;
  const float x = head->transform()->position().x;
  return -wobuJustSize <= x && x <= wobuJustSize;
}

WobuType WobuManager::GetWobuType() {
  const Wobu* head = QueueHead();
  return head ? head->WobuType() : WobuType::Default;
}

// The result names the side opposite to the block's offset. With the default sizes, x = 0.05 is
// Just, -0.5 is Center, -1.5 is Right and 1.5 is Left. Just is tested first because its range lies
// inside the centre, and the limits themselves belong to the inner range.
LandingType WobuManager::GetLandingType(const Wobu& wobu) const {
  const float x = wobu.transform()->position().x;
  if (-wobuJustSize <= x && x <= wobuJustSize) return LandingType::Just;
  if (x < -wobuCenterSize) return LandingType::Right;
  if (x <= wobuCenterSize) return LandingType::Center;
  return LandingType::Left;
}

// Moves the head of the queue onto the tower and returns its grade with its x position. With an
// empty queue it changes nothing and reports a centred landing at 0.
std::pair<LandingType, float> WobuManager::LandingWobu() {
  Wobu* head = QueueHead();
  if (!head) {
    Log::Warning("LandingWobu without a block on its way.");
    return {LandingType::Center, 0.0f};
  }
  wobuQueue.pop_front();
  const LandingType type = GetLandingType(*head);
  head->Landing(type, false);
  AddLandedWobu(head);
  return {type, head->transform()->position().x};
}

void WobuManager::AddLandedWobu(Wobu* wobu) {
  landedWobuList.emplace_back(wobu);
  // Only the two highest blocks can be touched, which keeps physics flat as the tower grows.
  const size_t n = landedWobuList.size();
  // With three blocks the lowest loses its collider. One block per call is enough, since those
  // further down lost theirs in earlier calls.
  if (n >= 3) {
    if (Wobu* below = landedWobuList[n - 3].Get()) below->DisableCollider();
  }
}

// Grades the top block of the tower again and replays its landing, without adding a block or
// touching the queue.
LandingType WobuManager::LandingSameWobu() {
  Wobu* top = landedWobuList.empty() ? nullptr : landedWobuList.back().Get();
  if (!top) return LandingType::Center;
  const LandingType type = GetLandingType(*top);
  top->Landing(type, false);
  return type;
}

Wobu* WobuManager::DefaultWobu() const { return defaultWobuSource ? defaultWobuSource() : nullptr; }

void WobuManager::LandingGround() {
  if (Wobu* table = DefaultWobu()) table->Landing(LandingType::Center, true);
}

// The handle is not kept, so StopSpawn does not end a bonus that is under way.
void WobuManager::Bonus() { StartSequence(BonusRoutine()); }

Sequence WobuManager::BonusRoutine() {
  // The tower as it stands now, walked from the top, one block a frame.
  const std::vector<Ref<Wobu>> tower = landedWobuList;
  // Walking a copy matters because blocks can join landedWobuList between frames, which could
  // invalidate iterators into it.
  for (auto it = tower.rbegin(); it != tower.rend(); ++it) {
    Wobu* block = it->Get();
    if (!block) co_return;
    const float x = block->transform()->position().x;
    // The first block outside the Just range ends the walk, so the table's block joins in only
    // when the whole tower is aligned.
    if (x < -wobuJustSize || x > wobuJustSize) co_return;
    block->Bonus();
    co_await NextFrame();
  }
  if (Wobu* table = DefaultWobu()) table->Bonus();
}

// ---- Special sequences ------------------------------------------------------------------------

void WobuManager::HitWobu() {
  StopSpawn();
  bool first = true;
  for (const Ref<Wobu>& ref : wobuQueue) {
    Wobu* block = ref.Get();
    if (!block) continue;
    // The first live block in the queue takes the hit and those behind it just stop. All stay
    // queued until ResetWobuQueue or UseShield clears them.
    if (first) {
      block->Hit();
      first = false;
    } else {
      block->ImmediateStop();
    }
  }
}

void WobuManager::ResetWobuQueue(bool reset_spawnDataIndex) {
  StopSpawn();
  // Taken before the queue is cleared. Entries whose blocks are already gone count too, since they
  // also raised the counters when spawned.
  const int queued = static_cast<int>(wobuQueue.size());
  if (reset_spawnDataIndex) {
    spawnDataIndex = 0;
  } else if (spawnDataIndex > 0) {
    // The records of the discarded blocks are spawned again.
    spawnDataIndex = std::max(0, spawnDataIndex - queued);
  }
  // Brings the next block back to the level of the first discarded one: 12 counted with 2 still
  // queued gives 10.
  stackCounter = std::max(0, stackCounter - queued);
  spawnCounter = std::max(0, spawnCounter - queued);
  for (const Ref<Wobu>& ref : wobuQueue)
    if (Wobu* block = ref.Get()) Destroy(block->gameObject());
  for (const Ref<FailObject>& ref : failObjectsQueue)
    if (FailObject* fail = ref.Get()) Destroy(fail->gameObject());
  wobuQueue.clear();
  failObjectsQueue.clear();
}

void WobuManager::Continue() {
  // Allows another item after a continue, but only when repeated items are switched on and an item
  // was planned for this run.
  if (boolEveryMShowItemFlg && boolShowItemFlg) last_item_over = true;
  ResetWobuQueue(true);
  BeginSpawnAfter(1.0f);
}

// Rewinds the script without starting it. The caller has to call BeginSpawnMission, which resumes
// at the rewound index.
void WobuManager::MissionContinue() { ResetWobuQueue(false); }

void WobuManager::UseShield() {
  SetNextItem();
  StopSpawn();
  spawnDataIndex = 0;
  const int queued = static_cast<int>(wobuQueue.size());
  stackCounter = std::max(0, stackCounter - queued);
  spawnCounter = std::max(0, spawnCounter - queued);
  // The swap empties the queue before any Reflect runs, so the rebounding blocks can no longer be
  // landed. They are not destroyed here, and obstacles in flight stay as they are.
  std::deque<Ref<Wobu>> rebounding;
  rebounding.swap(wobuQueue);
  for (const Ref<Wobu>& ref : rebounding)
    if (Wobu* block = ref.Get()) block->Reflect();
  BeginSpawnAfter(1.0f);
}

// Builds the tower under the climbing girl: timed spawns go straight onto the tower, except the
// last, which stays queued for a normal landing. StopSpawn does not cancel these timers, as their
// handles are not kept.
void WobuManager::RocketContinue(float rocketTime, Action addScoreAction) {
  // Written as a negation so that NaN is caught as well as zero and negative times, because the
  // time is a divisor below.
  if (!(rocketTime > 0.0f)) {
    Log::Warning("RocketContinue with a climb time of " + std::to_string(rocketTime) + " s; 1 s is used.");
    rocketTime = 1.0f;
  }
  auto record = std::make_shared<SpawnDataParent>();
  record->wobuType = static_cast<int32_t>(WobuType::Default);
  record->spawnPositionType = static_cast<int32_t>(SpawnPositionType::Random);
  // Equal limits fix the speed, and a shorter climb makes the blocks faster: 2.5 s gives 20.
  record->speedMin = record->speedMax = 50.0f / rocketTime;
  spawnData = record;

  Random fresh(Random::Shared().NextU64());
  int num = fresh.Range(10, 21);
  if (skillRocketLandNum != 0 && rocketSkillActive && rocketSkillActive()) {
    num = skillRocketLandNum;
    // The skill's number is used up here, so a later rocket falls back to the random count.
    skillRocketLandNum = 0;
  }
  // At least one spawn is needed, as the last one is the block to land on.
  num = std::max(1, num);
  Const::RocketContinueWobuCount = num;
  if (!addScoreAction) addScoreAction = ActionExtensions::EmptyAction();

  for (int i = 0; i < num; ++i) {
    // Spreads the spawns evenly and leaves a gap at both ends: 4 blocks in 5 s come at 1, 2, 3 and
    // 4 s.
    const float at = static_cast<float>(i + 1) * rocketTime / static_cast<float>(num + 1);
    const bool last = i == num - 1;
    BehaviourExtensions::CallWaitForSeconds(this, at, [this, record, last, addScoreAction] {
      // Set again in each callback because spawnData may have changed since the timers were
      // started.
      spawnData = record;
      if (last) {
        // The block the girl lands on after the climb.
        SpawnWobu();
        return;
      }
      const size_t before = wobuQueue.size();
      SpawnWobu(addScoreAction);
      // SpawnWobu can fail or produce something that is not a block. Without this check, the back
      // of the queue could be an older block and would be moved by mistake.
      if (wobuQueue.size() > before) {
        const Ref<Wobu> climbed = wobuQueue.back();
        wobuQueue.pop_back();
        if (Wobu* block = climbed.Get()) AddLandedWobu(block);
      }
    });
  }
}

void WobuManager::HomingWobu() {
  for (const Ref<Wobu>& ref : landedWobuList)
    if (Wobu* block = ref.Get()) block->Homing();
}

// ---- Item schedule ----------------------------------------------------------------------------

void WobuManager::SaveStore() {
  // A store that cannot be written must not break the run, so the exception ends here as a
  // warning.
  try {
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    Log::Warning(std::string("The item schedule could not be saved now: ") + e.what());
  }
}

void WobuManager::InitItem() {
  if (!firstInitFlg) return;
  // Static and cleared at once, so the stored heights are loaded at most once per process, even if
  // the switch below ends the call.
  firstInitFlg = false;
  if (Remote().ReadSwitch(StaticOnlineParams::PropsOutside)) return;
  // A missing counter reads as -1. Only a first launch starts it at 0, and AddIemFrontX leaves a
  // negative counter alone.
  if (EncryptedKeyValueStore::GetInt(ItemFrontXKey, -1) < 0 && HuvrenUtils::FirstLauch()) {
    EncryptedKeyValueStore::SetInt(ItemFrontXKey, 0);
    SaveStore();
  }
  landList.clear();
  // The heights lie under consecutive numbers from 0, and the first missing key ends the list.
  for (size_t i = 0; EncryptedKeyValueStore::HasKey(LandListKey(i)); ++i)
    landList.push_back(EncryptedKeyValueStore::GetInt(LandListKey(i), 0));
}

void WobuManager::SetItemAttributes() {
  // All three flags are cleared before the switches are read, so an early return means a run
  // without items.
  boolShowItemFlg = false;
  boolEveryMShowItemFlg = false;
  firstItemFlg = false;
  if (Remote().ReadSwitch(StaticOnlineParams::PropsOutside) || !Remote().ReadSwitch(StaticOnlineParams::PropSwitch))
    return;
  // A counter of -1 passes at once, 0 never does, and a positive one passes from the limit on.
  // With a limit of 3, 2 fails and 3 passes.
  const int frontX = EncryptedKeyValueStore::GetInt(ItemFrontXKey, -1);
  const bool frontPasses =
      frontX < 0 || (frontX > 0 && frontX >= Remote().ReadInt(StaticOnlineParams::frontXDontShowItem));
  const int n = Remote().ReadInt(StaticOnlineParams::doNotGetHightScoreN);
  if (frontPasses && EncryptedKeyValueStore::GetInt(DoNotGetHightScoreNumberKey, 0) >= n) {
    // The lowest height reached in the last n qualifying runs.
    const size_t take = static_cast<size_t>(std::clamp(n, 0, static_cast<int>(landList.size())));
    next_item_WobuCount = 0;
    if (take > 0) next_item_WobuCount = *std::min_element(landList.end() - static_cast<long>(take), landList.end());
    HuvrenAnalyticsManager::DesignEvent(HuvrenLogType::HuvrenSdk, "Behavior", "Prop", "trigger");
    boolShowItemFlg = true;
    firstItemFlg = true;
  }
  if (Remote().ReadSwitch(StaticOnlineParams::M_Switch)) boolEveryMShowItemFlg = true;
}

void WobuManager::ResetItem() { SetItemAttributes(); }

void WobuManager::SetNextItem() {
  if (boolEveryMShowItemFlg && boolShowItemFlg) {
    last_item_over = true;
    // With 20 blocks landed and a setting of 15 the next item is planned at 35. In the other
    // branch last_item_over stays false, which rules out further items in this run.
    next_item_WobuCount = LandedWobuCount() + Remote().ReadInt(StaticOnlineParams::add_item_every_M);
  } else {
    last_item_over = false;
    next_item_WobuCount = 0;
  }
}

void WobuManager::SuccessTriggerItem() {
  if (Remote().ReadSwitch(StaticOnlineParams::PropsOutside)) return;
  // The flag is cleared on the first success, so the event is sent once per planned run.
  if (firstItemFlg) {
    firstItemFlg = false;
    HuvrenAnalyticsManager::DesignEvent(HuvrenLogType::HuvrenSdk, "Behavior", "Prop", "success");
  }
  // The count and the heights start over together, so a new item must be earned by new qualifying
  // runs. The keys are deleted while landList still has its size, which the loop needs.
  EncryptedKeyValueStore::SetInt(DoNotGetHightScoreNumberKey, 0);
  for (size_t i = 0; i < landList.size(); ++i) EncryptedKeyValueStore::DeleteKey(LandListKey(i));
  landList.clear();
  SaveStore();
}

void WobuManager::AddIemFrontX() {
  if (Remote().ReadSwitch(StaticOnlineParams::PropsOutside)) return;
  const int frontX = EncryptedKeyValueStore::GetInt(ItemFrontXKey, -1);
  if (frontX >= 0) {
    // The saturating sum stops at the largest int instead of overflowing.
    EncryptedKeyValueStore::SetInt(ItemFrontXKey, Saturating::Add(frontX, 1));
    SaveStore();
  }
}

void WobuManager::GameOverCheckItem() {
  if (Remote().ReadSwitch(StaticOnlineParams::PropsOutside)) return;
  // A flag still set means that an item was planned but never obtained. Such a run counts without
  // the checks below.
  if (!firstItemFlg) {
    // An item planned in this run, a run that beat the high score and the first runs never count.
    if (!Remote().ReadSwitch(StaticOnlineParams::PropSwitch)) return;
    if (GameDataManager::GameData().playCount < 2) return;
    if (CurrentScore() > startHighScore) return;
    if (boolShowItemFlg) return;
  }
  EncryptedKeyValueStore::SetInt(DoNotGetHightScoreNumberKey,
                                 Saturating::Add(EncryptedKeyValueStore::GetInt(DoNotGetHightScoreNumberKey, 0), 1));
  // Runs before the save, so the raised count and the new height are stored together.
  AppendLandCount();
  SaveStore();
}

void WobuManager::AppendLandCount() {
  landList.push_back(LandedWobuCount());
  // The new entry's index is the next free key, which keeps the numbering without gaps for
  // InitItem.
  EncryptedKeyValueStore::SetInt(LandListKey(landList.size() - 1), landList.back());
}

// ---- Pets, avatar, score ----------------------------------------------------------------------

void WobuManager::ResetPetSkill() {
  getPetRandom = static_cast<float>(Remote().ReadInt(StaticOnlineParams::pet_rate)) * 0.01f;
  skillRocketLandNum = 0;
}

void WobuManager::SetPetRandom(float add) {
  // Starts from the setting on each call, so additions do not pile up: a rate of 80 with add 0.1
  // gives 0.9 however often it is called.
  getPetRandom = static_cast<float>(Remote().ReadInt(StaticOnlineParams::pet_rate)) * 0.01f + add;
}

void WobuManager::ChangeAvatar() {
  if (Wobu* table = DefaultWobu()) table->ChangeAvatar();
}

int WobuManager::CurrentScore() const { return scoreSource ? scoreSource() : 0; }

}  // namespace wobu
