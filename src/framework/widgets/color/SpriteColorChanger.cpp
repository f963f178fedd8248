/*
 * Collects the sprite renderers under the object at each call and either sets their colour or
 * hands them to ColorFade.
 */
#include "framework/widgets/color/SpriteColorChanger.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/color/ColorFade.h"

namespace wobu {

void SpriteColorChanger::ChangeColor(Color color) {
  // A fade still running would write over the new colour on its next step.
  fadeSequence_.Stop();
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) r->SetColor(color);
}

void SpriteColorChanger::ChangeColorFade(Color color, float duration, std::function<void()> callback) {
  fadeSequence_.Stop();
  std::vector<ColorFade::Target> targets;
  // The list is fixed here, so sprites added during the fade are not part of it.
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
    ColorFade::Target t;
    if (ColorFade::Make(r, r->color(), color, t)) targets.push_back(t);
  }
  fadeSequence_ = ColorFade::Start(this, std::move(targets), duration, ColorFade::Clock::Scaled, std::move(callback));
}

}  // namespace wobu
