/*
 * Imitates an advertising service with timers, answering as the chosen mode says. A request is
 * either refused through a delayed callback or starts a sequence on AdRunner that reports back
 * when its time is up. Callbacks for requests therefore never run inside the request call itself.
 * Each kind of full-screen ad has a showing flag, a stored callback and a generation number; a
 * sequence that wakes to find a newer generation ends without touching the shared state.
 */
#include "services/ads/HuvrenAdManager.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "services/ads/AdRunner.h"

namespace wobu {
namespace {

// Even with no delay the action waits for the next frame, so the caller finishes its own work
// before the answer arrives. The wait is in real time, so a paused or slowed game does not hold it
// up.
Sequence RunLater(float realSeconds, std::function<void()> action) {
  if (realSeconds > 0.0f) {
    co_await WaitRealSeconds(realSeconds);
  } else {
    co_await NextFrame();
  }
  action();
}

}  // namespace

HuvrenAdManager& HuvrenAdManager::Instance() {
  static HuvrenAdManager instance;
  return instance;
}

void HuvrenAdManager::Init() {
  initialized_ = true;
  Log::Info(std::string("advertising service ready; videos answer ") + ToString(mode_));
}

bool HuvrenAdManager::IsReadyVideo() const { return mode_ != AdMode::NoReady && mode_ != AdMode::NoNet; }

void HuvrenAdManager::Later(float realSeconds, std::function<void()> action) {
  AdRunner::Instance()->StartSequence(RunLater(realSeconds, std::move(action)));
}

void HuvrenAdManager::ShowVideo(std::function<void(HuvrenVideoStatus)> callback, const HuvrenVideoPlace& place) {
  ++videoRequests_;
  if (!callback) callback = [](HuvrenVideoStatus) {};
  // Binds a status to the callback, giving the argument-free action that Later expects.
  auto answer = [callback](HuvrenVideoStatus status) { return [callback, status] { callback(status); }; };
  // A running video keeps its callback and timing; the second request only gets its own failure.
  if (videoShowing_) {
    Later(0.0f, answer(HuvrenVideoStatus::FAIL));
    return;
  }
  switch (mode_) {
    case AdMode::NoNet: Later(0.0f, answer(HuvrenVideoStatus::NONET)); return;
    case AdMode::NoReady: Later(0.0f, answer(HuvrenVideoStatus::NOREADY)); return;
    case AdMode::Fail: Later(0.5f, answer(HuvrenVideoStatus::FAIL)); return;
    case AdMode::Ready:
    // Cancel mode also plays a video, only with its own duration and a different outcome.
    case AdMode::Cancel: break;
  }
  videoShowing_ = true;
  videoSkipped_ = false;
  videoPlace_ = place.ShowPlace;
  videoCallback_ = std::move(callback);
  const bool cancels = mode_ == AdMode::Cancel;
  const float seconds = cancels ? kCancelModeSeconds : kVideoSeconds;
  videoEndsAt_ = Time::realtimeSinceStartupAsDouble() + seconds;
  videoLength_ = seconds;
  AdRunner::Instance()->StartSequence(
      RunVideo(++videoGeneration_, seconds, cancels ? HuvrenVideoStatus::CANCEL : HuvrenVideoStatus::SUCCESS));
}

Sequence HuvrenAdManager::RunVideo(int generation, float seconds, HuvrenVideoStatus outcome) {
  HuvrenAdManager& ads = Instance();
  co_await NextFrame();
  // Reset may have run during the wait and cleared the callback, so the generation is checked
  // before it is used.
  if (generation != ads.videoGeneration_) co_return;
  ads.videoCallback_(HuvrenVideoStatus::SHOW);
  const double end = Time::realtimeSinceStartupAsDouble() + seconds;
  // A skip is noticed on the next frame. As SHOW was sent before this loop, a skipped video still
  // reports SHOW, CANCEL and CLOSE in that order.
  while (Time::realtimeSinceStartupAsDouble() < end && !ads.videoSkipped_) {
    co_await NextFrame();
    if (generation != ads.videoGeneration_) co_return;
  }
  if (ads.videoSkipped_) outcome = HuvrenVideoStatus::CANCEL;
  ads.videoShowing_ = false;
  // The flag is cleared and the callback moved out before it is called, so the callback can
  // request another video without its new stored callback being overwritten.
  auto callback = std::move(ads.videoCallback_);
  ads.videoCallback_ = nullptr;
  callback(outcome);
  callback(HuvrenVideoStatus::CLOSE);
}

void HuvrenAdManager::SkipVideo() {
  if (videoShowing_) videoSkipped_ = true;
}

// RunVideo takes its own end time after waiting a frame, so this may reach zero slightly before
// the video ends; it is held at zero from then on.
float HuvrenAdManager::videoRemaining() const {
  if (!videoShowing_) return 0.0f;
  const double left = videoEndsAt_ - Time::realtimeSinceStartupAsDouble();
  return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

void HuvrenAdManager::ShowInterstitial(std::function<void(HuvrenIntersitialStatus)> callback, const std::string&) {
  ++interstitialRequests_;
  if (!callback) callback = [](HuvrenIntersitialStatus) {};
  if (mode_ == AdMode::NoNet || interstitialShowing_ || videoShowing_ || !pacing_.WouldFill()) {
    // Nothing to show, but the flow behind the request goes on: exactly one answer, at once.
    Later(0.0f, [callback] { callback(HuvrenIntersitialStatus::FAIL); });
    return;
  }
  // Pacing and the shown count change only here, past the refusals, so a refused request counts in
  // interstitialRequests_ alone.
  pacing_.Shown();
  ++interstitialsShown_;
  interstitialShowing_ = true;
  interstitialCallback_ = std::move(callback);
  AdRunner::Instance()->StartSequence(RunInterstitial(++interstitialGeneration_));
}

Sequence HuvrenAdManager::RunInterstitial(int generation) {
  co_await WaitRealSeconds(kInterstitialSeconds);
  HuvrenAdManager& ads = Instance();
  if (generation == ads.interstitialGeneration_) ads.FinishInterstitial();
}

void HuvrenAdManager::CloseInterstitial() {
  if (!interstitialShowing_) return;
  // Makes the pending timer stale. If interstitial 1 is closed early the number becomes 2 and the
  // next one shown gets 3, so timer 1 wakes, finds 3 and does not close the newer one.
  ++interstitialGeneration_;
  FinishInterstitial();
}

// True means the press was used up by an advertisement and the game should not act on it as well.
// A video is checked first.
bool HuvrenAdManager::BackPressed() {
  if (videoShowing_) {
    SkipVideo();
    return true;
  }
  if (interstitialShowing_) {
    CloseInterstitial();
    return true;
  }
  return false;
}

// Shared by the timer and the early close. State is cleared before the callback runs, so the
// callback can ask for another interstitial.
void HuvrenAdManager::FinishInterstitial() {
  interstitialShowing_ = false;
  auto callback = std::move(interstitialCallback_);
  interstitialCallback_ = nullptr;
  if (callback) callback(HuvrenIntersitialStatus::CLOSE);
}

void HuvrenAdManager::HideBanner(bool) { bannerVisible_ = false; }

void HuvrenAdManager::ShowNative(float x, float y, float width, float height) {
  nativeVisible_ = true;
  nativeRect_ = Rect(x, y, width, height);
}

// Drops running ads without calling their callbacks, and raises both generations so that their
// sequences end quietly when they wake. The mode and the initialised flag are kept.
void HuvrenAdManager::Reset() {
  videoShowing_ = false;
  videoSkipped_ = false;
  videoCallback_ = nullptr;
  interstitialShowing_ = false;
  interstitialCallback_ = nullptr;
  ++interstitialGeneration_;
  bannerVisible_ = true;
  crossVisible_ = true;
  nativeVisible_ = false;
  videoRequests_ = 0;
  interstitialRequests_ = 0;
  interstitialsShown_ = 0;
  pacing_.Reset();
  ++videoGeneration_;
}

}  // namespace wobu
