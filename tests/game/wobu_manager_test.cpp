// The spawner and the tower: spawn sets, the spawn routine, special blocks, the tower's
// colliders, the bonus cascade and the special sequences.
#include <gtest/gtest.h>

#include <set>

#include "TowerFixture.h"
#include "data/Const.h"
#include "data/tables/AvatarData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionSpawnData.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "run/blocks/FailObject.h"

namespace wobu::tower_test {
namespace {

using SpawnerTest = TowerTest;

// Lists the kinds in queue order. An empty entry is reported as Default and not skipped, so an
// index in the result matches the same place in the queue.
std::vector<WobuType> QueuedKinds(const WobuManager& m) {
  std::vector<WobuType> out;
  for (const auto& w : m.wobuQueue) out.push_back(w ? w->WobuType() : WobuType::Default);
  return out;
}

// A set covers scores from its lower bound up to, but not including, its upper bound, and an upper
// bound of 0 means no limit. So 9 falls in group 1 and 10 in group 2, while the band from 5 to 5
// covers nothing.
TEST_F(SpawnerTest, SpawnSetsAreChosenByScoreBand) {
  manager->spawnSetDataList = {Set(1, 0, 10, 1), Set(2, 10, 0, 2), Set(3, 5, 5, 3)};
  manager->spawnDataList = {Record(1), Record(2), Record(2), Record(3)};
  struct Case {
    int score;
    int group;
  };
  for (Case c : {Case{0, 1}, {9, 1}, {10, 2}, {1000000, 2}}) {
    score = c.score;
    manager->ChooseSpawnSetData();
    ASSERT_NE(manager->spawnData, nullptr) << c.score;
    EXPECT_EQ(manager->spawnDataIndex, 0);
    // The list to choose from holds just the records of the drawn group: one for group 1, two for
    // group 2.
    EXPECT_EQ(manager->chooseableSpawnDataList.size(), c.group == 1 ? 1u : 2u) << c.score;
    for (const auto& row : manager->chooseableSpawnDataList)
      EXPECT_EQ(static_cast<const SpawnData&>(*row).group, c.group) << c.score;
  }

  // A score no set covers leaves nothing to spawn, said once in the log.
  manager->spawnSetDataList = {Set(3, 5, 5, 3)};
  // The capture has to exist before the choice is made, because the error is logged during it.
  LogCapture log;
  manager->ChooseSpawnSetData();
  EXPECT_EQ(manager->spawnData, nullptr);
  manager->BeginSpawn();
  h.Frames(3);
  EXPECT_EQ(manager->spawnCounter, 0);
  EXPECT_GE(log.Count(LogLevel::Error, "No spawn set"), 1);
}

// All three sets cover every score from 0 up, so the weights 1, 3 and 0 alone decide. Of 400 draws
// about 100 and 300 are expected for the first two; asking for more than double leaves room for
// chance.
TEST_F(SpawnerTest, WeightsDecideTheSetAndTheSeedReplaysIt) {
  manager->spawnSetDataList = {Set(1, 0, 0, 1, 1.0f), Set(2, 0, 0, 2, 3.0f), Set(3, 0, 0, 3, 0.0f)};
  manager->spawnDataList = {Record(1), Record(2), Record(3)};
  int counts[4] = {0, 0, 0, 0};
  std::vector<int> first;
  for (int i = 0; i < 400; ++i) {
    manager->ChooseSpawnSetData();
    const int g = static_cast<const SpawnData&>(*manager->spawnData).group;
    ++counts[g];
    first.push_back(g);
  }
  EXPECT_EQ(counts[3], 0) << "a set of weight 0 is never drawn";
  EXPECT_GT(counts[2], 2 * counts[1]);
  // Seeding twice with 99 must give the same 20 groups. This holds as long as the choice draws its
  // numbers from the manager's own generator.
  manager->random.Seed(99);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) {
    manager->ChooseSpawnSetData();
    a.push_back(static_cast<const SpawnData&>(*manager->spawnData).group);
  }
  manager->random.Seed(99);
  for (int i = 0; i < 20; ++i) {
    manager->ChooseSpawnSetData();
    b.push_back(static_cast<const SpawnData&>(*manager->spawnData).group);
  }
  EXPECT_EQ(a, b);
}

TEST_F(SpawnerTest, RealTablesOfferARecordForEveryScoreAndTheStageBlocks) {
  manager->Initialize();
  EXPECT_FALSE(manager->spawnSetDataList.empty());
  EXPECT_FALSE(manager->spawnDataList.empty());
  EXPECT_GE(manager->wobuTemplateList.size(), 3u) << "every stage has at least three block skins";
  // A score in a gap between bands would leave spawnData null and stop the spawning, so the list
  // includes values on both sides of several round scores.
  for (int s : {0, 9, 10, 49, 50, 99, 100, 250, 500, 800, 1200, 1500, 100000}) {
    score = s;
    manager->ChooseSpawnSetData();
    EXPECT_NE(manager->spawnData, nullptr) << s;
  }
  // The special's spawn number lies from 8 to 19.
  EXPECT_GE(manager->waitingWobuSpawnCount, 8);
  EXPECT_LT(manager->waitingWobuSpawnCount, 20);
}

TEST_F(SpawnerTest, TheRoutineSpawnsOnTheLevelsWithTheRecordsPauses) {
  auto fail = Record(1, WobuType::FailObject, SpawnPositionType::Right, 10.0f, 0.4f);
  UseFixtureSheets({Record(1, WobuType::Default, SpawnPositionType::Left, 10.0f, 0.5f), fail});
  // The game time of each spawn.
  std::vector<double> at;
  // Runs until the counter has moved, with a limit so that a stopped routine fails the test
  // instead of hanging it.
  auto next = [&] {
    const int before = manager->spawnCounter;
    EXPECT_TRUE(h.RunUntil([&] { return manager->spawnCounter > before; }, 500));
    at.push_back(Time::timeAsDouble());
  };
  manager->BeginSpawn();
  EXPECT_EQ(manager->spawnCounter, 1) << "the first spawn comes at once";
  at.push_back(Time::timeAsDouble());
  Wobu* first = Newest();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->transform()->position().x, -10.0f);
  EXPECT_FLOAT_EQ(first->m_rightPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(WobuManager::heightPositionY, 0.0f);
  EXPECT_EQ(first->sortingGroup->sortingOrder(), 0);

  next();  // the fail object waits its own record's pause
  EXPECT_NEAR(at[1] - at[0], 0.4, 0.021);
  ASSERT_EQ(manager->failObjectsQueue.size(), 1u);
  EXPECT_EQ(manager->failObjectsQueue[0]->sortingGroup->sortingOrder(), 101) << "fail kinds draw above the blocks";
  // Blocks are 2 units high, so with one block spawned the fail object passes at height 2.
  EXPECT_FLOAT_EQ(manager->failObjectsQueue[0]->transform()->position().y, 2.0f);
  // The group is over: a new set is chosen, and its first record waits 0.5 s.
  EXPECT_EQ(manager->spawnDataIndex, 0);
  // A slower run slows what it spawns and stretches the pauses by 2 - 0.7.
  manager->speed_multiple = 0.7f;
  next();
  EXPECT_NEAR(at[2] - at[1], 0.5, 0.021);
  // The fail object did not raise the stack counter, so this is the second block and it lies at 2.
  EXPECT_EQ(manager->stackCounter, 2);
  EXPECT_FLOAT_EQ(Newest()->m_rightPosition.y, 2.0f);
  EXPECT_FLOAT_EQ(WobuManager::heightPositionY, 2.0f);
  // The record's speed of 10 is multiplied by 0.7. The sign is positive because the block comes
  // from the left.
  EXPECT_NEAR(Newest()->rigidbody->velocity().x, 7.0f, 1e-4f);
  next();
  // The stretched pause is 0.4 x (2 - 0.7) = 0.52 seconds.
  EXPECT_NEAR(at[3] - at[2], 0.4 * 1.3, 0.021);
}

TEST_F(SpawnerTest, WaitingSpecialComesAsItsSpawnNumberUnlessARocketPlays) {
  UseFixtureSheets();
  manager->waitingWobuType = WobuType::Avatar;
  // The number counts spawns from 1, so the fifth spawn is found at index 4 of the queue.
  manager->waitingWobuSpawnCount = 5;
  for (int i = 0; i < 8; ++i) manager->SpawnWobu();
  std::vector<WobuType> kinds = QueuedKinds(*manager);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kinds[i], i == 4 ? WobuType::Avatar : WobuType::Default) << i;

