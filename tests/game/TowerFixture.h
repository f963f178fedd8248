/*
 * Sets up the world that block spawner tests run in, and gives them short ways to spawn and land
 * blocks. Record and Set each make one sheet row, joined by their group number. The fixture clears
 * the process-wide state, registers the block templates, then creates the tables object and a
 * WobuManager that reads its score from the fixture. A test that wants known rows calls
 * UseFixtureSheets before it spawns, since that replaces the manager's lists and chooses a set
 * from them.
 */
#pragma once
// A run's spawner in a headless engine: real tables, the block templates, a fresh data folder,
// one physics step per frame, a fixed seed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/SpawnData.h"
#include "data/tables/SpawnSetData.h"
#include "engine/animation/Animator.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "framework/settings/WobuSettings.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuTemplates.h"
#include "run/spawner/WobuManager.h"
#include "services/remote/RemoteSettings.h"
#include "support/ScopedDataDir.h"

namespace wobu::tower_test {

inline HarnessOptions OneStepPerFrame(uint64_t seed = 7) {
  HarnessOptions o;
  // Widened from float, so the value is about 0.0199999996 and not the double 0.02; it compares
  // equal to a step kept as the float 0.02f.
  o.delta = static_cast<double>(0.02f);
  o.seed = seed;
  return o;
}

// Minimum and maximum are the same number, so a draw between them can't vary: by default the speed
// is 10 and the interval 0.5.
inline std::shared_ptr<SpawnData> Record(int group, WobuType kind = WobuType::Default,
                                         SpawnPositionType side = SpawnPositionType::Left, float speed = 10.0f,
                                         float interval = 0.5f) {
  auto r = std::make_shared<SpawnData>();
  r->group = group;
  r->wobuType = static_cast<int32_t>(kind);
  r->spawnPositionType = static_cast<int32_t>(side);
  r->speedMin = r->speedMax = speed;
  r->intervalMin = r->intervalMax = interval;
  return r;
}

// The group must match that of the Record rows the set should use; Set(1, 0, 0, 1) goes with
// Record(1).
inline std::shared_ptr<SpawnSetData> Set(int id, int min, int max, int group, float ratio = 1.0f) {
  auto s = std::make_shared<SpawnSetData>();
  s->id = id;
  s->selectableScoreMin = min;
  s->selectableScoreMax = max;
  s->group = group;
  s->ratio = ratio;
  return s;
}

class TowerTest : public ::testing::Test {
 protected:
  explicit TowerTest(uint64_t seed = 7) : h(OneStepPerFrame(seed)) {}

  void SetUp() override {
    RemoteSettings::Instance().Clear();
    GameDataManager::Reset();
    LocalCacheManager::Clear();
    // These statics outlive a manager, so they are put back before the new one is created, or a
    // test would start with the values the last one left.
    WobuManager::heightPositionY = 0.0f;
    WobuManager::getPetRandom = 0.79999995f;
    WobuManager::landList.clear();
    WobuManager::firstInitFlg = true;
    WobuSettings::Instance()->gameModel = GameModel::Default;
    WobuTemplates::codeControllersOnly = true;
    RegisterWobuTemplates(h.engine().templates());
    tables = GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
    manager = NewManager();
  }

  // Runs while the harness is still alive, as members are destroyed later. The manager's height,
  // pet roll and first-init flag are left for the next SetUp.
  void TearDown() override {
    WobuTemplates::codeControllersOnly = false;
    WobuSettings::Instance()->gameModel = GameModel::Default;
    WobuManager::landList.clear();
    RemoteSettings::Instance().Clear();
    GameDataManager::Reset();
    LocalCacheManager::Clear();
  }

  WobuManager* NewManager() {
    auto* m = GameObject::Create("WobuManager")->AddComponent<WobuManager>();
    // Captures the fixture and reads the field at each call, so a test changes the score by
    // assigning to it, even after the manager exists.
    m->scoreSource = [this] { return score; };
    return m;
  }

  // Spawn sets of our own: one group of plain blocks from the left.
  void UseFixtureSheets(std::vector<std::shared_ptr<SpawnData>> rows = {Record(1)}) {
    manager->spawnSetDataList = {Set(1, 0, 0, 1)};
    manager->spawnDataList = std::move(rows);
    manager->wobuTemplateList = WobuTemplates::GetWobuTemplates("stage_sunny_hill", h.engine().templates());
    // Comes last because the choice depends on the lists assigned above.
    manager->ChooseSpawnSetData();
  }

  Wobu* Newest() { return manager->wobuQueue.empty() ? nullptr : manager->wobuQueue.back().Get(); }

  // Spawns a block, puts it at `x` on its level and lands on it.
  Wobu* SpawnAndLand(float x = 0.0f) {
    manager->SpawnWobu();
    Wobu* w = Newest();
    // Null means the queue is empty; if blocks were already queued, the last of them is returned
    // even when the spawn added none.
    if (!w) return nullptr;
    Vector3 p = w->transform()->localPosition();
    p.x = x;
    w->transform()->SetLocalPosition(p);
    // Only x was changed, so the block keeps the height it was spawned at. The landing is called
    // directly, with no frames run in between.
    manager->LandingWobu();
    return w;
  }

  // A block standing on the table, as the stage presents it.
  Wobu* MakeTableWobu() {
    // Instantiated straight from the template, so this helper neither queues the block with the
    // manager nor counts it as landed.
    Template t = h.engine().templates().Find(WobuTemplates::StagePath("stage_sunny_hill", 1));
    GameObject* go = t.Instantiate(Vector3{0.0f, -2.0f, 0.0f}, Quaternion::identity());
    return go->GetComponent<Wobu>();
  }

  // A missing block or animator gives false, so an expectation of false also passes when there is
  // no block.
  static bool Triggered(Wobu* w, const char* trigger) { return w && w->animator && w->animator->GetBool(trigger); }

  // Declared before the harness, so the folder exists before the engine starts and is removed only
  // after the engine is gone.
  test::ScopedDataDir data;
  Harness h;
  SpreadsheetDataManager* tables = nullptr;
  WobuManager* manager = nullptr;
  int score = 0;
};

}  // namespace wobu::tower_test
