// Pets and eggs: the egg line, incubation on the UTC clock, speed-ups, the random egg, the egg
// button, and the run's egg offer through its dialog.
#include <gtest/gtest.h>

#include <set>

#include "CollectionFixture.h"
#include "collection/dialogs/AdRewardPetDialogManager.h"
#include "collection/pets/EggInformationManager.h"
#include "collection/pets/UtcCountdown.h"
#include "engine/ui/RectTransform.h"
#include "services/HuvrenUtils.h"
#include "services/remote/RemoteSettings.h"

namespace wobu::run_test {
namespace {

void GetEgg(int avatarId) { CollectionFixture::GetEgg(avatarId); }

PetState StateOf(int avatarId) { return PetDataManager::GetPetState(*CollectionFixture::Pet(avatarId)); }

TEST(Eggs, AnEggHatchesAfterADayLessEightHoursPerVideoAndTheNextOneWaitsItsTurn) {
  CollectionFixture f;
  PetDataManager& pets = *PetDataManager::Instance();
  GetEgg(2002);
  EXPECT_EQ(StateOf(2002), PetState::Egging);
  const auto puppy = f.Pet(2002);
  EXPECT_NEAR(PetDataManager::RemainingSeconds(*puppy), 86400.0, 1.0);
  // A second egg waits in line.
  GetEgg(2003);
  EXPECT_EQ(StateOf(2003), PetState::EggBegin);
  EXPECT_EQ(pets.GetEggingData()->avatarId, 2002);
  EXPECT_EQ(GameDataManager::GameData().eggsAvatarList, (std::vector<int32_t>{2002, 2003}));

  // 16 hours later one speed-up video: ready exactly at 24 - 8 hours.
  f.h.AdvanceUtc(16 * 3600.0 - 1.0);
  PetDataManager::SpeedUp(*puppy);
  EXPECT_GT(PetDataManager::RemainingSeconds(*puppy), 0.0);
  EXPECT_LE(PetDataManager::RemainingSeconds(*puppy), 1.0);
  f.h.AdvanceUtc(1.0);
  EXPECT_LE(PetDataManager::RemainingSeconds(*puppy), 0.0);

  // Opening it starts the next egg with a full day.
  GameDataManager::GameData().AddAvatar(*f.Row(2002));
  pets.SetPetState(puppy, PetState::Broken);
  EXPECT_EQ(StateOf(2002), PetState::Broken);
  EXPECT_EQ(StateOf(2003), PetState::Egging);
  EXPECT_NEAR(PetDataManager::RemainingSeconds(*f.Pet(2003)), 86400.0, 1.0);
  EXPECT_EQ(GameDataManager::GameData().eggsAvatarList, (std::vector<int32_t>{2003}));
}

TEST(Eggs, StateChangesThatDoNothing) {
  CollectionFixture f;
  PetDataManager& pets = *PetDataManager::Instance();
  // Three videos on a fresh egg: 86400 - 3 x 28800 = 0, ready at once.
  GetEgg(2002);
  for (int i = 0; i < 3; ++i) PetDataManager::SpeedUp(*f.Pet(2002));
  EXPECT_LE(PetDataManager::RemainingSeconds(*f.Pet(2002)), 0.0);
  GetEgg(2003);
  // A waiting egg cannot hatch; an egg got again keeps its place; a missing record is ignored.
  pets.SetPetState(f.Pet(2003), PetState::Broken);
  EXPECT_EQ(StateOf(2003), PetState::EggBegin);
  pets.SetPetState(f.Pet(2002), PetState::Egging);
  EXPECT_EQ(StateOf(2002), PetState::Egging);
  pets.SetPetState(nullptr, PetState::Egging);
  // A pet granted without an egg (the pet event) leaves the line alone.
  pets.SetPetState(f.Pet(2008), PetState::Broken);
  EXPECT_EQ(StateOf(2008), PetState::Broken);
  EXPECT_EQ(GameDataManager::GameData().eggsAvatarList, (std::vector<int32_t>{2002, 2003}));
  // An unreadable hatch time counts as now.
  HuvrenUtils::SetString(PetDataManager::HatchTimeKeyPrefix + std::to_string(f.Pet(2002)->id), "soon");
  EXPECT_NEAR(PetDataManager::RemainingSeconds(*f.Pet(2002)), 0.0, 1e-6);
}

TEST(Eggs, TheFirstEggIsThePuppyAndNoneIsLeftOnceAllAreFound) {
  CollectionFixture f;
  PetDataManager& pets = *PetDataManager::Instance();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(pets.Random()->id, AvatarData::DogAvatarId);
  GetEgg(2002);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(pets.Random()->id);
  // Random-way pets not yet had; the gravity pets (weight 0, their own way) never.
  EXPECT_EQ(drawn, (std::set<int>{2003, 2004, 2005, 2008}));
  for (int id : {2003, 2004, 2005, 2008}) GetEgg(id);
  EXPECT_EQ(pets.Random(), nullptr);
  EXPECT_FALSE(pets.CanDrawRandom());
  // Without the "Pet" switch there is nothing of pets at all.
  RemoteSettings::Instance().SetOverride("Pet", "off");
  EXPECT_EQ(pets.GetEggingData(), nullptr);
  EXPECT_EQ(pets.GetPetData(2002), nullptr);
  EXPECT_EQ(pets.Random(), nullptr);
}

TEST(Eggs, TheCountdownText) {
  EXPECT_EQ(UtcCountdown::EggText(11104.2), "3:05:05");
  EXPECT_EQ(UtcCountdown::EggText(86399.5), "24:00:00");
  EXPECT_EQ(UtcCountdown::EggText(59), "59");
  EXPECT_EQ(UtcCountdown::EggText(3600), "1:00:00");
  EXPECT_EQ(UtcCountdown::TimerText(1799.5), "30:00");
  EXPECT_EQ(UtcCountdown::TimerText(0), "01");
}

TEST(EggButton, ShowsTheIncubatingEggsTimeAndABadgeWhenItIsReady) {
  CollectionFixture f;
  GameObject* go = GameObject::Create("EggInformation");
  auto* egg = go->AddComponent<EggInformationManager>();
  GameObject* button = GameObject::Create("EggButton", go->transform());
  GameObject* badge = GameObject::Create("Badge", button->transform());
  GameObject* label = GameObject::CreateWith(std::make_unique<RectTransform>(), "CountDown", button->transform());
  egg->eggButton = button;
  egg->badge = badge;
  egg->countDownText = label->AddComponent<Text>();
  f.h.Frame();
  EXPECT_FALSE(button->activeSelf());
  GetEgg(2002);
  GameDataManager::GameData().newEggsAvatarIdList.clear();
  egg->UpdateInformation();
  f.h.Frame();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(egg->countDownText->text(), "24:00:00");
  // The countdown follows the clock, also across a jump of the date.
  f.h.AdvanceUtc(3600.0 * 20);
  f.h.Frame();
  EXPECT_EQ(egg->countDownText->text(), "4:00:00");
  f.h.AdvanceUtc(3600.0 * 4);
  f.h.Frame();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(label->activeSelf());
}

// The mended fault: an egg won from the run's offer enters the line with its hatch time.
TEST(RunEggOffer, AnEggFromTheRunsOfferJoinsTheLineWithItsHatchTime) {
  CollectionFixture f;
  for (int expected : {2002, -1}) {
    f.BeginRun();
    f.gm->succeededSpecialWobuType = WobuType::PetEgg;
    f.gm->CheckSpecialWobu();
    AdRewardPetDialogManager* dialog = nullptr;
    ASSERT_TRUE(f.h.RunUntil([&] { return (dialog = GameObject::FindObjectOfType<AdRewardPetDialogManager>()) && dialog->avatarData; }, 300));
    const int offered = dialog->avatarData->id;
    if (expected > 0) {
      EXPECT_EQ(offered, expected);
    }
    dialog->OnYes();
    ASSERT_TRUE(f.h.RunUntil([] { return !GameObject::FindObjectOfType<AdRewardPetDialogManager>(); }, 1200));
    // The close callback let the run's end go on.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameDataManager::GameData().HasEggsAvatar(offered));
    if (expected > 0) {
      EXPECT_EQ(StateOf(offered), PetState::Egging);
      EXPECT_NEAR(PetDataManager::RemainingSeconds(*f.Pet(offered)), 86400.0, 30.0);
    } else {
      // The second egg waits behind the first.
      EXPECT_EQ(StateOf(offered), PetState::EggBegin);
    }
    f.gm->ChangeState(GameState::Waiting);
  }
}

}  // namespace
}  // namespace wobu::run_test
