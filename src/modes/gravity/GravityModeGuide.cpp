#include "modes/gravity/GravityModeGuide.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

GravityModeGuide* GravityModeGuide::Find() {
  for (GravityModeGuide* g : GameObject::FindObjectsOfType<GravityModeGuide>(true)) return g;
  return nullptr;
}

void GravityModeGuide::Show() {
  if (arrowPanel) arrowPanel->SetActive(true);
  if (realArrowButton) {
    const Vector3 at = realArrowButton->transform()->position();
    if (arrowButton) {
      arrowButton->SetPosition(at);
      Vector3 local = arrowButton->localPosition();
      local.x -= 15.0f;
      arrowButton->SetLocalPosition(local);
    }
    if (arrowImage) arrowImage->SetPosition(at);
  }
  if (enterButton) enterButton->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

void GravityModeGuide::ArrowOnClick() {
  if (realArrowButton) realArrowButton->onClick.Invoke();
  if (arrowPanel) arrowPanel->SetActive(false);
  if (enterButton) {
    enterButton->gameObject()->SetActive(true);
    if (realStartButton) enterButton->SetPosition(realStartButton->transform()->position());
  }
}

void GravityModeGuide::EnterOnClick() {
  gameObject()->SetActive(false);
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
}

void GravityModeGuide::CloseOnClick() { gameObject()->SetActive(false); }

}  // namespace wobu
