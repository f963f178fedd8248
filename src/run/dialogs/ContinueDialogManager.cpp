#include "run/dialogs/ContinueDialogManager.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "data/LocalCacheManager.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

#include <nlohmann/json.hpp>

namespace wobu {
namespace {

// Pops in, and shrinks away on "Hide"; the end of the closing clip calls OnHided. Real time, as
// the game's time is stopped while the dialog is up.
std::shared_ptr<AnimatorController> DialogController() {
  static const std::shared_ptr<AnimatorController> c = [] {
    std::vector<std::string> problems;
    return AnimationJson::ParseController(nlohmann::json::parse(R"json({
      "parameters": [{"name": "Hide", "type": "trigger"}],
      "clips": {
        "Open": {"length": 0.25, "curves": [
          {"path": "", "property": "scale.x", "keys": [[0, 0.6], [0.18, 1.06], [0.25, 1]]},
          {"path": "", "property": "scale.y", "keys": [[0, 0.6], [0.18, 1.06], [0.25, 1]]}]},
        "Shown": {"length": 1, "loop": true, "curves": [
          {"path": "", "property": "scale.x", "keys": [[0, 1], [1, 1]]},
          {"path": "", "property": "scale.y", "keys": [[0, 1], [1, 1]]}]},
        "Close": {"length": 0.18, "curves": [
          {"path": "", "property": "scale.x", "keys": [[0, 1], [0.18, 0.5]]},
          {"path": "", "property": "scale.y", "keys": [[0, 1], [0.18, 0.5]]}],
          "events": [{"time": 0.18, "function": "OnHided"}]}
      },
      "states": [
        {"name": "Open", "clip": "Open", "transitions": [{"to": "Shown", "exitTime": 1}]},
        {"name": "Shown", "clip": "Shown"},
        {"name": "Close", "clip": "Close"}
      ],
      "defaultState": "Open",
      "anyState": [{"to": "Close", "conditions": ["Hide"]}]
    })json"), "ContinueDialog", nullptr, problems);
  }();
  return c;
}

void BuildScene(Scene&) {
  Canvas* canvas = RunUi::MakeCanvas("ContinueDialog", 100);
  Transform* root = canvas->transform();
  auto* manager = canvas->gameObject()->AddComponent<ContinueDialogManager>();
  Ref<ContinueDialogManager> self = manager;
  // The dimmed screen keeps taps from reaching the game below.
  Image* dim = RunUi::Panel("Dim", root, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color(0, 0, 0, 0.5f), false, true);
  static_cast<RectTransform*>(dim->transform())->Stretch();
  Image* panel = RunUi::Panel("Panel", root, {0.5f, 0.5f}, {0, 60}, {620, 700}, Color::FromHex("#FFF8EE"), true, true);
  Transform* p = panel->transform();
  RunUi::Label("Title", p, {0.5f, 0.5f}, {0, 270}, {560, 90}, RunWords::UI(10101, "Continue?"), 56,
               Color::FromHex("#5A3E2B"));
  RunUi::Panel("GaugeBack", p, {0.5f, 0.5f}, {0, 40}, {260, 260}, Color::FromHex("#EADBC8"), false)
      ->SetSprite(RunUi::DiscSprite());
  Image* gauge = RunUi::Panel("Gauge", p, {0.5f, 0.5f}, {0, 40}, {260, 260}, Color::FromHex("#FF8A65"), false);
  gauge->SetSprite(RunUi::DiscSprite());
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Radial360;
  gauge->fillOrigin = static_cast<int>(Image::Origin360::Top);
  gauge->fillClockwise = false;
  RunUi::Panel("GaugeHole", p, {0.5f, 0.5f}, {0, 40}, {190, 190}, Color::FromHex("#FFF8EE"), false)
      ->SetSprite(RunUi::DiscSprite());
  RunUi::Label("Play", p, {0.5f, 0.5f}, {0, 40}, {160, 120}, "\xE2\x96\xB6", 80, Color::FromHex("#FF8A65"));
  Button* yes = RunUi::MakeButton("VideoButton", p, {0.5f, 0.5f}, {0, -210}, {480, 120},
                                  RunWords::UI(10102, "Watch a video to continue"), Color::FromHex("#4CAF50"),
                                  [self] {
                                    if (self) self->OnYes();
                                  },
                                  36);
  Button* close = RunUi::MakeButton("CloseButton", root, {0.5f, 0.5f}, {0, -400}, {300, 90},
                                    RunWords::UI(10103, "No thanks"), Color::FromHex("#9E9E9E"),
                                    [self] {
                                      if (self) self->OnHide();
                                    },
                                    32);
  GameObject* closeRoot = close->transform()->parent()->gameObject();
  closeRoot->SetActive(false);
  auto* animator = panel->gameObject()->AddComponent<Animator>();
  animator->SetController(DialogController());
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  manager->dialogAnimator = animator;
  manager->gauge = gauge;
  manager->close_ = closeRoot;
  manager->yesButton = yes;
}

}  // namespace

void ContinueDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildScene); }

void ContinueDialogManager::ShowDialog(Action yesCallback, Action noCallback) {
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
  countdownSeconds = static_cast<float>(
      std::max(1, HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ads_rv_revive_time_count)));
  Ref<ContinueDialogManager> self = this;
  const float seconds = countdownSeconds;
  gaugeSequence = BehaviourExtensions::CallWaitForRealTimeSeconds(
      this, seconds,
      [self, seconds](float elapsed) {
        if (!self) return;
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        if (self->gauge) self->gauge->SetFillAmount(1.0f - t);
        if (t >= 0.5f && !self->show_close) {
          self->show_close = true;
          if (self->close_) self->close_->SetActive(true);
        }
      },
      [self] {
        if (self) self->OnNo();
      });
  if (BackButtonManager::ExistsInstance()) {
    BackButtonManager::Instance()->SetAction([self] {
      if (!self) return;
      self->gaugeSequence.Stop();
      self->Hide();
    });
  }
}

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
  if (!dialogAnimator) OnHided();
}

void ContinueDialogManager::OnHided() {
  if (hided_) return;
  hided_ = true;
  const bool yes = isYes;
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
