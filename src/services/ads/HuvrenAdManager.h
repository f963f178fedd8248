#pragma once
#include <functional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/sequence/Sequence.h"
#include "services/ads/AdMode.h"
#include "services/ads/HuvrenVideoStatus.h"
#include "services/ads/InterstitialPacing.h"

namespace wobu {

// The advertising service as the game reaches it. This local stand-in behaves like a real SDK:
// every call returns at once and the answers arrive later, on the main thread, in real time
// (so they arrive while the game's time is stopped). A rewarded video shows for a few seconds
// (SHOW, then SUCCESS or CANCEL when skipped, then CLOSE); --ads MODE makes every video answer
// one way. Interstitials are paced as a network paces them (InterstitialPacing); a request it
// does not fill answers FAIL ("not shown") on the next frame. What is on screen (video, interstitial, banner, native card) is kept here as state
// that the overlay draws.
class HuvrenAdManager {
 public:
  static HuvrenAdManager& Instance();

  static constexpr float kVideoSeconds = 3.0f;
  static constexpr float kCancelModeSeconds = 1.0f;
  static constexpr float kInterstitialSeconds = 1.0f;

  void Init();
  bool initialized() const { return initialized_; }
  void SetMode(AdMode mode) { mode_ = mode; }
  AdMode mode() const { return mode_; }

  bool IsReadyVideo() const;
  void ShowVideo(std::function<void(HuvrenVideoStatus)> callback, const HuvrenVideoPlace& place);
  // The skip button of the video overlay: the video answers CANCEL.
  void SkipVideo();
  void ShowInterstitial(std::function<void(HuvrenIntersitialStatus)> callback, const std::string& id);
  // The close button of the interstitial overlay: it ends now (CLOSE), its timer answers nothing.
  void CloseInterstitial();
  // The device's back key while an ad covers the screen belongs to the ad, as on a phone: it
  // skips the video or closes the interstitial as their own buttons do, now. False when no ad
  // is on screen (the game's back key goes on as usual).
  bool BackPressed();
  // The game began a run: the first runs of a day go without interstitials.
  void RunStarted() { pacing_.RunStarted(); }
  InterstitialPacing& pacing() { return pacing_; }
  void HideBanner(bool /*unused*/ = false);
  void HideCross() { crossVisible_ = false; }
  void ShowNative(float x, float y, float width, float height);
  void HideNative() { nativeVisible_ = false; }

  // On-screen state, read by the overlay and by tests.
  bool videoShowing() const { return videoShowing_; }
  float videoRemaining() const;
  // How long the video on screen runs in all (real seconds).
  float videoLength() const { return videoLength_; }
  const std::string& videoPlace() const { return videoPlace_; }
  bool interstitialShowing() const { return interstitialShowing_; }
  bool bannerVisible() const { return bannerVisible_; }
  bool crossVisible() const { return crossVisible_; }
  bool nativeVisible() const { return nativeVisible_; }
  Rect nativeRect() const { return nativeRect_; }
  int videoRequests() const { return videoRequests_; }
  int interstitialRequests() const { return interstitialRequests_; }
  int interstitialsShown() const { return interstitialsShown_; }

  // Used by MarReceive.
  void SetBannerVisible(bool visible) { bannerVisible_ = visible; }

  // Forgets everything on screen (a fresh engine in tests).
  void Reset();

 private:
  static Sequence RunVideo(int generation, float seconds, HuvrenVideoStatus outcome);
  static Sequence RunInterstitial(int generation);
  void FinishInterstitial();
  static void Later(float realSeconds, std::function<void()> action);

  bool initialized_ = false;
  AdMode mode_ = AdMode::Ready;
  bool videoShowing_ = false;
  bool videoSkipped_ = false;
  double videoEndsAt_ = 0.0;
  std::string videoPlace_;
  std::function<void(HuvrenVideoStatus)> videoCallback_;
  bool interstitialShowing_ = false;
  std::function<void(HuvrenIntersitialStatus)> interstitialCallback_;
  int interstitialGeneration_ = 0;
  float videoLength_ = 0.0f;
  bool bannerVisible_ = true;
  bool crossVisible_ = true;
  bool nativeVisible_ = false;
  Rect nativeRect_{};
  int videoRequests_ = 0;
  int interstitialRequests_ = 0;
  int interstitialsShown_ = 0;
  InterstitialPacing pacing_;
  int videoGeneration_ = 0;
};

}  // namespace wobu
