// The grant and offer dialogs: the run's offers through the real dialogs with every outcome of
// the video, the offers' spacing, the decline button's delay and the video places.
#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "collection/dialogs/AdRewardAvatarDialogManager.h"
#include "collection/dialogs/GetAvatarAdButton.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/GetBackgroundAdButton.h"
#include "collection/dialogs/GetBackgroundDialogManager.h"
#include "data/Const.h"
#include "engine/ui/Button.h"
#include "services/ads/MarReceive.h"
#include "services/popup/PopViewQueue.h"

namespace wobu::run_test {
namespace {

// Steps the harness until an object of type T exists and hands it back, or null when the limit of
// 300 runs out first. The pointer is plain, so it does not tell when the dialog is destroyed
// later.
template <class T>
T* WaitFor(CollectionFixture& f) {
  T* found = nullptr;
  f.h.RunUntil([&found] { return (found = GameObject::FindObjectOfType<T>()) != nullptr; }, 300);
  return found;
}

// Sets the avatar block as the special one that succeeded and lets CheckSpecialWobu open the
// offer, then answers yes. Only the Ready mode may grant the avatar; the other four must leave it
// unowned.
TEST(RunAvatarOffer, EveryOutcomeOfTheVideoThroughTheDialog) {
  struct Case {
    AdMode mode;
    const char* notice;
  };
  // A null notice stands for success and steers the rest of the loop: it picks the branch after
  // the video and the ownership expected at the end.
  for (const Case c : {Case{AdMode::Ready, nullptr}, Case{AdMode::NoNet, "AD/NONET"}, Case{AdMode::NoReady, "AD/NOREADY"},
                       Case{AdMode::Fail, "AD/BREAK"}, Case{AdMode::Cancel, "AD/BREAK"}}) {
    SCOPED_TRACE(ToString(c.mode));
    CollectionFixture f;
    f.BeginRun();
    HuvrenAdManager::Instance().SetMode(c.mode);
    f.gm->succeededSpecialWobuType = WobuType::Avatar;
    f.gm->CheckSpecialWobu();
    // Held weakly: with no video to show, the dialog may be gone by the time it is looked at.
    Ref<AdRewardAvatarDialogManager> dialog = WaitFor<AdRewardAvatarDialogManager>(f);
    ASSERT_TRUE(dialog);
    f.h.Frame();
    ASSERT_TRUE(dialog->avatarData);
    // The id is copied out now because the dialog is gone by the time ownership is checked.
    const int offered = dialog->avatarData->id;
    EXPECT_EQ(dialog->avatarData->AcquisitionCondition(), AcquisitionCondition::AdRewardWobu);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    dialog->OnYes();
    f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
    if (c.notice) {
      ASSERT_NE(PopViewQueue::Current(), nullptr);
      EXPECT_EQ(PopViewQueue::Current()->text, LocalizationManager::GetTermTranslation(c.notice));
      PopViewQueue::CloseCurrent();
      f.h.Frames(2);
      // The streamed text is evaluated only when the check fails, that is when Current() is not
      // null, so an empty queue is never dereferenced.
      EXPECT_EQ(PopViewQueue::Current(), nullptr) << PopViewQueue::Current()->text;
      EXPECT_TRUE(!dialog || dialog->isHiding) << "hiding, or already gone";
    } else {
      // Granted: the presentation plays, then the dialog closes by itself.
      EXPECT_TRUE(dialog->afterEffect->activeSelf());
    }
    ASSERT_TRUE(f.h.RunUntil([] { return !GameObject::FindObjectOfType<AdRewardAvatarDialogManager>(); }, 600));
    EXPECT_EQ(GameDataManager::GameData().HasAvatar(offered), c.notice == nullptr);
    // The close callback let the run's end go on.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
}

TEST(RunAvatarOffer, EachDeclineKeepsTheOfferAwayTenPlaysLonger) {
  CollectionFixture f;
  GameDataManager::GameData().playCount = 5;
  // The play count stays at 5 throughout, so the numbers show that declines add up: 5 + 10 = 15
  // after the first, 25 after the second. A count taken afresh from the plays would give 15 again.
  for (int expected : {15, 25}) {
    AdRewardAvatarDialogManager::ShowDialog(f.Row(39), nullptr, nullptr);
    auto* dialog = WaitFor<AdRewardAvatarDialogManager>(f);
    ASSERT_NE(dialog, nullptr);
    f.h.Frame();
    dialog->OnNo();
    // The old dialog has to be gone before the next ShowDialog, or WaitFor could find the one
    // still hiding.
    ASSERT_TRUE(f.h.RunUntil([] { return !GameObject::FindObjectOfType<AdRewardAvatarDialogManager>(); }, 300));
    EXPECT_EQ(LocalCacheManager::Load<int>(Const::AdRewardAvatarPlayCountCacheTag, 0), expected);
  }
  // The close button is no decline.
  AdRewardAvatarDialogManager::ShowDialog(f.Row(39), nullptr, nullptr);
  auto* dialog = WaitFor<AdRewardAvatarDialogManager>(f);
  f.h.Frame();
  dialog->OnHide();
  ASSERT_TRUE(f.h.RunUntil([] { return !GameObject::FindObjectOfType<AdRewardAvatarDialogManager>(); }, 300));
  EXPECT_EQ(LocalCacheManager::Load<int>(Const::AdRewardAvatarPlayCountCacheTag, 0), 25);
}

TEST(GetDialogs, TheDeclineButtonFollowsTheVideoButtonByTwoSecondsExceptOnChannel1007) {
  for (const char* channel : {"1000", "1007"}) {
    SCOPED_TRACE(channel);
    CollectionFixture f;
    MarReceive::GetInstance().SetChannelName(channel);
    GetAvatarDialogManager::ShowDialog(f.Row(7), nullptr);
    auto* dialog = WaitFor<GetAvatarDialogManager>(f);
    // The delay is counted from the moment the video button appears, so the test waits for that
    // before it measures.
    ASSERT_TRUE(f.h.RunUntil([dialog] { return dialog->videoButton->activeSelf(); }, 300));
    f.h.Frame();
    EXPECT_EQ(dialog->nothanks->activeSelf(), std::string(channel) == "1007");
    // Waiting 1.9 s and then 0.2 s more brackets the two seconds: still hidden at about 1.9, shown
    // at about 2.1. On channel 1007 the button is there from the start.
    f.h.RunSeconds(1.9);
    EXPECT_EQ(dialog->nothanks->activeSelf(), std::string(channel) == "1007");
    f.h.RunSeconds(0.2);
    EXPECT_TRUE(dialog->nothanks->activeSelf());
    // The channel is held by a shared instance, so 1000 is put back for whatever runs next.
    MarReceive::GetInstance().SetChannelName("1000");
  }
}

TEST(GetDialogs, VideoPlacesAndTheNoticesOfAFailedVideo) {
  struct Case {
    int id;
    bool background;
    const char* place;
    bool failNotice;
  };
  // Avatars 7 and 46 report different places, and a failed video raises no notice for either;
  // background 1003 shares the place of avatar 7 but does raise one.
  for (const Case c : {Case{7, false, "getgift2", false}, Case{46, false, "challenge_skin", false},
                       Case{1003, true, "getgift2", true}}) {
    SCOPED_TRACE(c.id);
    CollectionFixture f;
    HuvrenAdManager::Instance().SetMode(AdMode::Fail);
    GetItemDialog* dialog = nullptr;
    GetAvatarAdButton* button = nullptr;
    if (c.background) {
      GetBackgroundDialogManager::ShowDialog(f.Row(c.id), nullptr);
      dialog = WaitFor<GetBackgroundDialogManager>(f);
    } else {
      GetAvatarDialogManager::ShowDialog(f.Row(c.id), nullptr);
      dialog = WaitFor<GetAvatarDialogManager>(f);
    }
    ASSERT_NE(dialog, nullptr);
    // Counted before the video button shows, so that the later check measures the one impression
    // this dialog adds, whatever the log held already.
    const int impressions = AnalyticsLog::Instance().Count({{"type", "design"}, {"second", c.place}, {"third", "impression"}});
    ASSERT_TRUE(f.h.RunUntil([dialog] { return dialog->videoButton->activeSelf(); }, 300));
    button = dialog->videoButton->GetComponent<GetAvatarAdButton>();
    EXPECT_EQ(button->placeName, c.place);
    EXPECT_EQ(AnalyticsLog::Instance().Count({{"type", "design"}, {"second", c.place}, {"third", "impression"}}), impressions + 1);
    dialog->videoButton->GetComponentInChildren<Button>()->onClick.Invoke();
    f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
    EXPECT_EQ(PopViewQueue::Current() != nullptr, c.failNotice);
    // Nothing granted; the offer stays open for another try.
    EXPECT_FALSE(GameDataManager::GameData().HasAvatar(c.id));
    EXPECT_TRUE(dialog->videoButton->activeSelf());
  }
}

}  // namespace
}  // namespace wobu::run_test
