/*
 * Works out a control's tint fade on demand: CrossFadeColor records the end colours, clock and
 * start time, and crossFadeColor blends them at each call, so no per-frame update is needed.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  for (GameObject* go = gameObject(); go; go = go->parent())
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

double Graphic::Now() const { return fadeRealTime_ ? Time::unscaledTime() : Time::timeAsDouble(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Read before the fields below change, so a fade begun halfway through another carries on from
  // the tint showing at that moment.
  const Color from = crossFadeColor();
  if (!useAlpha) target.a = from.a;
  fadeFrom_ = from;
  fadeTo_ = target;
  fadeRealTime_ = ignoreTimeScale;
  // Now() picks its clock by fadeRealTime_, so that flag has to be set first.
  fadeStart_ = Now();
  fadeDuration_ = duration > 0 ? duration : 0;
}

Color Graphic::crossFadeColor() const {
  if (fadeDuration_ <= 0) return fadeTo_;
  const float t = static_cast<float>((Now() - fadeStart_) / fadeDuration_);
  return t >= 1.0f ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, t);
}

bool Graphic::Raycast(Vector3 worldPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace wobu
