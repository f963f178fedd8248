#include "run/main/GameOverSide.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/touch/TouchEffectManager.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "run/dialogs/GameOverShowNative.h"
#include "run/score/ScoreManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/sharing/ScreenShotManager.h"

namespace wobu {

GameOverSide* GameOverSide::Build(Transform* ui, ScoreManager* score) {
  RectTransform* root = RunUi::Stretch("GameOverSide", ui);
  auto* side = root->gameObject()->AddComponent<GameOverSide>();
  side->scoreManager = score;
  // Along the bottom, where the banner was: a card-wide slot.
  RectTransform* slot = RunUi::Rect("GameOverShowNative", root, {0.5f, 0}, {0, 150}, {660, 220});
  auto* native = slot->gameObject()->AddComponent<GameOverShowNative>();
  native->horizontal = false;
  side->nativeSlot = native;
  // Above the card. Its name keeps the touch effect out of the picture it takes.
  RectTransform* shareSpot = RunUi::Rect("ShareSpot", root, {0.5f, 0}, {0, 320}, {300, 96});
  Button* share = DialogKit::MakeButton(shareSpot, RunWords::UI(ShareWordId, "Share"), DialogKit::ButtonStyle::Accent,
                                        {300, 96}, TouchEffectManager::ShareButtonName);
  Ref<GameOverSide> self = side;
  share->onClick.AddListener([self] {
    if (self) self->OnShare();
  });
  side->shareButton = share;
  root->gameObject()->SetActive(false);
  return side;
}

bool GameOverSide::IsShown() const { return gameObject()->activeSelf(); }

void GameOverSide::Show() {
  if (IsShown()) return;
  gameObject()->SetActive(true);
  // The slot's rectangle as the screen lays it out now.
  Canvas::ForceUpdateCanvases();
  if (nativeSlot) nativeSlot->ShowNativeAd();
}

void GameOverSide::Hide() {
  if (!IsShown()) return;
  // The slot's card goes with it; the run keeps the banner hidden.
  gameObject()->SetActive(false);
}

void GameOverSide::OnShare() {
  if (sharing_ || !ScreenShotManager::ExistsInstance()) return;
  sharing_ = true;
  const int score = scoreManager ? scoreManager->Score() : 0;
  std::string message = RunWords::UI(ShareMessageId, "{0}");
  const auto at = message.find("{0}");
  if (at != std::string::npos) message.replace(at, 3, std::to_string(score));
  Ref<GameOverSide> self = this;
  Ref<Button> button = shareButton;
  // The picture shows the tower and the score, not the button that took it; the button is back
  // (and pressable) once the picture is taken, whether or not it could be written.
  auto hide = [button] {
    if (button) button->gameObject()->SetActive(false);
  };
  auto back = [self, button] {
    if (button) button->gameObject()->SetActive(true);
    if (self) self->sharing_ = false;
  };
  ScreenShotManager::Instance()->CaptureScreenShot(hide, back, [message] {
    if (!ScreenShotManager::ExistsInstance()) return;
    ScreenShotManager::Instance()->ShareTwitter(message, [](bool shared) {
      if (shared) AnalyticsManager::Share(ShareNetwork);
    });
  });
}

}  // namespace wobu
