// The pet event on the simulated UTC clock: a first launch waits for the same minute past the
// next midnight, an earlier player starts at once; five videos and the pet; restarts in each
// window; the "Pet" switch.
#include <gtest/gtest.h>

#include "EventFixture.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "events/pet/PetActivityButton.h"
#include "events/pet/PetActivityManager.h"

namespace wobu::event_test {
namespace {

// The UTC moment that reads `hour`:`minute` on the local clock on the day of `around`.
DateTime LocalTimeOfDay(DateTime around, int hour, int minute) {
  const DateTime local = around.ToLocalTime();
  const double shift = (hour - local.Hour()) * 3600.0 + (minute - local.Minute()) * 60.0 - local.Second();
  return DateTime(around.Ticks(), DateTimeKind::Utc).AddSeconds(shift);
}

DateTime Stored(const std::string& key) { return *EventTimes::Read(key); }

// The main screen's coordinator refreshing, as it does when the screen opens.
void Refresh() {
  ActivityManager::Instance()->Init();
  ActivityManager::Instance()->UpdateStatus();
}

// The pet screen's five videos and its claim, as the buttons do them.
std::shared_ptr<AvatarData> WatchFiveAndClaim(EventFixture& f) {
  f.LoadMain();
  EventNavigation::GoTo(GameScenes::PetActivity);
  f.h().Frames(3);
  PetActivityManager* screen = PetActivityManager::Instance();
  EXPECT_NE(screen, nullptr);
  if (!screen) return nullptr;
  for (int i = 0; i < PetActivityData::PetVideoMax; ++i) {
    EXPECT_TRUE(screen->videoButton->activeSelf()) << i;
    screen->ShowAdSuccess();
  }
  EXPECT_FALSE(screen->videoButton->activeSelf());
  EXPECT_TRUE(screen->item2GetButton->activeSelf());
  const auto before = f.record().avatarIdList;
  screen->GetItem2();
  for (int id : f.record().avatarIdList)
    if (std::find(before.begin(), before.end(), id) == before.end()) return f.Row(id);
  return nullptr;
}

TEST(PetEvent, AFirstLaunchWaitsForTheNextDayThenFiveVideosGiveAPet) {
  EventFixture f(LocalTimeOfDay(DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc), 15, 20));
  ASSERT_TRUE(HuvrenUtils::FirstLauch());
  Refresh();
  EXPECT_EQ(PetActivityData::NewFlg(), 1);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_wait);
  const DateTime start = Stored(PetActivityData::PetActivityStartWaitTimeKey);
  EXPECT_EQ(start.ToLocalTime().Hour(), 0);
  EXPECT_EQ(start.ToLocalTime().Minute(), 20);
  EXPECT_NEAR((start - DateTime::UtcNow()).TotalHours(), 9.0, 1.0 / 60);
  EXPECT_NE(ActivityManager::Instance()->GetFirstType(), ActivityManager::Type::Pet) << "its button stays hidden";

  // A restart during the wait keeps its end.
  f.Play(60);
  f.Restart();
  Refresh();
  EXPECT_EQ(PetActivityData::NewFlg(), 1) << "decided once";
  EXPECT_EQ(Stored(PetActivityData::PetActivityStartWaitTimeKey), start);
  f.PlayUntil(start, -2.2);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_wait);
  f.PlayUntil(start);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  const DateTime end = Stored(PetActivityData::PetActivityEndTimeKey);
  EXPECT_NEAR((end - start).TotalDays(), 3.0, 2.0 / 86400);
  EXPECT_EQ(ActivityManager::Instance()->GetFirstType(), ActivityManager::Type::Pet);

  // Two videos, a restart: the count is kept.
  PetActivityData::SetActivityTotalVideoCount(2);
  f.Restart();
  Refresh();
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  EXPECT_EQ(PetActivityData::ActivityTotalVideoCount(), 2);
  PetActivityData::SetActivityTotalVideoCount(0);

  // Five videos and the claim: a hatched pet, saved; the event ends as its announcement closes.
  auto pet = WatchFiveAndClaim(f);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->Category(), AvatarCategory::Pet);
  EXPECT_TRUE(f.record().HasShowAvatar(*pet));
  EXPECT_EQ(PetDataManager::GetPetState(*PetDataManager::Instance()->GetPetData(*pet)), PetState::Broken);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current) << "until the announcement closes";
  // The pet grant dialog announces it; its close ends the event.
  ASSERT_TRUE(f.h().RunUntil([] { return GameObject::FindObjectOfType<GetPetDialogManager>() != nullptr; }, 120));
  f.h().RunSeconds(3.0);
  GameObject::FindObjectOfType<GetPetDialogManager>()->OnClose();
  f.h().RunSeconds(1.0);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current_finish);
  f.h().Frames(3);
  EXPECT_EQ(SceneManager::Instance().GetActiveScene()->name(), "Main") << "the screen leaves";
  GameDataManager::Reset();
  EXPECT_TRUE(GameDataManager::GameData().HasAvatar(*pet)) << "saved";
  EXPECT_NE(ActivityManager::Instance()->GetFirstType(), ActivityManager::Type::Pet);
}

