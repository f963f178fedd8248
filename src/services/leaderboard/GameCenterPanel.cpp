/*
 * Keeps track of one open notice panel and takes it through showing, closing and destruction.
 * Closing starts the hide animation, whose end event calls OnHided to destroy the object.
 */
#include "services/leaderboard/GameCenterPanel.h"

#include "core/ResourcePopup.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"

namespace wobu {
namespace {
Ref<GameCenterPanel>& Open() {
  static Ref<GameCenterPanel> open;
  return open;
}
}  // namespace

GameCenterPanel::GameCenterPanel() { RegisterAnimationEvent("OnHided", [this] { OnHided(); }); }

GameCenterPanel* GameCenterPanel::Instance() {
  // A closing panel is about to be destroyed, so a new one is made instead of handing that one
  // out.
  if (Open() && !Open()->closing_) return Open().Get();
  Open() = InstantiateResourcePopup<GameCenterPanel>(ResourcePath);
  return Open().Get();
}

void GameCenterPanel::Start() {
  // The look's animator may sit on a child: its closing event must reach us as well.
  if (animator && animator->gameObject() != gameObject()) {
    // The handler tests its Ref first, in case the event comes after the panel is gone.
    animator->AddEventHandler("OnHided", [self = Ref<GameCenterPanel>(this)](const AnimationEvent&) {
      if (self) self->OnHided();
    });
  }
}

void GameCenterPanel::Show() {
  closing_ = false;
  gameObject()->SetActive(true);
}

void GameCenterPanel::CloseOnClick() {
  if (closing_) return;
  closing_ = true;
  // Without a running animator no end event would come, so the panel is then destroyed directly.
  if (animator && animator->isActiveAndEnabled()) {
    animator->SetTrigger("Hide");
    return;
  }
  OnHided();
}

void GameCenterPanel::OnHided() { Destroy(gameObject()); }

}  // namespace wobu
