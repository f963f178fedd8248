/*
 * Compares the button's interactable state with the last one seen on each late update and fades
 * the remembered graphics when it flips. Awake fills the list and sets the button reference, which
 * stays empty when the button does not qualify and makes OnEnable and LateUpdate return at once.
 * OnEnable records the state as it stands, so LateUpdate fades only for later changes.
 */
#include "framework/widgets/color/SyncButtonColor.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/widgets/color/ColorFade.h"

namespace wobu {

void SyncButtonColor::Awake() {
  Selectable* button = gameObject()->GetComponent<Selectable>();
  if (!button || button->transition != Selectable::Transition::ColorTint) return;
  button_ = button;
  fadeDuration_ = button->colors.fadeDuration;
  // The target graphic is left out because the button tints it itself.
  for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true))
    if (g != button->targetGraphic.Get()) graphics_.push_back({g, g->color()});
}

void SyncButtonColor::ShowAt(bool interactable) {
  fadeSequence_.Stop();
  if (!button_) return;
  const Color disabled = button_->colors.disabledColor;
  // A channel remembered as 0.8 under a disabled tint of 0.5 shows 0.4, and comes back to 0.8 from
  // the stored value.
  for (auto& r : graphics_)
    if (r.graphic) r.graphic->SetColor(interactable ? r.color : r.color * disabled);
}

void SyncButtonColor::FadeTo(bool interactable) {
  fadeSequence_.Stop();
  // Reads the button without a test: LateUpdate, the caller, has already made sure there is one.
  const Color disabled = button_->colors.disabledColor;
  std::vector<ColorFade::Target> targets;
  for (auto& r : graphics_) {
    ColorFade::Target t;
    if (r.graphic && ColorFade::Make(r.graphic.Get(), r.graphic->color(), interactable ? r.color : r.color * disabled, t))
      targets.push_back(t);
  }
  fadeSequence_ = ColorFade::Start(this, std::move(targets), fadeDuration_, ColorFade::Clock::Smooth);
}

void SyncButtonColor::OnEnable() {
  if (!button_) return;
  if (!button_->interactable()) ShowAt(false);
  observed_ = true;
  last_ = button_->interactable();
}

void SyncButtonColor::LateUpdate() {
  if (!button_) return;
  const bool now = button_->interactable();
  if (!observed_) {
    observed_ = true;
    last_ = now;
    return;
  }
  if (now == last_) return;
  last_ = now;
  FadeTo(now);
}

}  // namespace wobu