TEST(PetEvent, AWaitThatEndedWhileTheGameWasClosedStartsTheEventWithoutAFrame) {
  EventFixture f(LocalTimeOfDay(DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc), 15, 20));
  Refresh();
  ASSERT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_wait);
  const DateTime start = Stored(PetActivityData::PetActivityStartWaitTimeKey);
  f.Away((start - DateTime::UtcNow()).TotalSeconds() + 3600);
  f.Restart();
  // The main screen's first refresh, and a screen it sends the player to in the same frame.
  f.MainScreen();
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  EXPECT_EQ(ActivityManager::Instance()->RightType(ActivityManager::Type::Skin), ActivityManager::Type::Pet);
  EXPECT_NEAR((Stored(PetActivityData::PetActivityEndTimeKey) - DateTime::UtcNow()).TotalDays(), 3.0, 2.0 / 86400);
}

TEST(PetEvent, AnEarlierPlayerStartsAtOnceAndTheEndCanPassWhileClosed) {
  EventFixture f;
  f.Restart();  // the second launch
  ASSERT_FALSE(HuvrenUtils::FirstLauch());
  Refresh();
  EXPECT_EQ(PetActivityData::NewFlg(), 0);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  EXPECT_EQ(PetActivityData::ActivityTotalVideoCount(), 0);
  const DateTime end = Stored(PetActivityData::PetActivityEndTimeKey);
  EXPECT_EQ(end, EventTimes::Now().AddDays(3));
  f.PlayUntil(end, -2.2);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  f.Restart();
  f.Away(4);
  Refresh();
  f.Play(1.2);
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current_finish) << "the end wait takes no time";
  // Over for good.
  f.Restart();
  Refresh();
  EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current_finish);
}

TEST(PetEvent, NoPetLeftEndsItAndTheSwitchHidesIt) {
  {
    SCOPED_TRACE("every pet owned already: over at the next refresh, never offered");
    EventFixture f;
    f.Restart();
    for (auto& data : PetDataManager::Instance()->PetDataList())
      if (data) PetDataManager::SetStoredPetState(*data, PetState::Broken);
    ASSERT_FALSE(PetDataManager::Instance()->CanDrawRandom());
    Refresh();
    EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current_finish);
  }
  {
    SCOPED_TRACE("Pet off: everything reads not_open_yet and the stored state is kept");
    EventFixture f;
    f.Restart();
    Refresh();
    ASSERT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
    RemoteSettings::Instance().SetOverride("Pet", "off");
    Refresh();
    EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::not_open_yet);
    EXPECT_NE(ActivityManager::Instance()->GetFirstType(), ActivityManager::Type::Pet);
    EXPECT_EQ(EncryptedKeyValueStore::GetInt(PetActivityData::PetActivityStatusKey, -1),
              static_cast<int>(PetStatus::on_current));
    RemoteSettings::Instance().ClearOverrides();
    EXPECT_EQ(PetActivityData::ActivityStatus(), PetStatus::on_current);
  }
}

}  // namespace
}  // namespace wobu::event_test
