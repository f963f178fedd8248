// The event screens as a player uses them: the skin event's two rewards (score and video) and
// their claims, the videos that do not pay out, and leaving when the event ends.
#include <gtest/gtest.h>

#include "EventFixture.h"
#include "engine/ui/Text.h"
#include "collection/browser/AvatarDetail.h"
#include "collection/browser/AvatarDialogManager.h"
#include "events/skin/IAPVideoGet.h"
#include "events/skin/SkinActivityManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu::event_test {
namespace {

struct SkinScreen {
  explicit SkinScreen(EventFixture& f) : f(f) {
    f.LoadMain();
    TransitionManager::Instance()->LoadScene(GameScenes::SkinActivity);
    f.h().Frames(3);
    m = SkinActivityManager::Instance();
  }
  bool Shown(const Ref<GameObject>& go) const { return go && go->activeSelf(); }
  std::string ActiveScene() const { return SceneManager::Instance().GetActiveScene()->name(); }
  // A rewarded video through the advertising stand-in, to its end.
  void Watch() {
    m->ShowAd();
    f.h().RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
  }
  EventFixture& f;
  SkinActivityManager* m = nullptr;
};

TEST(SkinEventScreen, ScoreAndVideoUnlockTheRewardsWhichAreClaimedHere) {
  EventFixture f;
  SkinScreen s(f);
  ASSERT_NE(s.m, nullptr);
  EXPECT_EQ(s.ActiveScene(), "SkinActivity");
  EXPECT_EQ(s.m->conditionItem1->text(), "Total score 300");
  EXPECT_EQ(s.m->item1ProgressText1->text(), "(0");
  EXPECT_EQ(s.m->item1ProgressText2->text(), "300)");
  EXPECT_TRUE(s.Shown(s.m->item1Button));
  EXPECT_FALSE(s.Shown(s.m->item1GetButton));
  EXPECT_TRUE(s.Shown(s.m->videoButton));
  EXPECT_EQ(f.h().engine().scenes().GetActiveScene()->name(), "SkinActivity");
  EXPECT_EQ(AnalyticsLog::Instance().Count({{"second", "activityCastle_skin"}, {"third", "impression"}}), 1);

  // Videos that do not pay out show their notice and change nothing.
  for (AdMode mode : {AdMode::NoNet, AdMode::NoReady, AdMode::Fail, AdMode::Cancel}) {
    HuvrenAdManager::Instance().SetMode(mode);
    s.Watch();
    EXPECT_EQ(SkinActivityData::ActivityTotalVideoCount(), 0);
    EXPECT_EQ(PopViewQueue::Count(), 1u);
    PopViewQueue::Clear();
  }
  HuvrenAdManager::Instance().SetMode(AdMode::Ready);
  const int ads = f.record().adCount;
  s.Watch();
  EXPECT_EQ(SkinActivityData::ActivityTotalVideoCount(), 1);
  EXPECT_EQ(f.record().adCount, ads + 1);
  EXPECT_FALSE(s.Shown(s.m->videoButton));
  EXPECT_TRUE(s.Shown(s.m->item2GetButton));
  s.m->GetItem2();
  EXPECT_TRUE(f.record().HasAvatar(1010));
  EXPECT_TRUE(s.Shown(s.m->getItemPopView));
  EXPECT_TRUE(s.Shown(s.m->ItemWobu));
  EXPECT_FALSE(s.Shown(s.m->ItemGirl));
  EXPECT_EQ(s.m->wobuName->text(), EventWords::Content(1010));
  s.m->HideGetItemPop();
  f.h().Frames(3);
  EXPECT_EQ(s.ActiveScene(), "SkinActivity") << "the dress is still to win";
  EXPECT_TRUE(s.Shown(s.m->item2Claimed));

  // The score comes from runs on the main screen; back on the event screen it can be claimed.
  SkinActivityData::Instance()->AddRunScore(300);
  TransitionManager::Instance()->LoadScene(GameScenes::SkinActivity);
  f.h().Frames(3);
  s.m = SkinActivityManager::Instance();
  EXPECT_EQ(s.m->item1ProgressText1->text(), "(300");
  EXPECT_FALSE(s.Shown(s.m->item1Button));
  ASSERT_TRUE(s.Shown(s.m->item1GetButton));
  s.m->GetItem1();
  GameDataManager::Reset();
  EXPECT_TRUE(GameDataManager::GameData().HasAvatar(66)) << "saved at the claim";
  s.m->HideGetItemPop();
  f.h().Frames(3);
  EXPECT_EQ(s.ActiveScene(), "Main") << "both won: back to the main screen";
  // Where the main screen ends the event and announces the next one.
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_forenotice);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
}

