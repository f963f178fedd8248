// The collection browser: its lists and their order, wearing and random choice, the videos of
// video-locked items, the later video, the egg's detail (countdown, speed-up, opening) and the
// back key.
#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "collection/browser/AvatarDetail.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/browser/AvatarNode.h"
#include "collection/browser/AvatarSorting.h"
#include "collection/dialogs/GetAvatarLaterAdButton.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "collection/gacha/GachaManager.h"
#include "collection/pets/EggInformationManager.h"
#include "run/camera/CameraPivot.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/BackButtonManager.h"
#include "run/dialogs/MainGameOverPanel.h"
#include "run/pet/Pet.h"
#include "run/pet/PetPivot.h"
#include "services/remote/RemoteSettings.h"

namespace wobu::run_test {
namespace {

AvatarDialogManager* OpenBrowser(CollectionFixture& f) {
  AvatarDialogManager::ShowDialog();
  AvatarDialogManager* browser = nullptr;
  f.h.RunUntil([&browser] { return (browser = GameObject::FindObjectOfType<AvatarDialogManager>()) && browser->started(); },
               300);
  f.h.Frames(2);
  return browser;
}

std::vector<int> Ids(const std::vector<std::shared_ptr<AvatarData>>& rows) {
  std::vector<int> ids;
  for (auto& r : rows) ids.push_back(r->id);
  return ids;
}

TEST(BrowserLists, TheOrderOfATab) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  // Stages: by condition, then value; the pizza parlour only once owned, then first.
  std::vector<int> stages = Ids(AvatarSorting::GetSortedAvatarDataList(AvatarCategory::Background, data));
  EXPECT_EQ(stages, (std::vector<int>{1001, 1005, 1003, 1004, 1002, 1006, 1007, 1008, 1010, 1011, 1015}));
  data.AddAvatar(*f.Row(1009));
  stages = Ids(AvatarSorting::GetSortedAvatarDataList(AvatarCategory::Background, data));
  EXPECT_EQ(stages.front(), 1009);
  // Shop rows of equal condition: the heavier first, then by id.
  const std::vector<int> avatars = Ids(AvatarSorting::GetSortedAvatarDataList(AvatarCategory::Avatar, data));
  const auto at = [&avatars](int id) { return std::find(avatars.begin(), avatars.end(), id) - avatars.begin(); };
  EXPECT_LT(at(26), at(30));
  EXPECT_LT(at(30), at(34));
  EXPECT_LT(at(34), at(35));
  EXPECT_EQ(at(45), static_cast<long>(avatars.size()));  // not available: not listed
  EXPECT_EQ(at(64), static_cast<long>(avatars.size()));  // not owned: not listed
  // Pets: eggs in the order they were got come first.
  data.eggsAvatarList = {2005, 2003};
  const std::vector<int> pets = Ids(AvatarSorting::GetSortedAvatarDataList(AvatarCategory::Pet, data));
  EXPECT_EQ(pets, (std::vector<int>{2001, 2005, 2003, 2002, 2004, 2006, 2007, 2008}));
}

TEST(BrowserLists, PagesCountsAndTheWornMark) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  data.AddAvatar(*f.Row(3));
  AvatarDialogManager* b = OpenBrowser(f);
  ASSERT_NE(b, nullptr);
  // 49 listed avatars and the random button: 4 pages of 16.
  EXPECT_EQ(b->nodes.size(), 49u);
  EXPECT_EQ(b->listContent->childCount(), 4);
  EXPECT_EQ(b->pageIcons->childCount(), 4);
  // The skin event is off: its three avatars are not counted till owned, nor the hidden one.
  EXPECT_EQ(b->avatarCountText->text(), "3/49");
  EXPECT_EQ(b->petCountText->text(), "0/7");
  AvatarNode* worn = b->NodeOf(data.avatarId);
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->selectedObject->activeSelf());
  EXPECT_EQ(b->nameText->text(), "Wobu Girl");
  // The stages tab: one page (9 and the random button), no dots.
  b->OnBackground();
  EXPECT_EQ(b->listContent->childCount(), 1);
  EXPECT_EQ(b->pageIcons->childCount(), 0);
}

