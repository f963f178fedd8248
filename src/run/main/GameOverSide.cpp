#include "run/main/GameOverSide.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "run/controller/RunUi.h"
#include "run/dialogs/GameOverShowNative.h"

namespace wobu {

GameOverSide* GameOverSide::Build(Transform* ui) {
  RectTransform* root = RunUi::Stretch("GameOverSide", ui);
  auto* side = root->gameObject()->AddComponent<GameOverSide>();
  // Along the bottom, where the banner was: a card-wide slot.
  RectTransform* slot = RunUi::Rect("GameOverShowNative", root, {0.5f, 0}, {0, 150}, {660, 220});
  auto* native = slot->gameObject()->AddComponent<GameOverShowNative>();
  native->horizontal = false;
  side->nativeSlot = native;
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

}  // namespace wobu