  // During a rocket the special block's turn passes, and it does not come later.
  auto* other = NewManager();
  // A new manager starts its spawn count at zero, which the eight spawns above have already
  // passed.
  manager = other;
  UseFixtureSheets();
  manager->waitingWobuType = WobuType::PetEgg;
  manager->waitingWobuSpawnCount = 3;
  manager->SpawnWobu();
  manager->SpawnWobu();
  manager->isPlayingRocket = true;
  // This is the third spawn, the special's turn. The count moves on during the rocket, so none of
  // the 30 later spawns can match 3 again.
  manager->SpawnWobu();
  manager->isPlayingRocket = false;
  for (int i = 0; i < 30; ++i) manager->SpawnWobu();
  for (WobuType k : QueuedKinds(*manager)) EXPECT_EQ(k, WobuType::Default);
}

// One block lands and two more are spawned, the last being the avatar. Continue discards the two
// queued blocks and lowers the spawn count from 3 to 1, so the spawn numbered 3 comes round a
// second time and is the avatar again.
TEST_F(SpawnerTest, ContinueLowersTheCountsSoTheSpecialCanStillCome) {
  UseFixtureSheets();
  manager->waitingWobuType = WobuType::Avatar;
  manager->waitingWobuSpawnCount = 3;
  SpawnAndLand();
  manager->SpawnWobu();
  manager->SpawnWobu();
  ASSERT_EQ(QueuedKinds(*manager), (std::vector<WobuType>{WobuType::Default, WobuType::Avatar}));
  // The Ref is kept to see the block's end: it tests false once the object is destroyed, which is
  // checked a frame after Continue.
  Ref<Wobu> discarded = Newest();
  manager->HitWobu();
  EXPECT_TRUE(Triggered(manager->wobuQueue[0].Get(), "Hit"));
  EXPECT_EQ(manager->wobuQueue.size(), 2u) << "the queue keeps its blocks after a hit";

  manager->Continue();
  EXPECT_TRUE(manager->wobuQueue.empty());
  EXPECT_EQ(manager->stackCounter, 1);
  EXPECT_EQ(manager->spawnCounter, 1);
  EXPECT_EQ(manager->LandedWobuCount(), 1);
  h.Frame();
  EXPECT_FALSE(discarded);
  // Spawning starts again one second later.
  h.RunSeconds(0.9);
  EXPECT_EQ(manager->spawnCounter, 1);
  h.RunSeconds(0.2);
  EXPECT_EQ(manager->spawnCounter, 2);
  h.RunSeconds(0.5);
  EXPECT_EQ(manager->spawnCounter, 3);
  EXPECT_EQ(QueuedKinds(*manager).back(), WobuType::Avatar);
  EXPECT_FLOAT_EQ(Newest()->m_rightPosition.y, 4.0f) << "the third block of the tower again";
}