TEST(BrowserWearing, WearingAndRandomChoice) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  data.AddAvatar(*f.Row(3));
  data.AddAvatar(*f.Row(7));
  int applied = 0;
  AvatarDialogManager::changeAvatar = [&applied](const AvatarData&) { ++applied; };
  AvatarDialogManager* b = OpenBrowser(f);
  // A click on an owned avatar wears it and clears its "new".
  b->NodeOf(3)->button->onClick.Invoke();
  EXPECT_EQ(data.avatarId, 3);
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(b->NodeOf(3)->selectedObject->activeSelf());
  EXPECT_FALSE(b->NodeOf(1)->selectedObject->activeSelf());
  EXPECT_EQ(std::count(data.newAvatarIdList.begin(), data.newAvatarIdList.end(), 3), 0);
  EXPECT_EQ(b->nameText->text(), "Sporty Girl");
  // Random: the flag is on and nothing stays marked; wearing again switches it off.
  b->OnRandom();
  EXPECT_TRUE(data.isRandomAvatar);
  for (auto& node : b->nodes) EXPECT_FALSE(node->selectedObject->activeSelf()) << node->Id();
  b->NodeOf(7)->button->onClick.Invoke();
  EXPECT_FALSE(data.isRandomAvatar);
  EXPECT_EQ(data.avatarId, 7);
  AvatarDialogManager::changeAvatar = nullptr;
}

TEST(BrowserVideos, APresentedItemIsTakenByAVideoAndTheVideoStageLeavesForTheShop) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  data.AddShowAvatar(*f.Row(7));
  AvatarDialogManager* b = OpenBrowser(f);
  AvatarNode* detective = b->NodeOf(7);
  EXPECT_TRUE(detective->videoObject->activeSelf());
  EXPECT_FALSE(detective->lockObject->activeSelf());
  const int ads = data.adCount;
  detective->button->onClick.Invoke();
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  EXPECT_TRUE(data.HasAvatar(7));
  EXPECT_EQ(data.adCount, ads + 1);
  EXPECT_FALSE(detective->videoObject->activeSelf());
  EXPECT_TRUE(detective->newObject->activeSelf());
  // Now a click wears it.
  detective->button->onClick.Invoke();
  EXPECT_EQ(data.avatarId, 7);

  // The video stage shows its video mark before it was ever presented.
  b->OnBackground();
  AvatarNode* starry = b->NodeOf(AvatarData::videoGetWobuId);
  ASSERT_NE(starry, nullptr);
  EXPECT_TRUE(starry->videoObject->activeSelf());
  starry->button->onClick.Invoke();
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  ASSERT_TRUE(f.WaitLoaded(GameScenes::Gacha));
  ASSERT_TRUE(f.h.RunUntil([] { return GameObject::FindObjectOfType<GachaManager>() &&
                                        GameObject::FindObjectOfType<GachaManager>()->presentedStage; }, 300));
  EXPECT_TRUE(data.HasAvatar(AvatarData::videoGetWobuId));
}

TEST(BrowserVideos, TheLaterVideoTakesAnItemAndAPetComesAsAnEgg) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  data.AddShowAvatar(*f.Row(8));
  data.AddShowAvatar(*f.Row(2006));
  AvatarDialogManager* b = OpenBrowser(f);
  b->OpenAvatarDetail(f.Row(8));
  AvatarDetail* detail = b->CurrentDetail();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->avatarData->id, 8);
  ASSERT_TRUE(detail->laterAdButton->gameObject()->activeSelf());
  EXPECT_FALSE(detail->progressText->gameObject()->activeSelf());
  detail->laterAdButton->Onclick();
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  EXPECT_TRUE(data.HasAvatar(8));
  EXPECT_FALSE(detail->laterAdButton->gameObject()->activeSelf());
  // A gravity pet presented and declined: taken later, it is an egg.
  b->OnPet();
  b->OpenAvatarDetail(f.Row(2006));
  detail = b->CurrentDetail();
  ASSERT_EQ(detail->avatarData->id, 2006);
  ASSERT_TRUE(detail->laterAdButton->gameObject()->activeSelf());
  detail->laterAdButton->OnSuccess();
  EXPECT_TRUE(data.HasEggsAvatar(2006));
  EXPECT_EQ(PetDataManager::GetPetState(*f.Pet(2006)), PetState::Egging);
}

