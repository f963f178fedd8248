#pragma once
#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"

namespace wobu {

class AdBannerView;
class AdInterstitialView;
class AdNativeView;
class AdVideoView;
class Canvas;

// What the advertising stand-in puts on screen, drawn above everything on the persistent
// object: the rewarded video, the interstitial, the banner strip and the native card, each
// shown while the service says it is (HuvrenAdManager's on-screen state). Everything moves in
// real time, so it plays while the game's time is stopped; without a renderer only the state
// is kept.
class AdOverlay : public SceneSingleton<AdOverlay> {
 public:
  void Awake() override;
  void LateUpdate() override;

  AdVideoView* video() const { return video_.Get(); }
  AdInterstitialView* interstitial() const { return interstitial_.Get(); }
  AdBannerView* banner() const { return banner_.Get(); }
  AdNativeView* native() const { return native_.Get(); }

 private:
  // The views, in the words of the current language.
  void Build();
  Ref<GameObject> root_;
  int wordsGeneration_ = -1;
  Ref<Canvas> canvas_;
  Ref<AdVideoView> video_;
  Ref<AdInterstitialView> interstitial_;
  Ref<AdBannerView> banner_;
  Ref<AdNativeView> native_;
  double videoSince_ = -1;
  double interstitialSince_ = -1;
  bool duplicate_ = false;
};

}  // namespace wobu