TEST(SkinEventScreen, TheScreenLeavesWhenTheEventEnds) {
  EventFixture f;
  SkinScreen s(f);
  const DateTime end = SkinActivityData::ActivityEndTime();
  f.PlayUntil(end, -2.2);
  EXPECT_EQ(s.ActiveScene(), "SkinActivity");
  EXPECT_FALSE(s.m->timeText->text().empty());
  f.PlayUntil(end);
  f.h().Frames(3);
  EXPECT_EQ(s.ActiveScene(), "Main");
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1) << "nothing won: the next event began at once";
}

}  // namespace
}  // namespace wobu::event_test

namespace wobu::event_test {
namespace {

AvatarDetail* DetailOf(EventFixture& f, int id) {
  AvatarDialogManager::ShowDialog();
  AvatarDialogManager* browser = nullptr;
  f.h().RunUntil(
      [&browser] { return (browser = GameObject::FindObjectOfType<AvatarDialogManager>()) && browser->started(); }, 300);
  if (!browser) return nullptr;
  f.h().Frames(2);
  browser->OpenAvatarDetail(f.Row(id));
  f.h().Frames(2);
  return browser->CurrentDetail();
}

bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

TEST(SkinEventCollection, TheDetailPageFollowsTheEventAndAPastRowIsHadForVideos) {
  EventFixture f;
  f.LoadMain();
  {
    SCOPED_TRACE("the running event's dress leads to the event; a later event's stage is closed");
    AvatarDetail* d = DetailOf(f, 66);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->eventButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Shown(d->getPanel));
    d = DetailOf(f, 1011);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(d->eventClosedObject));
  }
  // The Castle event over with nothing won: its dress is had for four videos.
  SkinActivityData::Instance()->SetActivityStatus(SkinStatus::on_current_finish);
  ASSERT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
  AvatarDetail* d = DetailOf(f, 66);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(Shown(d->getPanel));
  auto* video = d->getPanel->GetComponent<IAPVideoGet>();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->desText->text(), "Watch a video ×4");
  EXPECT_EQ(video->progressText->text(), "0/4");
  EXPECT_FALSE(d->conditionText->gameObject()->activeSelf());
  for (int i = 0; i < 3; ++i) {
    video->VideoButtonOnClick();
    f.h().RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  }
  EXPECT_EQ(video->progressText->text(), "3/4");
  EXPECT_FALSE(f.record().HasAvatar(66));
  // A video that does not pay out counts nothing.
  HuvrenAdManager::Instance().SetMode(AdMode::Cancel);
  video->VideoButtonOnClick();
  f.h().RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  EXPECT_EQ(video->VideoCount(), 3);
  PopViewQueue::Clear();
  HuvrenAdManager::Instance().SetMode(AdMode::Ready);
  video->VideoButtonOnClick();
  f.h().RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  EXPECT_TRUE(f.record().HasAvatar(66));
  EXPECT_FALSE(video->videoButton->gameObject()->activeSelf());
  EXPECT_TRUE(video->getText->activeSelf());
  EXPECT_EQ(EncryptedKeyValueStore::GetInt(IAPVideoGet::ShowAdCountKeyPrefix + "66", 0), 4);
  // A stage takes six; a stored count beyond the need is held at it.
  EXPECT_EQ(IAPVideoGet::GetValue(*f.Row(1010)), 6);
  EncryptedKeyValueStore::SetInt(IAPVideoGet::ShowAdCountKeyPrefix + "1010", 50);
  video->Initialize(f.Row(1010));
  EXPECT_EQ(video->progressText->text(), "6/6");
  EXPECT_EQ(video->VideoCount(), 6);
}

}  // namespace
}  // namespace wobu::event_test
