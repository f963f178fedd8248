/*
 * Plays simulated videos and interstitials through HuvrenAdManager and checks which answers come
 * back, in what order and when. AdFixture brings up a Harness on a temporary data folder and then
 * puts the ad manager, its pacing and the remote settings into a known state. AskInterstitial and
 * PlayVideo make a request, run frames past the ad's length and return the recorded answers. Mode,
 * pacing and settings live in singletons, so the fixture's destructor sets them back for the next
 * test. The pacing tests depend on the exact order of RunStarted calls and on the seconds each
 * request uses up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/remote/RemoteSettings.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

struct AdFixture {
  // Both members are constructed before this body runs, so the manager is reset with the temporary
  // folder and the engine already in place.
  explicit AdFixture(AdMode mode, InterstitialMode interstitials = InterstitialMode::Capped) {
    HuvrenAdManager::Instance().Reset();
    HuvrenAdManager::Instance().SetMode(mode);
    HuvrenAdManager::Instance().pacing().SetMode(interstitials);
    RemoteSettings::Instance().Clear();
  }
  ~AdFixture() {
    HuvrenAdManager::Instance().SetMode(AdMode::Ready);
    HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Capped);
    RemoteSettings::Instance().Clear();
  }
  // The day's run count lives in the encrypted store.
  test::ScopedDataDir data;
  // Declared after the data folder and therefore destroyed before it: the engine ends while its
  // folder still exists.
  Harness h;
};

// Asks for an interstitial and lets it play out: whether it went on screen, and its answers.
struct Asked {
  bool shown = false;
  std::vector<HuvrenIntersitialStatus> answers;
};
// The callback writes into a local by reference, so the helper must run past the ad's length
// before it returns. Each call thus uses up at least kInterstitialSeconds + 0.5 of real time,
// which the interval arithmetic in the pacing tests takes into account.
Asked AskInterstitial(AdFixture& f) {
  Asked asked;
  auto& ads = HuvrenAdManager::Instance();
  ads.ShowInterstitial([&](HuvrenIntersitialStatus s) { asked.answers.push_back(s); }, "");
  asked.shown = ads.interstitialShowing();
  if (!asked.shown) {
    // "Not shown" comes at once, not after an interstitial's length.
    f.h.Frame();
    EXPECT_EQ(asked.answers, std::vector<HuvrenIntersitialStatus>{HuvrenIntersitialStatus::FAIL});
  }
  // Runs the full length even after a refusal, so that a late second answer would still be caught
  // by the count below.
  f.h.RunSeconds(HuvrenAdManager::kInterstitialSeconds + 0.5);
  EXPECT_EQ(asked.answers.size(), 1u) << "every request is answered exactly once";
  return asked;
}

std::vector<HuvrenVideoStatus> PlayVideo(AdFixture& f, bool skip = false) {
  std::vector<HuvrenVideoStatus> statuses;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { statuses.push_back(s); },
                                        HuvrenVideoPlace("revive"));
  EXPECT_TRUE(statuses.empty()) << "answers never arrive inside the call";
  // Ten frames let SHOW go out first; the skip then has a running video to cancel.
  if (skip) {
    f.h.Frames(10);
    HuvrenAdManager::Instance().SkipVideo();
  }
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
  return statuses;
}

TEST(AdsTest, VideoStatusesFollowTheMode) {
  using S = HuvrenVideoStatus;
  struct Case {
    AdMode mode;
    bool ready;
    std::vector<S> statuses;
  };
  // Cancel and Fail count as ready although neither ends in SUCCESS: readiness says that a video
  // can be asked for, not that a reward will follow. The comparison covers the order as well as
  // the set of answers.
  const Case cases[] = {
      {AdMode::Ready, true, {S::SHOW, S::SUCCESS, S::CLOSE}},
      {AdMode::Cancel, true, {S::SHOW, S::CANCEL, S::CLOSE}},
      {AdMode::Fail, true, {S::FAIL}},
      {AdMode::NoReady, false, {S::NOREADY}},
      {AdMode::NoNet, false, {S::NONET}},
  };
  for (const Case& c : cases) {
    AdFixture f(c.mode);
    EXPECT_EQ(HuvrenAdManager::Instance().IsReadyVideo(), c.ready) << ToString(c.mode);
    EXPECT_EQ(PlayVideo(f), c.statuses) << ToString(c.mode);
    EXPECT_FALSE(HuvrenAdManager::Instance().videoShowing());
  }
}

TEST(AdsTest, SkipCancelsAndVideoRunsInRealTimeWhileTheGameIsStopped) {
  AdFixture f(AdMode::Ready);
  // With the time scale at zero, game time stands still. The videos below can end only if their
  // timer counts real time.
  Time::SetTimeScale(0.0f);
  EXPECT_EQ(PlayVideo(f, true),
            (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::CANCEL,
                                            HuvrenVideoStatus::CLOSE}));
  std::vector<HuvrenVideoStatus> second;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { second.push_back(s); }, HuvrenVideoPlace("x"));
  f.h.Frames(5);
  EXPECT_TRUE(HuvrenAdManager::Instance().videoShowing());
  EXPECT_GT(HuvrenAdManager::Instance().videoRemaining(), 0.0f);
  // Five frames have already played, so one more full length takes the video past its end.
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds);
  EXPECT_EQ(second.back(), HuvrenVideoStatus::CLOSE);
}

TEST(AdsTest, InterstitialCallsBackExactlyOnceInEveryMode) {
  // InterstitialMode::Always takes pacing out of the picture, leaving the ad mode alone to decide
  // the answer.
  for (AdMode mode : {AdMode::Ready, AdMode::NoNet, AdMode::NoReady}) {
    AdFixture f(mode, InterstitialMode::Always);
    int calls = 0;
    HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus) { ++calls; }, "");
    int overlapping = 0;
    // Asked before any frame has run, so it overlaps the first request. It must get its own answer
    // instead of being dropped or replacing the first callback; which status it gets is left open.
    HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus) { ++overlapping; }, "");
    f.h.RunSeconds(3.0);
    EXPECT_EQ(calls, 1) << ToString(mode);
    EXPECT_EQ(overlapping, 1) << ToString(mode);
    EXPECT_FALSE(HuvrenAdManager::Instance().interstitialShowing());
  }
}

TEST(InterstitialPacingTest, NoneInTheFirstTwoRunsOfADayThenAtMostOneEveryNinetySeconds) {
  AdFixture f(AdMode::Ready);
  auto& ads = HuvrenAdManager::Instance();
  EXPECT_FALSE(AskInterstitial(f).shown) << "before the day's first run";
  ads.RunStarted();
  EXPECT_FALSE(AskInterstitial(f).shown) << "the end of the first run";
  ads.RunStarted();
  EXPECT_FALSE(AskInterstitial(f).shown) << "the end of the second run";
  ads.RunStarted();
  const Asked third = AskInterstitial(f);
  EXPECT_TRUE(third.shown) << "the third run of the day";
  EXPECT_EQ(third.answers, std::vector<HuvrenIntersitialStatus>{HuvrenIntersitialStatus::CLOSE});
  // From when it went on screen: nothing for 90 s of real time, then one again.
  ads.RunStarted();
  EXPECT_FALSE(AskInterstitial(f).shown) << "a quick run right after";
  // Lands one second short of the interval. With L for kInterstitialSeconds, the shown ad and the
  // refused request have used 2 * (L + 0.5) seconds since it went up, so this wait brings the
  // total to about 89. The next refusal adds L + 0.5 and the wait after it 1.0, which makes about
  // 90.5 + L.
  f.h.RunSeconds(90.0 - 2 * (HuvrenAdManager::kInterstitialSeconds + 0.5) - 1.0);
  EXPECT_FALSE(AskInterstitial(f).shown) << "just inside the interval";
  f.h.RunSeconds(1.0);
  EXPECT_TRUE(AskInterstitial(f).shown) << "past the interval";
  EXPECT_EQ(ads.interstitialsShown(), 2);
  // Refusals count as requests too: five were refused and two shown, the third run's and the one
  // past the interval.
  EXPECT_EQ(ads.interstitialRequests(), 7);

  // A new day starts the count again, however long ago the last one was.
  f.h.AdvanceUtc(24 * 60 * 60);
  // 100 seconds exceed the 90-second interval, so the refusal below can come only from the new
  // day's run count.
  f.h.RunSeconds(100.0);
  ads.RunStarted();
  EXPECT_EQ(ads.pacing().RunsToday(), 1);
  EXPECT_FALSE(AskInterstitial(f).shown) << "the first run of the next day";
}

TEST(InterstitialPacingTest, TheDaysRunsOutliveTheProcess) {
  AdFixture f(AdMode::Ready);
  auto& ads = HuvrenAdManager::Instance();
  for (int i = 0; i < 3; ++i) ads.RunStarted();
  // A new process: nothing on screen is remembered, the day's runs are.
  ads.Reset();
  EXPECT_EQ(ads.pacing().RunsToday(), 3);
  // Three runs are one more than the two free ones, so the stored count alone lets this request
  // through.
  EXPECT_TRUE(AskInterstitial(f).shown);
}

TEST(InterstitialPacingTest, TheRemoteSettingsSetTheNumbersAndBrokenOnesAreRefused) {
  struct Case {
    const char* interval;
    const char* freeRuns;
    double seconds;  // what the interval reads as
    int runs;        // and the free runs
  };
  const Case cases[] = {
      {"10", "0", 10.0, 0},
      {"-30", "-1", 0.0, 0},           // negative: no wait, no free runs
      {"ninety", "two", 90.0, 2},      // not numbers: the defaults
      {"99999999", "5000", 86400.0, 1000},  // absurd: at most a day, at most 1000 runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    AdFixture f(AdMode::Ready);
    // Overrides have to come after the fixture, whose constructor clears the remote settings.
    RemoteSettings::Instance().SetOverride("ads_interstitial_interval", c.interval);
    RemoteSettings::Instance().SetOverride("ads_interstitial_free_runs", c.freeRuns);
    EXPECT_DOUBLE_EQ(InterstitialPacing::IntervalSeconds(), c.seconds);
    EXPECT_EQ(InterstitialPacing::FreeRuns(), c.runs);
  }
  AdFixture f(AdMode::Ready);
  RemoteSettings::Instance().SetOverride("ads_interstitial_interval", "10");
  RemoteSettings::Instance().SetOverride("ads_interstitial_free_runs", "0");
  // RunStarted was never called here: with zero free runs a request is filled even at a run count
  // of zero.
  EXPECT_TRUE(AskInterstitial(f).shown) << "no free runs";
  EXPECT_FALSE(AskInterstitial(f).shown);
  // Ten seconds on top of what the two requests used themselves, so the interval is over whatever
  // the ad's length.
  f.h.RunSeconds(10.0);
  EXPECT_TRUE(AskInterstitial(f).shown) << "ten seconds later";
}

TEST(InterstitialPacingTest, AlwaysFillsEveryRequestAndNeverNone) {
  struct Case {
    InterstitialMode mode;
    bool shown;
  };
  for (const Case& c : {Case{InterstitialMode::Always, true}, Case{InterstitialMode::Never, false}}) {
    SCOPED_TRACE(ToString(c.mode));
    AdFixture f(AdMode::Ready, c.mode);
    for (int i = 0; i < 3; ++i) {
      // The passes cover both sides of the capped rule: Always fills runs 1 and 2, which Capped
      // would refuse, and Never refuses run 3, which Capped would fill.
      HuvrenAdManager::Instance().RunStarted();
      EXPECT_EQ(AskInterstitial(f).shown, c.shown) << i;
    }
  }
  EXPECT_EQ(ParseInterstitialMode("capped"), InterstitialMode::Capped);
  // An unknown word gives no mode at all, which leaves the choice of a fallback to the caller.
  EXPECT_EQ(ParseInterstitialMode("sometimes"), std::nullopt);
}

TEST(AdsTest, TheBackKeyBelongsToTheAdOnScreen) {
  AdFixture f(AdMode::Ready, InterstitialMode::Always);
  auto& ads = HuvrenAdManager::Instance();
  EXPECT_FALSE(ads.BackPressed()) << "nothing on screen: the game's back key goes on";
  std::vector<HuvrenVideoStatus> video;
  ads.ShowVideo([&](HuvrenVideoStatus s) { video.push_back(s); }, HuvrenVideoPlace("revive"));
  f.h.Frames(5);
  EXPECT_TRUE(ads.BackPressed());
  // The video's CANCEL and CLOSE are given frames to arrive in.
  f.h.Frames(2);
  EXPECT_EQ(video, (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::CANCEL,
                                                   HuvrenVideoStatus::CLOSE}));
  std::vector<HuvrenIntersitialStatus> interstitial;
  ads.ShowInterstitial([&](HuvrenIntersitialStatus s) { interstitial.push_back(s); }, "");
  f.h.Frames(5);
  EXPECT_TRUE(ads.BackPressed());
  // No frame runs between the key press and this check: an interstitial's CLOSE is answered inside
  // BackPressed itself.
  EXPECT_EQ(interstitial, std::vector<HuvrenIntersitialStatus>{HuvrenIntersitialStatus::CLOSE});
  EXPECT_FALSE(ads.interstitialShowing());
  f.h.RunSeconds(2.0);
  EXPECT_EQ(interstitial.size(), 1u) << "its timer answers nothing more";
  EXPECT_FALSE(ads.BackPressed());
}

TEST(AdsTest, BannerCrossAndNativeState) {
  AdFixture f(AdMode::Ready);
  auto& ads = HuvrenAdManager::Instance();
  EXPECT_TRUE(ads.bannerVisible());
  ads.HideBanner(false);
  ads.HideCross();
  EXPECT_FALSE(ads.bannerVisible());
  EXPECT_FALSE(ads.crossVisible());
  // MarReceive acts on the same banner state, so this undoes the HideBanner call made on the
  // manager.
  MarReceive::GetInstance().ShowBanner("0");
  EXPECT_TRUE(ads.bannerVisible());
  ads.ShowNative(10, 20, 300, 200);
  EXPECT_TRUE(ads.nativeVisible());
  EXPECT_EQ(ads.nativeRect().width, 300);
  EXPECT_EQ(MarReceive::GetInstance().getChannelName(), "1000");
  EXPECT_FALSE(MarReceive::GetInstance().getBigNativeFlag());
}

}  // namespace
}  // namespace wobu
