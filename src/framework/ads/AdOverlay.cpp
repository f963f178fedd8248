/*
 * Polls HuvrenAdManager once per frame and makes the views match its answers; the manager holds
 * the state and the views never decide for themselves when to appear. Showing comes before Tick or
 * Place, so a view is laid out in the same frame it appears. The start times live here and not in
 * the views, so a rebuild for a new language does not restart a running film.
 */
#include "framework/ads/AdOverlay.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ads/AdBannerView.h"
#include "framework/ads/AdInterstitialView.h"
#include "framework/ads/AdNativeView.h"
#include "framework/ads/AdVideoView.h"
#include "framework/localization/LanguageManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {
namespace {

void Show(Behaviour* view, bool shown) {
  // Touches the object only when its state differs, since this runs every frame.
  if (view && view->gameObject()->activeSelf() != shown) view->gameObject()->SetActive(shown);
}

}  // namespace

void AdOverlay::Awake() {
  duplicate_ = CheckInstance();
  if (duplicate_) return;
  Build();
}

void AdOverlay::Build() {
  if (root_) {
    // Gone at the end of the frame; hidden now so only the new views draw.
    root_->SetActive(false);
    Destroy(root_.Get());
  }
  // Recorded before the views read their words, so LateUpdate can tell when those words are out of
  // date.
  wordsGeneration_ = LanguageManager::wordsGeneration();
  GameObject* root = DialogKit::CreateCanvas("AdOverlay", DialogStyle::kAdOverlayOrder, transform());
  root_ = root;
  canvas_ = root->GetComponent<Canvas>();
  // Back to front: a video covers an interstitial, which covers the banner and the card.
  native_ = AdNativeView::Build(root->transform());
  banner_ = AdBannerView::Build(root->transform());
  interstitial_ = AdInterstitialView::Build(root->transform());
  video_ = AdVideoView::Build(root->transform());
  for (Behaviour* view : {static_cast<Behaviour*>(native_.Get()), static_cast<Behaviour*>(interstitial_.Get()),
                          static_cast<Behaviour*>(video_.Get())})
    view->gameObject()->SetActive(false);
}

void AdOverlay::LateUpdate() {
  // A duplicate has built no views and never recorded a words generation, so going on could make
  // it build a second overlay.
  if (duplicate_) return;
  // A language picked in the settings: the banner and the card speak it at once.
  if (wordsGeneration_ != LanguageManager::wordsGeneration()) Build();
  const HuvrenAdManager& ads = HuvrenAdManager::Instance();
  const double now = Time::realtimeSinceStartupAsDouble();

  const bool video = ads.videoShowing();
  // A negative value means not showing. The first frame of a showing stores the time, so elapsed
  // starts at 0, and hiding resets it for the next one.
  if (video && videoSince_ < 0) videoSince_ = now;
  if (!video) videoSince_ = -1;
  Show(video_.Get(), video);
  // The subtraction is done in double and only the small difference becomes a float, which keeps
  // motion smooth after a long run.
  if (video && video_) video_->Tick(static_cast<float>(now - videoSince_), ads.videoRemaining(), ads.videoLength());

  const bool interstitial = ads.interstitialShowing();
  if (interstitial && interstitialSince_ < 0) interstitialSince_ = now;
  if (!interstitial) interstitialSince_ = -1;
  Show(interstitial_.Get(), interstitial);
  if (interstitial && interstitial_)
    interstitial_->Tick(static_cast<float>(now - interstitialSince_), HuvrenAdManager::kInterstitialSeconds);

  Show(banner_.Get(), ads.bannerVisible());

  Show(native_.Get(), ads.nativeVisible());
  // Read again each frame, so a moved rectangle or a changed canvas scale takes effect at once.
  if (ads.nativeVisible() && native_ && canvas_) native_->Place(ads.nativeRect(), canvas_->currentScaleFactor());
}

}  // namespace wobu
