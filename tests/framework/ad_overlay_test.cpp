/*
 * Checks the ad overlay from both ends: what it puts on the screen, and what the ad service
 * answers to the code that asked for the ad. Each test starts a fresh game, requests an ad through
 * HuvrenAdManager, runs frames and then compares the recorded answers and the visibility of the
 * views. The endings covered are the timer, the ad's own button, the back key and a missing
 * network. The last test follows the banner and the native card, which stay until they are hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdBannerView.h"
#include "framework/ads/AdInterstitialView.h"
#include "framework/ads/AdNativeView.h"
#include "framework/ads/AdOverlay.h"
#include "framework/ads/AdVideoView.h"

namespace wobu {
namespace {

using test::FrameworkGame;

// Looks at the whole parent chain, so a view whose parent is switched off counts as not shown; a
// null view does too.
bool Shown(Behaviour* view) { return view && view->gameObject()->activeInHierarchy(); }

TEST(AdOverlayTest, TheVideoShowsItsSecondsAtTimeScaleZeroAndItsSkipButtonAnswersCancel) {
  FrameworkGame g;
  AdOverlay* overlay = AdOverlay::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(Shown(overlay->video()));
  // The stopped game clock is the point of the test: the countdown and the skip button below have
  // to work without it.
  Time::SetTimeScale(0.0f);
  std::vector<HuvrenVideoStatus> answers;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { answers.push_back(s); }, HuvrenVideoPlace("revive"));
  g.h.Frames(2);
  ASSERT_TRUE(Shown(overlay->video()));
  EXPECT_EQ(overlay->video()->shownSeconds(), 3);
  // A span of 1.2 seconds crosses a whole second wherever it starts, so the number must have
  // dropped by now.
  g.h.RunSeconds(1.2);
  EXPECT_EQ(overlay->video()->shownSeconds(), 2) << "counts down in real time";
  // It covers the screen: a tap anywhere lands on the film, never on the game.
  EXPECT_TRUE(EventSystem::IsPointerOverUI({375, 700}));

  g.TapOn(overlay->gameObject(), "AdOverlay/Video/Skip/SkipButton");
  g.h.Frames(2);
  // CLOSE follows the outcome, here CANCEL and in the next test SUCCESS, so a caller can tell the
  // result from the moment the ad is gone.
  EXPECT_EQ(answers, (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::CANCEL,
                                                      HuvrenVideoStatus::CLOSE}));
  EXPECT_FALSE(Shown(overlay->video()));
  Time::SetTimeScale(1.0f);
}

TEST(AdOverlayTest, AVideoWatchedToTheEndAnswersSuccessAndLeaves) {
  FrameworkGame g;
  std::vector<HuvrenVideoStatus> answers;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { answers.push_back(s); }, HuvrenVideoPlace("revive"));
  // The extra 0.2 seconds carry the run past the end of the film, so that the closing answer has
  // arrived too.
  g.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.2);
  EXPECT_EQ(answers, (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::SUCCESS,
                                                      HuvrenVideoStatus::CLOSE}));
  EXPECT_FALSE(Shown(AdOverlay::Instance()->video()));
}

TEST(AdOverlayTest, AnInterstitialCallsBackExactlyOnceHoweverItEnds) {
  enum class End { Timer, CloseButton, NoNetwork };
  for (End end : {End::Timer, End::CloseButton, End::NoNetwork}) {
    SCOPED_TRACE(static_cast<int>(end));
    FrameworkGame g;
    // The fixture starts with capped pacing; this mode keeps the cap from deciding whether the ad
    // appears.
    HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Always);
    AdOverlay* overlay = AdOverlay::Instance();
    if (end == End::NoNetwork) HuvrenAdManager::Instance().SetMode(AdMode::NoNet);
    std::vector<HuvrenIntersitialStatus> answers;
    HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus s) { answers.push_back(s); }, "");
    g.h.Frames(2);
    // Without a network nothing is put on the screen, yet the caller still gets its one answer,
    // FAIL.
    EXPECT_EQ(Shown(overlay->interstitial()), end != End::NoNetwork);
    if (end == End::CloseButton) g.TapOn(overlay->gameObject(), "AdOverlay/Interstitial/Panel/Close/IconButton");
    // Runs past the ad's full time in the button case as well, so a timer left running after the
    // tap would show up as a second answer.
    g.h.RunSeconds(HuvrenAdManager::kInterstitialSeconds + 1.0);
    // Has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], end == End::NoNetwork ? HuvrenIntersitialStatus::FAIL : HuvrenIntersitialStatus::CLOSE);
    EXPECT_FALSE(Shown(overlay->interstitial()));
  }
}

// Pressed while an ad covers the screen, the back key acts on the ad as its own button would,
// and nothing of it is left for after the ad: no exit confirmation, no dialog's entry used up.
TEST(AdOverlayTest, TheBackKeyOnAnAdActsOnTheAdAndOpensNothingAfterwards) {
  enum class Ad { Video, Interstitial };
  for (Ad ad : {Ad::Video, Ad::Interstitial}) {
    // With the two ads this gives four runs: each ad with an empty back stack and with an entry on
    // it.
    for (bool dialogBelow : {false, true}) {
      SCOPED_TRACE(std::string(ad == Ad::Video ? "video" : "interstitial") + (dialogBelow ? " over a dialog" : ""));
      FrameworkGame g;
      HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Always);
      int dialogClosed = 0;
      // Stands for an open dialog: only its entry on the back stack matters here, and the counter
      // tells when that entry is run.
      if (dialogBelow) g.back()->SetAction([&] { ++dialogClosed; });
      std::vector<HuvrenVideoStatus> video;
      std::vector<HuvrenIntersitialStatus> interstitial;
      if (ad == Ad::Video) {
        HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { video.push_back(s); }, HuvrenVideoPlace("revive"));
      } else {
        HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus s) { interstitial.push_back(s); }, "");
      }
      // Lets the ad come up before the key is pressed, so that the press belongs to the ad.
      g.h.Frames(10);
      g.PressBack(2);
      if (ad == Ad::Video) {
        EXPECT_EQ(video, (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::CANCEL,
                                                         HuvrenVideoStatus::CLOSE}));
      } else {
        EXPECT_EQ(interstitial, std::vector<HuvrenIntersitialStatus>{HuvrenIntersitialStatus::CLOSE});
      }
      EXPECT_FALSE(HuvrenAdManager::Instance().videoShowing() || HuvrenAdManager::Instance().interstitialShowing());
      // Long after the ad: nothing was queued.
      g.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
      EXPECT_FALSE(g.Open("ApplicationExitConfirmDialog"));
      EXPECT_FALSE(DialogManager::isShowing());
      EXPECT_EQ(dialogClosed, 0);
      // The entry below is still on the stack, which shows that the press on the ad did not take
      // it.
      EXPECT_EQ(g.back()->backActionStack.size(), dialogBelow ? 1u : 0u);
      // The next press is the screen's again.
      g.PressBack(3);
      // With an entry on the stack the press runs it and the exit confirmation stays away; with an
      // empty stack the press opens the confirmation.
      EXPECT_EQ(dialogClosed, dialogBelow ? 1 : 0);
      EXPECT_EQ(g.Open("ApplicationExitConfirmDialog"), !dialogBelow);
    }
  }
}

TEST(AdOverlayTest, TheBannerStripFollowsTheServiceAndTheNativeCardItsRectangle) {
  FrameworkGame g;
  AdOverlay* overlay = AdOverlay::Instance();
  EXPECT_TRUE(Shown(overlay->banner()));
  // The banner is hidden through the ad service and brought back through MarReceive, so both
  // routes must reach the same strip.
  HuvrenAdManager::Instance().HideBanner(false);
  g.h.Frame();
  EXPECT_FALSE(Shown(overlay->banner()));
  MarReceive::GetInstance().ShowBanner("0");
  g.h.Frame();
  EXPECT_TRUE(Shown(overlay->banner()));
  // The view has just been switched on; its rectangle is read only after layout has run.
  Canvas::ForceUpdateCanvases();
  auto* strip = overlay->banner()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(strip->worldRect().y, 0.0f) << "along the bottom";

  EXPECT_FALSE(Shown(overlay->native()));
  // x 60, top 420 from the screen's top, 630 x 260 screen pixels (1:1 on a 750-wide screen).
  HuvrenAdManager::Instance().ShowNative(60, 420, 630, 260);
  g.h.Frame();
  ASSERT_TRUE(Shown(overlay->native()));
  Canvas::ForceUpdateCanvases();
  const Rect card = overlay->native()->card->worldRect();
  EXPECT_NEAR(card.x, 60, 0.5) << card.x << " " << card.y << " " << card.width << " " << card.height;
  // The request counts down from the top, while world rectangles count up from the bottom. On a
  // screen 1334 high the card's top edge is at 1334 - 420 = 914 and its lower edge at 914 - 260 =
  // 654.
  EXPECT_NEAR(card.y + card.height, 1334 - 420, 0.5);
  EXPECT_NEAR(card.width, 630, 0.5);
  EXPECT_NEAR(card.height, 260, 0.5);
  HuvrenAdManager::Instance().HideNative();
  g.h.Frame();
  EXPECT_FALSE(Shown(overlay->native()));
}

}  // namespace
}  // namespace wobu