// Three spawns and one landing leave two blocks in the queue, and the index goes back by that
// number: 4 - 2 = 2. In the second round 1 - 2 would be negative, so the index stops at 0.
TEST_F(SpawnerTest, MissionContinueSpawnsTheDiscardedRecordsAgain) {
  UseFixtureSheets({Record(1), Record(1), Record(1), Record(1), Record(1)});
  manager->spawnDataIndex = 4;
  manager->SpawnWobu();
  manager->SpawnWobu();
  manager->SpawnWobu();
  manager->LandingWobu();
  manager->MissionContinue();
  EXPECT_EQ(manager->spawnDataIndex, 2);
  EXPECT_EQ(manager->stackCounter, 1);
  manager->spawnDataIndex = 1;
  manager->SpawnWobu();
  manager->SpawnWobu();
  manager->MissionContinue();
  EXPECT_EQ(manager->spawnDataIndex, 0) << "never below the first record";
}

TEST_F(SpawnerTest, OnlyTheTwoTopBlocksKeepTheirColliders) {
  UseFixtureSheets();
  for (int i = 0; i < 50; ++i) SpawnAndLand();
  ASSERT_EQ(manager->LandedWobuCount(), 50);
  EXPECT_FLOAT_EQ(manager->TotalWobuSize(), 100.0f);
  // With 50 landed blocks only indices 48 and 49 stay active. A landing has to switch off the
  // block that is now third from the top.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(manager->landedWobuList[i]->collider->activeSelf(), i >= 48) << i;
}

