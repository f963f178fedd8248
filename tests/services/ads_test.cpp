#include <gtest/gtest.h>

#include <vector>

#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"

namespace wobu {
namespace {

struct AdFixture {
  explicit AdFixture(AdMode mode) {
    HuvrenAdManager::Instance().Reset();
    HuvrenAdManager::Instance().SetMode(mode);
  }
  ~AdFixture() { HuvrenAdManager::Instance().SetMode(AdMode::Ready); }
  Harness h;
};

std::vector<HuvrenVideoStatus> PlayVideo(AdFixture& f, bool skip = false) {
  std::vector<HuvrenVideoStatus> statuses;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { statuses.push_back(s); },
                                        HuvrenVideoPlace("revive"));
  EXPECT_TRUE(statuses.empty()) << "answers never arrive inside the call";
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
  Time::SetTimeScale(0.0f);
  EXPECT_EQ(PlayVideo(f, true),
            (std::vector<HuvrenVideoStatus>{HuvrenVideoStatus::SHOW, HuvrenVideoStatus::CANCEL,
                                            HuvrenVideoStatus::CLOSE}));
  std::vector<HuvrenVideoStatus> second;
  HuvrenAdManager::Instance().ShowVideo([&](HuvrenVideoStatus s) { second.push_back(s); }, HuvrenVideoPlace("x"));
  f.h.Frames(5);
  EXPECT_TRUE(HuvrenAdManager::Instance().videoShowing());
  EXPECT_GT(HuvrenAdManager::Instance().videoRemaining(), 0.0f);
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds);
  EXPECT_EQ(second.back(), HuvrenVideoStatus::CLOSE);
}

TEST(AdsTest, InterstitialCallsBackExactlyOnceInEveryMode) {
  for (AdMode mode : {AdMode::Ready, AdMode::NoNet, AdMode::NoReady}) {
    AdFixture f(mode);
    int calls = 0;
    HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus) { ++calls; }, "");
    int overlapping = 0;
    HuvrenAdManager::Instance().ShowInterstitial([&](HuvrenIntersitialStatus) { ++overlapping; }, "");
    f.h.RunSeconds(3.0);
    EXPECT_EQ(calls, 1) << ToString(mode);
    EXPECT_EQ(overlapping, 1) << ToString(mode);
    EXPECT_FALSE(HuvrenAdManager::Instance().interstitialShowing());
  }
}

TEST(AdsTest, BannerCrossAndNativeState) {
  AdFixture f(AdMode::Ready);
  auto& ads = HuvrenAdManager::Instance();
  EXPECT_TRUE(ads.bannerVisible());
  ads.HideBanner(false);
  ads.HideCross();
  EXPECT_FALSE(ads.bannerVisible());
  EXPECT_FALSE(ads.crossVisible());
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
