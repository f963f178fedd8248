/*
 * Runs a timed offer to continue and reports the answer through one of two callbacks. ShowDialog
 * stores the callbacks in the cache before it asks for the scene, BuildScene lays out the dialog
 * and hands its parts to the manager, and Start begins the countdown. The buttons, the timeout and
 * the back action all lead to hiding the dialog, after which OnHided takes it down and runs the
 * callback. isYes alone decides which one, so it has to be set before hiding starts.
 */
#include "run/dialogs/ContinueDialogManager.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "data/LocalCacheManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"


namespace wobu {
namespace {

void BuildScene(Scene&) {
  DialogFrame f = DialogKit::BuildDialog("ContinueDialog", DialogStyle::kDialogOrder, {620, 640});
  auto* manager = f.root->AddComponent<ContinueDialogManager>();
  manager->dialogAnimator = f.animator;
  Ref<ContinueDialogManager> self = manager;
  RectTransform* panel = f.panel;
  DialogKit::Title(panel, RunWords::UI(10101, "Continue?"), 40);
  // The gauge drains round the play mark as the offer runs out.
  Image* back = RunUi::Panel("GaugeBack", panel, {0.5f, 0.5f}, {0, 40}, {250, 250}, Color::FromHex("#EDE4F7"), false);
  back->SetSprite(RunUi::DiscSprite());
  Image* gauge = RunUi::Panel("Gauge", panel, {0.5f, 0.5f}, {0, 40}, {250, 250}, DialogStyle::kAccent, false);
  gauge->SetSprite(RunUi::DiscSprite());
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Radial360;
  gauge->fillOrigin = static_cast<int>(Image::Origin360::Top);
  // The fill runs counter-clockwise from the top, so as the amount falls the gap opens clockwise
  // from the top, like a clock hand sweeping round.
  gauge->fillClockwise = false;
  // Added after the gauge so that it covers the middle. The 250 disc with a 184 hole leaves a ring
  // (250 - 184) / 2 = 33 units wide.
  Image* hole = RunUi::Panel("GaugeHole", panel, {0.5f, 0.5f}, {0, 40}, {184, 184}, DialogStyle::kPanel, false);
  hole->SetSprite(RunUi::DiscSprite());
  // The seconds left in the ring's hole, the play mark small above them.
  RunUi::Label("Play", panel, {0.5f, 0.5f}, {4, 104}, {80, 50}, "\xE2\x96\xB6", 40, DialogStyle::kAccent);
  Text* seconds = RunUi::Label("Seconds", panel, {0.5f, 0.5f}, {0, 24}, {170, 130}, "", 110, DialogStyle::kAccent);
  RectTransform* row = DialogKit::ButtonRow(panel);
  Button* yes = DialogKit::MakeButton(row, RunWords::UI(10102, "Watch a video to continue"),
                                      DialogKit::ButtonStyle::Primary, {500, 104}, "VideoButton");
  yes->onClick.AddListener([self] {
    if (self) self->OnYes();
  });
  // The way out appears once half the time has gone, below the panel.
  RectTransform* closeSpot = DialogKit::Place("CloseSpot", f.root->transform(), {0.5f, 0.5f}, {0, -420}, {320, 96});
  Button* close = DialogKit::MakeButton(closeSpot, RunWords::UI(10103, "No thanks"), DialogKit::ButtonStyle::Secondary,
                                        {320, 96}, "CloseButton");
  close->onClick.AddListener([self] {
    if (self) self->OnHide();
  });
  // Hidden through its holder, which is also the object stored in close_; Start's countdown
  // switches it on at half time.
  closeSpot->gameObject()->SetActive(false);
  manager->gauge = gauge;
  manager->secondsText = seconds;
  manager->close_ = closeSpot->gameObject();
  manager->yesButton = yes;
}

}  // namespace

void ContinueDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildScene); }