// The landing offsets from bottom to top are -0.5, 0, -0.08 and -0.05. The last three count as
// centred, so the gleam starts at the top, moves down one block per frame and ends above the
// bottom block.
TEST_F(SpawnerTest, BonusCascadeWalksDownWhileCentredAndReachesTheTable) {
  UseFixtureSheets();
  Wobu* table = MakeTableWobu();
  manager->defaultWobuSource = [table] { return table; };
  // Blocks come from the left: one landed on before the axis stays there.
  SpawnAndLand(-0.5f);
  SpawnAndLand(0.0f);
  SpawnAndLand(-0.08f);
  SpawnAndLand(-0.05f);
  // A copy in landing order: index 0 is the bottom block and index 3 the top one.
  auto tower = manager->landedWobuList;
  manager->Bonus();
  EXPECT_TRUE(Triggered(tower[3], "Bonus"));
  EXPECT_FALSE(Triggered(tower[2], "Bonus")) << "one block per frame";
  h.Frame();
  EXPECT_TRUE(Triggered(tower[2], "Bonus"));
  h.Frame();
  EXPECT_TRUE(Triggered(tower[1], "Bonus"));
  // Five more frames are enough for a walk that failed to stop to reach both the bottom block and
  // the table.
  h.Frames(5);
  EXPECT_FALSE(Triggered(tower[0], "Bonus")) << "the walk stops at the first block off the centre";
  EXPECT_FALSE(Triggered(table, "Bonus"));

  tower[0]->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // A trigger stays set once fired, so the old ones are cleared before the second walk. The top
  // block then gleams at once, the bottom one after three frames and the table after four.
  for (auto& w : tower) w->animator->ResetTrigger("Bonus");
  manager->Bonus();
  h.Frames(3);
  EXPECT_TRUE(Triggered(tower[0], "Bonus"));
  EXPECT_FALSE(Triggered(table, "Bonus"));
  h.Frame();
  EXPECT_TRUE(Triggered(table, "Bonus")) << "the table gleams one frame after the bottom block";

  // A block whose animator is off does not gleam.
  tower[3]->animator->ResetTrigger("Bonus");
  tower[3]->animator->SetEnabled(false);
  tower[3]->Bonus();
  EXPECT_FALSE(tower[3]->animator->GetBool("Bonus"));
}