// The check of the issue, through the screen: an egg, 16 hours, one video, ready at 24 - 8 h,
// opened; the second egg then starts.
TEST(BrowserEggs, AnEggIsTendedAndOpenedInItsDetail) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  for (int id : {2002, 2003}) f.GetEgg(id);
  // The egg button's way in: the pet tab on the incubating egg.
  AvatarDialogManager::ShowPetDetail(2002);
  AvatarDialogManager* b = OpenBrowser(f);
  ASSERT_EQ(b->selectedCategory, AvatarCategory::Pet);
  AvatarDetail* detail = b->CurrentDetail();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->avatarData->id, 2002);
  EXPECT_TRUE(detail->eggAdButton->gameObject()->activeSelf());
  EXPECT_FALSE(detail->eggOpenButton->gameObject()->activeSelf());
  // The video itself takes a few seconds of the clock.
  f.h.AdvanceUtc(16 * 3600.0 - 10.0);
  f.h.Frame();
  const int ads = data.adCount;
  detail->eggAdButton->onClick.Invoke();
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  // The speed-up video does not count among the videos.
  EXPECT_EQ(data.adCount, ads);
  EXPECT_FALSE(detail->eggOpenButton->gameObject()->activeSelf());
  f.h.RunSeconds(7.0);
  EXPECT_TRUE(detail->eggOpenButton->gameObject()->activeSelf());
  EXPECT_FALSE(detail->eggAdButton->gameObject()->activeSelf());
  detail->eggOpenButton->onClick.Invoke();
  EXPECT_TRUE(data.HasAvatar(2002));
  EXPECT_EQ(PetDataManager::GetPetState(*f.Pet(2002)), PetState::Broken);
  EXPECT_EQ(PetDataManager::GetPetState(*f.Pet(2003)), PetState::Egging);
  EXPECT_NEAR(PetDataManager::RemainingSeconds(*f.Pet(2003)), 86400.0, 1.0);
  // The new pet's dialog; when it closes the list is back.
  auto* got = GameObject::FindObjectOfType<GetPetDialogManager>();
  ASSERT_TRUE(f.h.RunUntil([&got] { return (got = GameObject::FindObjectOfType<GetPetDialogManager>()) != nullptr; }, 300));
  f.h.Frames(2);
  got->OnClose();
  ASSERT_TRUE(f.h.RunUntil([b] { return b->listView->activeSelf(); }, 300));
  // The hatched pet can be worn from its detail.
  b->OpenAvatarDetail(f.Row(2002));
  AvatarDetail* puppy = b->CurrentDetail();
  EXPECT_TRUE(puppy->useButton->gameObject()->activeSelf());
  EXPECT_EQ(puppy->conditionText->text(), "30% chance: +30 coins at the end");
  puppy->useButton->onClick.Invoke();
  EXPECT_EQ(data.petId, 2002);
}

TEST(BrowserEggs, AnIncubatingEggsEntryCountsDownAndAWaitingOneLiesStill) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  for (int id : {2002, 2003}) f.GetEgg(id);
  AvatarDialogManager* b = OpenBrowser(f);
  b->OnPet();
  f.h.Frame();
  AvatarNode* incubating = b->NodeOf(2002);
  AvatarNode* waiting = b->NodeOf(2003);
  EXPECT_TRUE(incubating->eggCountDownText->gameObject()->activeSelf());
  EXPECT_EQ(incubating->eggCountDownText->text(), "24:00:00");
  EXPECT_TRUE(waiting->eggAnimator->gameObject()->activeSelf());
  EXPECT_FALSE(waiting->eggAnimator->enabled());
  EXPECT_FALSE(waiting->eggCountDownText->gameObject()->activeSelf());
  f.h.AdvanceUtc(86400.0);
  f.h.Frames(2);
  EXPECT_FALSE(incubating->eggCountDownText->gameObject()->activeSelf());
  // Opening the tab cleared the new eggs.
  EXPECT_TRUE(data.newEggsAvatarIdList.empty());
}