void ContinueDialogManager::ShowDialog(Action yesCallback, Action noCallback) {
  // The dialog lives in a scene of its own, so the callbacks wait under fixed tags until OnHided
  // loads them. An empty callback is replaced by EmptyAction, which also overwrites whatever an
  // earlier dialog left under that tag.
  LocalCacheManager::Save<Action>(YesCallbackTag, yesCallback ? std::move(yesCallback) : ActionExtensions::EmptyAction());
  LocalCacheManager::Save<Action>(NoCallbackTag, noCallback ? std::move(noCallback) : ActionExtensions::EmptyAction());
  DialogManager::ShowDialog([] {
    if (TransitionManager::ExistsInstance()) {
      TransitionManager::Instance()->LoadSceneAdditive(GameScenes::ContinueDialog, SceneType::Default);
    } else {
      SceneManager::Instance().LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    }
  });
}

void ContinueDialogManager::Start() {
  DialogManagerParent::Start();
  show_close = false;
  // A setting of zero or less becomes one second, which keeps the division by seconds in the
  // countdown valid.
  countdownSeconds = static_cast<float>(
      std::max(1, HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ads_rv_revive_time_count)));
  Ref<ContinueDialogManager> self = this;
  const float seconds = countdownSeconds;
  // Fills the label at once, as BuildScene leaves it blank.
  ShowSecondsLeft(seconds);
  gaugeSequence = BehaviourExtensions::CallWaitForRealTimeSeconds(
      this, seconds,
      [self, seconds](float elapsed) {
        if (!self) return;
        // With 5 seconds and 2.5 elapsed, t is 0.5: the gauge is half full, the label reads 3 and
        // the close button appears. The clamp keeps the fill within 0 to 1 when a long frame
        // overshoots the end.
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        if (self->gauge) self->gauge->SetFillAmount(1.0f - t);
        self->ShowSecondsLeft(seconds - elapsed);
        // show_close makes this a single switch instead of one on each tick.
        if (t >= 0.5f && !self->show_close) {
          self->show_close = true;
          if (self->close_) self->close_->SetActive(true);
        }
      },
      [self] {
        if (self) self->OnNo();
      });
  if (BackButtonManager::ExistsInstance()) {
    // The back action leaves isYes alone: pressed by itself it counts as "no", while OnYes sets
    // the flag before popping the entry.
    BackButtonManager::Instance()->SetAction([self] {
      if (!self) return;
      self->gaugeSequence.Stop();
      self->Hide();
    });
  }
}

void ContinueDialogManager::ShowSecondsLeft(float left) {
  // Rounded up: "1" shows until the very end, never "0" while the offer still stands.
  const int whole = std::max(0, static_cast<int>(std::ceil(left - 1e-4f)));
  // The label is touched only when the whole number changes, not on each tick.
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  if (secondsText) secondsText->SetText(std::to_string(whole));
}

// Common way out for both buttons and the timeout. With a back button manager the entry set in
// Start has to leave its stack; without one, the same two steps are done here: stop the countdown,
// then hide.
void ContinueDialogManager::PopEntry() {
  if (BackButtonManager::ExistsInstance()) {
    BackButtonManager::Instance()->PopAction(false);
  } else {
    gaugeSequence.Stop();
    Hide();
  }
}

void ContinueDialogManager::OnYes() {
  if (isHiding) return;
  // Must come before PopEntry, because OnHided reads the flag to choose the callback.
  isYes = true;
  PopEntry();
}

void ContinueDialogManager::OnNo() {
  if (isHiding) return;
  PopEntry();
}

void ContinueDialogManager::OnHide() {
  if (isHiding) return;
  PopEntry();
}

void ContinueDialogManager::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  // Without an animator there is no closing animation to wait for, so the dialog finishes here.
  if (!dialogAnimator) OnHided();
}

void ContinueDialogManager::OnHided() {
  // Lets the teardown and the callback run once, even if the end of hiding is reported again.
  if (hided_) return;
  hided_ = true;
  const bool yes = isYes;
  // The answer is copied into the lambda, so the deferred step does not read this object. The
  // callback is loaded into a local and run last, after the dialog has been released and its
  // scene's unloading requested, so it may open the next screen.
  BehaviourExtensions::CallWaitForOneFrame(this, [yes] {
    DialogManager::HideDialog();
    const Action callback = LocalCacheManager::Load<Action>(yes ? YesCallbackTag : NoCallbackTag,
                                                            ActionExtensions::EmptyAction());
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(GameScenes::ContinueDialog);
    else SceneManager::Instance().UnloadSceneAsync(SceneName);
    if (callback) callback();
  });
}

}  // namespace wobu