TEST_F(SpawnerTest, RocketClimbSpawnsItsBlocksIntoTheTowerAndLeavesTheLastQueued) {
  UseFixtureSheets();
  SpawnAndLand();
  int scored = 0;
  manager->RocketContinue(1.0f, [&] { ++scored; });
  // RocketContinue sets this value for each climb, so it must be read after the call.
  const int num = Const::RocketContinueWobuCount;
  EXPECT_GE(num, 10);
  EXPECT_LE(num, 20);
  h.RunSeconds(1.0);
  EXPECT_EQ(manager->spawnCounter, 1 + num);
  // One block had landed and the climb adds all its blocks but the last: 1 + num - 1 = num. The
  // last one stays queued on top of num blocks, at height 2 x num.
  EXPECT_EQ(manager->LandedWobuCount(), num) << "all but the last join the tower";
  EXPECT_EQ(manager->wobuQueue.size(), 1u);
  EXPECT_FLOAT_EQ(Newest()->m_rightPosition.y, 2.0f * num);
  h.RunSeconds(0.5);
  // The block still queued does not score, which leaves num - 1 calls.
  EXPECT_EQ(scored, num - 1) << "each climbed block scores when it reaches the axis";
  for (const auto& w : manager->landedWobuList) EXPECT_EQ(w->transform()->position().x, 0.0f);
  const int n = manager->LandedWobuCount();
  for (int i = 0; i < n; ++i) EXPECT_EQ(manager->landedWobuList[i]->collider->activeSelf(), i >= n - 2) << i;

  // The pet's rocket skill sets the count once.
  manager->skillRocketLandNum = 4;
  // The skill's count is used while the skill is active and is then cleared to 0. In the second
  // climb the count is 4 again but the skill is inactive, so the number is drawn and is at least
  // 10.
  manager->rocketSkillActive = [] { return true; };
  manager->RocketContinue(1.0f, {});
  EXPECT_EQ(Const::RocketContinueWobuCount, 4);
  EXPECT_EQ(manager->skillRocketLandNum, 0);
  manager->skillRocketLandNum = 4;
  manager->rocketSkillActive = [] { return false; };
  manager->RocketContinue(1.0f, {});
  EXPECT_GE(Const::RocketContinueWobuCount, 10) << "without the skill the count is drawn";
}

TEST_F(SpawnerTest, ShieldThrowsTheQueueBackAndAHitCancelsTheRestart) {
  UseFixtureSheets();
  SpawnAndLand();
  manager->SpawnWobu();
  manager->SpawnWobu();
  // UseShield empties the queue, so the blocks are held here to be examined afterwards.
  std::vector<Ref<Wobu>> queued(manager->wobuQueue.begin(), manager->wobuQueue.end());
  h.Frames(3);
  manager->UseShield();
  EXPECT_TRUE(manager->wobuQueue.empty());
  // Two of the three spawned blocks were still queued, so both counters fall from 3 to 1.
  EXPECT_EQ(manager->stackCounter, 1);
  EXPECT_EQ(manager->spawnCounter, 1);
  for (auto& w : queued) {
    EXPECT_TRUE(w->isReflected);
    // A thrown block has its collider off, so it can no longer touch anything on its way out.
    EXPECT_FALSE(w->collider->activeSelf());
  }
  h.RunSeconds(1.1);
  EXPECT_EQ(manager->spawnCounter, 2) << "spawning restarts after a second";

  // A miss inside that second stops the restart for good.
  manager->UseShield();
  h.RunSeconds(0.5);
  // The hit comes half a second into the one-second wait. The shield had put the count back to 1,
  // and two seconds later it is still 1.
  manager->HitWobu();
  h.RunSeconds(2.0);
  EXPECT_EQ(manager->spawnCounter, 1);
}

// The waiting special is Default and due at the first spawn, so it takes the place of the record's
// ghost. The second spawn is the ghost itself, which goes to the fail queue and leaves the stack
// counter alone.
TEST_F(SpawnerTest, HighObjectsPassAboveAndTheirOrderFollowsTheRecord) {
  UseFixtureSheets({Record(1, WobuType::OverAppearFailGhost, SpawnPositionType::Left, 10.0f)});
  manager->waitingWobuType = WobuType::Default;
  manager->waitingWobuSpawnCount = 1;
  manager->stackCounter = 2;
  manager->SpawnWobu();
  // The waiting slot turns the high ghost's spawn into a plain block, drawn as a fail record.
  ASSERT_EQ(manager->wobuQueue.size(), 1u);
  EXPECT_EQ(Newest()->sortingGroup->sortingOrder(), 100);
  // The stack counter was set to 2, and two blocks of height 2 put this one at 4.
  EXPECT_FLOAT_EQ(Newest()->transform()->position().y, 4.0f);
  manager->SpawnWobu();
  ASSERT_EQ(manager->failObjectsQueue.size(), 1u);
  // Three blocks reach height 6, and the high ghost passes 4 units above that.
  EXPECT_FLOAT_EQ(manager->failObjectsQueue[0]->transform()->position().y, 10.0f);
  EXPECT_EQ(manager->stackCounter, 3);
}

