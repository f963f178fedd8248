/*
 * Keeps a queue of aging points, newest at the back: Advance drops expired ones from the front and
 * appends the object's position, and BuildStrip reads the queue backwards to run from head to
 * tail. Construction registers the trail with ParticleModule and destruction unregisters it.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleModule.h"

namespace wobu {

TrailRenderer::TrailRenderer() { ParticleModule::Instance().Register(this); }

TrailRenderer::~TrailRenderer() {
  if (ParticleModule* m = ParticleModule::Find()) m->Unregister(this);
}

void TrailRenderer::SetWidth(float start, float end) {
  widthCurve = AnimationCurve::Linear(0, start, 1, end);
  widthMultiplier = 1.0f;
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Advance(float dt) {
  // Points age together and new ones start at zero, so the oldest stay in front and expiry can
  // stop at the first young one.
  for (auto& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age > time) points_.pop_front();
  if (!emitting || !gameObject()) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0.0f});
}

void TrailRenderer::BuildStrip(std::vector<StripVertex>& out) const {
  const size_t before = out.size();
  auto vertex = [&](Vector3 at, float age) {
    // With time 5, an age of 2.5 gives 0.5; a time of zero or less skips the division and uses the
    // tail's values.
    const float u = time > 0 ? Mathf::Clamp01(age / time) : 1.0f;
    return StripVertex{at, widthCurve.Evaluate(u) * widthMultiplier, colorGradient.Evaluate(u)};
  };
  if (emitting && gameObject() && !points_.empty()) {
    const Vector3 here = transform()->position();
    // Joins the ribbon to the object between recorded points, without doubling a point already
    // there.
    if (here != points_.back().position) out.push_back(vertex(here, 0.0f));
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(vertex(it->position, it->age));
  // Trims only what this call added; earlier contents of `out` stay.
  if (out.size() - before < 2) out.resize(before);
}

}  // namespace wobu
