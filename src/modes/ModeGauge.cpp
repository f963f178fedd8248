/*
 * Builds a gauge from two nested panels, a track and a bar inside it, and hands the bar to a
 * GaugeX that starts at zero.
 */
#include "modes/ModeGauge.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/controller/RunUi.h"
#include "run/widgets/GaugeX.h"

namespace wobu {

ModeGauge ModeGauge::Build(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                           Color trackColor, Color fillColor, float inset) {
  ModeGauge out;
  out.track = RunUi::Rect(name, parent, anchor, position, size);
  RunUi::Panel("Track", out.track, {0.5f, 0.5f}, {0, 0}, size, trackColor);
  Image* bar = RunUi::Panel("Fill", out.track, {0.0f, 0.5f}, {inset, 0}, {size.x - 2 * inset, size.y - 2 * inset}, fillColor);
  auto* fill = static_cast<RectTransform*>(bar->transform());
  // The bar grows from its left end.
  fill->SetPivot({0.0f, 0.5f});
  // Set again after the pivot, because the position says where the pivot sits: the bar's left edge
  // now stands `inset` units inside the track.
  fill->SetAnchoredPosition({inset, 0});
  out.gauge = bar->gameObject()->AddComponent<GaugeX>();
  out.gauge->gauge = fill;
  out.gauge->Initialize(0.0f);
  return out;
}

}  // namespace wobu