// The expected script is read straight from the table rows of the first mission's stage 1, then
// compared with what the manager spawns. InitializeMission returns the number of stackable rows,
// not of all rows, since fail objects never join the tower.
TEST_F(SpawnerTest, MissionScriptIsPlayedInOrderAndCountsItsBlocks) {
  auto missions = tables->GetBaseDataList<MissionData>(Const::MissionDataSheet);
  auto catalogue = tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet);
  ASSERT_FALSE(missions.empty());
  const MissionData& mission = *missions[0];
  const AvatarData* stage = nullptr;
  for (const auto& row : catalogue)
    if (row->id == mission.backgroundId) stage = row.get();
  ASSERT_NE(stage, nullptr);
  std::vector<float> script;  // the side of each row
  int blocks = 0;
  for (const auto& row : tables->GetBaseDataList<MissionSpawnData>(Const::MissionSpawnDataSheet)) {
    if (row->missionId != mission.id || row->stage != 1) continue;
    script.push_back(row->SpawnPositionType() == SpawnPositionType::Left ? -10.0f : 10.0f);
    if (WobuTypeExtensions::IsStackable(row->WobuType())) ++blocks;
  }
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(manager->InitializeMission(1, mission, *stage), blocks);
  EXPECT_FALSE(manager->wobuTemplateList.empty());
  std::vector<float> spawned;
  manager->BeginSpawnMission(0.5f);
  h.RunSeconds(0.45);
  EXPECT_EQ(manager->spawnCounter, 0) << "the first block waits the mission's first interval";
  // The frame limit ends the loop if the sequence never finishes; the size check below then fails.
  for (int i = 0; i < 2000 && manager->spawnSequence.IsRunning(); ++i) {
    const int before = manager->spawnCounter;
    h.Frame();
    if (manager->spawnCounter > before) {
      // Spawns come after the frame's physics step: the newest block is still where it started.
      spawned.push_back(Newest()->transform()->position().x);
    }
  }
  ASSERT_EQ(spawned.size(), script.size());
  for (size_t i = 0; i < script.size(); ++i) EXPECT_NEAR(spawned[i], script[i], 1e-3f) << i;
  // The index ends one past the last row. A mission plays its script once and does not choose a
  // new set as the normal routine does.
  EXPECT_EQ(manager->spawnDataIndex, static_cast<int>(script.size()));
}

TEST_F(SpawnerTest, TableBlockChangesAvatarAndLandsAsCenter) {
  Wobu* table = MakeTableWobu();
  manager->ChangeAvatar();  // no table yet: nothing happens
  // The manager gets the table block through this function. Until it is set, ChangeAvatar has no
  // block to act on.
  manager->defaultWobuSource = [table] { return table; };
  manager->ChangeAvatar();
  EXPECT_TRUE(Triggered(table, "ChangeAvatar"));
  manager->LandingGround();
  EXPECT_EQ(table->animator->GetInteger("LandingType"), static_cast<int>(LandingType::Center));
  // Landing again on the top block classifies it anew.
  UseFixtureSheets();
  SpawnAndLand(-0.5f);
  // The block that landed is judged again, but it is not added a second time, so the tower still
  // counts 1.
  EXPECT_EQ(manager->LandingSameWobu(), LandingType::Center);
  EXPECT_EQ(manager->LandedWobuCount(), 1);
}

}  // namespace
}  // namespace wobu::tower_test