TEST(BrowserClosing, TheBackKeyLeavesTheDetailFirstThenTheBrowser) {
  CollectionFixture f;
  int closed = 0;
  AvatarDialogManager::onClosed = [&closed] { ++closed; };
  AvatarDialogManager* b = OpenBrowser(f);
  b->OpenAvatarDetail(f.Row(8));
  EXPECT_TRUE(b->detailView->activeSelf());
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(3);
  EXPECT_TRUE(b->listView->activeSelf());
  EXPECT_FALSE(b->detailView->activeSelf());
  f.h.PressKey(KeyCode::Escape);
  ASSERT_TRUE(f.WaitLoaded(GameScenes::AvatarDialog, false));
  EXPECT_EQ(closed, 1);
  AvatarDialogManager::onClosed = nullptr;
}

}  // namespace
}  // namespace wobu::run_test

namespace wobu::run_test {
namespace {

// A hatched pet worn from the collection rides along, and its skill pays at the end of the run.
TEST(PetInTheRun, AWornPetRidesAlongAndItsSkillShowsOnThePanel) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  PetDataManager::Instance()->SetPetState(f.Pet(2002), PetState::Broken);
  data.AddAvatar(*f.Row(2002));
  AvatarDialogManager* b = OpenBrowser(f);
  b->OnPet();
  b->OpenAvatarDetail(f.Row(2002));
  b->CurrentDetail()->useButton->onClick.Invoke();
  EXPECT_EQ(data.petId, 2002);
  ASSERT_TRUE(f.girl().pet);
  EXPECT_EQ(f.girl().pet->transform()->parent(), f.girl().petPivot->transform());
  // Its skill always fires here (the puppy brings 30 coins).
  auto sure = std::make_shared<PetData>(*f.Pet(2002));
  sure->skillRatio = 100;
  PetSkillManager::Instance()->petData = sure;
  f.BeginRun();
  EXPECT_TRUE(PetSkillManager::Instance()->SkillFlg());
  const int coins = PointManager::ownPoint;
  f.gm->JumpFailed();
  ASSERT_TRUE(f.h.RunUntil([&f] { return f.gm->mainGameOverPanel && f.gm->mainGameOverPanel->addCoinObj &&
                                         f.gm->mainGameOverPanel->addCoinObj->activeSelf(); }, 600));
  EXPECT_EQ(f.gm->mainGameOverPanel->addCoinText->text(), " + 30");
  EXPECT_EQ(PointManager::ownPoint, coins + 30);
}

}  // namespace
}  // namespace wobu::run_test

namespace wobu::run_test {
namespace {

// The main screen's egg button: shown once an egg incubates; a tap opens the collection on it,
// with the title's buttons away and the girl above the sheet, and closing brings them back.
TEST(EggButtonOnTheMainScreen, OpensTheCollectionOnTheIncubatingEgg) {
  CollectionFixture f;
  auto* egg = GameObject::FindObjectOfType<EggInformationManager>();
  ASSERT_NE(egg, nullptr);
  EXPECT_FALSE(egg->eggButton->activeSelf());
  f.GetEgg(2002);
  f.h.Frame();
  EXPECT_TRUE(egg->eggButton->activeSelf());
  EXPECT_EQ(egg->countDownText->text(), "24:00:00");
  const float rest = f.gm->cameraPivot->transform()->localPosition().y;
  egg->OnClick();
  AvatarDialogManager* b = nullptr;
  ASSERT_TRUE(f.h.RunUntil([&b] { return (b = GameObject::FindObjectOfType<AvatarDialogManager>()) && b->detailRow; }, 300));
  EXPECT_EQ(b->detailRow->id, 2002);
  EXPECT_FALSE(f.gm->canvas->gameObject()->activeSelf());
  EXPECT_LT(f.gm->cameraPivot->transform()->localPosition().y, rest);
  b->OnHide();
  ASSERT_TRUE(f.WaitLoaded(GameScenes::AvatarDialog, false));
  f.h.Frame();
  EXPECT_TRUE(f.gm->canvas->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(f.gm->cameraPivot->transform()->localPosition().y, rest);
}

}  // namespace
}  // namespace wobu::run_test
