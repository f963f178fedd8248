// The camera rig's climbs and screen correction, and the pet's skill in a run.
#include <gtest/gtest.h>

#include <memory>

#include "RunFixture.h"
#include "collection/PetDataManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "run/pet/PetSkillManager.h"

namespace wobu::run_test {
namespace {

TEST(CameraPivot, SizeMagnificationFollowsTheScreenShape) {
  struct Case {
    float width, height;
    float magnification;
  };
  const Case cases[] = {{750, 1334, 1.0f}, {1080, 1920, (16.0f / 9.0f) / (1334.0f / 750.0f)},
                        {1080, 2340, (19.5f / 9.0f) / (1334.0f / 750.0f)}, {0, 0, 1.0f}};
  for (const Case& c : cases) EXPECT_NEAR(CameraPivot::SizeMagnificationFor(c.width, c.height), c.magnification, 1e-5f);
  // 9:16 is a little wider than the reference: the background correction applies.
  EXPECT_LT(CameraPivot::SizeMagnificationFor(1080, 1920), 1.0f);
}

TEST(CameraPivot, ClimbsAddUpAndTheBackgroundSinksNoFurtherThanItsFloor) {
  RunFixture f;
  CameraPivot& pivot = *f.gm->cameraPivot;
  const float start = pivot.transform()->position().y;
  const float background = pivot.backgroundTransform->localPosition().y;
  // Twenty climbs, each finished before the next.
  for (int i = 0; i < 20; ++i) {
    pivot.Climb(2.0f);
    f.h.RunSeconds(pivot.CameraMoveTime() + 0.05);
  }
  EXPECT_NEAR(pivot.transform()->position().y, start + 40.0f, 1e-3f);
  EXPECT_NEAR(pivot.backgroundTransform->localPosition().y, background - 20 * 0.01f * 2.0f, 1e-4f);
  // Quick climbs aim at the last target plus the step, so none is lost.
  pivot.Climb(2.0f);
  f.h.Frame();
  pivot.Climb(2.0f);
  f.h.RunSeconds(0.5);
  EXPECT_NEAR(pivot.transform()->position().y, start + 44.0f, 1e-3f);
  // A long climb stops at the background's floor.
  pivot.Climb(2000.0f, 0.1f);
  f.h.RunSeconds(0.3);
  EXPECT_NEAR(pivot.backgroundTransform->localPosition().y, pivot.backgroundScrollMaxSize, 1e-4f);
}

// A pet of our own making, worn by the player.
std::shared_ptr<PetData> WearPet(PetSkillType skill, int value, int ratio) {
  auto pet = std::make_shared<PetData>();
  pet->id = 3;
  pet->avatarId = 2003;
  pet->petSkillType = static_cast<int32_t>(skill);
  pet->skillValue = value;
  pet->skillRatio = ratio;
  GameDataManager::GameData().petId = pet->avatarId;
  PetSkillManager::Instance()->petData = pet;
  return pet;
}

TEST(PetSkill, TheSkillFiresByItsChance) {
  struct Case {
    int ratio;
    bool fires;
  };
  for (const Case c : {Case{100, true}, Case{0, false}}) {
    SCOPED_TRACE(c.ratio);
    RunFixture f;
    WearPet(PetSkillType::AddScore, 10, c.ratio);
    int effects = 0;
    for (int run = 0; run < 5; ++run) {
      PetSkillManager::Instance()->Initialize(&f.wm(), [&effects] { ++effects; });
      EXPECT_EQ(PetSkillManager::Instance()->SkillFlg(), c.fires);
    }
    EXPECT_EQ(effects, c.fires ? 5 : 0);
  }
}

TEST(PetSkill, TheScoreBonusIsAShareOfTheScoreAtLeastOne) {
  struct Case {
    int percent, score, bonus;
  };
  const Case cases[] = {{10, 3, 1}, {10, 95, 10}, {10, 30, 3}, {15, 100, 15}, {10, 0, 1}};
  for (const Case& c : cases) {
    RunFixture f;
    WearPet(PetSkillType::AddScore, c.percent, 100);
    EXPECT_EQ(PetSkillManager::Instance()->GetAddScoreSkillValue(c.score), c.bonus) << c.percent << "% of " << c.score;
  }
  RunFixture f;
  WearPet(PetSkillType::AddGold, 30, 100);
  EXPECT_EQ(PetSkillManager::Instance()->GetAddScoreSkillValue(100), -1);
}

TEST(PetSkill, TheRocketSkillStartsTheRunWithARocketUnlessAnItemIsPlanned) {
  for (bool itemPlanned : {false, true}) {
    SCOPED_TRACE(itemPlanned);
    RunFixture f;
    WearPet(PetSkillType::OnceRoket, 15, 100);
    if (itemPlanned) {
      // A run with an item due: the schedule's conditions met.
      EncryptedKeyValueStore::SetInt(WobuManager::DoNotGetHightScoreNumberKey, 5);
      EncryptedKeyValueStore::SetInt(WobuManager::ItemFrontXKey, -1);
    }
    f.gm->OnBeginJump();
    EXPECT_EQ(f.wm().BoolShowItemFlg(), itemPlanned);
    EXPECT_EQ(f.gm->state, itemPlanned ? GameState::Jumping : GameState::Rocket);
    EXPECT_EQ(PetSkillManager::Instance()->RocketFlg(), !itemPlanned);
    if (!itemPlanned) {
      // The climb carries the skill's blocks, and the run goes on from the top.
      f.h.RunSeconds(f.gm->rocketWaitTime + f.gm->rocketTime + 2.5);
      EXPECT_EQ(f.wm().LandedWobuCount(), 15);
      EXPECT_EQ(f.gm->state, GameState::Jumping);
    }
  }
}

TEST(PetSkill, WithThePetSwitchOffNothingIsRolled) {
  RunFixture f;
  RemoteSettings::Instance().SetOverride("Pet", "off");
  WearPet(PetSkillType::AddScore, 10, 100);
  int effects = 0;
  PetSkillManager::Instance()->Initialize(&f.wm(), [&effects] { ++effects; });
  EXPECT_FALSE(PetSkillManager::Instance()->SkillFlg());
  EXPECT_EQ(effects, 0);
  EXPECT_EQ(PetDataManager::Instance()->Random(), nullptr);
}

}  // namespace
}  // namespace wobu::run_test
