/*
 * Turns pointer events into fades with two flags: whether a press is held and whether the pointer
 * is over the button. Each event updates its flags and starts a fade only if the state calls for
 * it. Awake must come first, as it records the colours that the fades and OnDisable go back to.
 */
#include "framework/widgets/color/SyncButtonPressedColor.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/widgets/color/ColorFade.h"

namespace wobu {

void SyncButtonPressedColor::Awake() {
  button_ = gameObject()->GetComponent<Selectable>();
  const Graphic* tinted = button_ ? button_->targetGraphic.Get() : nullptr;
  for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true))
    if (g != tinted) graphics_.push_back({g, g->color()});
}

void SyncButtonPressedColor::FadePressed(bool pressed) {
  fadeSequence_.Stop();
  // Without a button the tint is white, which leaves the remembered colours as they are.
  const Color tint = button_ ? button_->colors.pressedColor : Color::white();
  std::vector<ColorFade::Target> targets;
  // Fades start at the colour now showing: released at 0.9 on the way from 1 to 0.8, a channel
  // returns from 0.9 without a jump.
  for (auto& r : graphics_) {
    ColorFade::Target t;
    // Towards the remembered colour times the tint, so presses never darken it step by step.
    if (r.graphic && ColorFade::Make(r.graphic.Get(), r.graphic->color(), pressed ? r.color * tint : r.color, t))
      targets.push_back(t);
  }
  fadeSequence_ = ColorFade::Start(this, std::move(targets), fadeDuration, ColorFade::Clock::Smooth);
}

void SyncButtonPressedColor::OnPointerDown(PointerEventData&) {
  if (button_ && !button_->IsInteractable()) return;
  held_ = true;
  inside_ = true;
  FadePressed(true);
}

void SyncButtonPressedColor::OnPointerUp(PointerEventData&) {
  if (!held_) return;
  held_ = false;
  // A release outside needs no fade, as the exit has already started the one back.
  if (inside_) FadePressed(false);
}

void SyncButtonPressedColor::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  if (held_) FadePressed(true);
}

void SyncButtonPressedColor::OnPointerExit(PointerEventData&) {
  inside_ = false;
  if (held_) FadePressed(false);
}

void SyncButtonPressedColor::OnDisable() {
  // Stopped before the colours are restored, so no later step tints them again.
  fadeSequence_.Stop();
  held_ = false;
  for (auto& r : graphics_)
    if (r.graphic) r.graphic->SetColor(r.color);
}

}  // namespace wobu
