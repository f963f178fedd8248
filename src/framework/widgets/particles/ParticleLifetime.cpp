/*
 * Turns particle settings into seconds to wait. The two searches take in inactive objects and keep
 * the largest figure of a single system, giving 0 when there is none.
 */
#include "framework/widgets/particles/ParticleLifetime.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace wobu {

float ParticleLifetime::Of(const ParticleSystem& system) { return std::max(0.0f, system.main.startLifetime.MaxValue()); }

float ParticleLifetime::Longest(const GameObject& root) {
  float longest = 0.0f;
  for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) longest = std::max(longest, Of(*p));
  return longest;
}

float ParticleLifetime::PlayOut(const ParticleSystem& system) {
  const float life = Of(system);
  // A trail's lifetime is a fraction of its particle's.
  const float trail = system.trails.enabled ? std::max(0.0f, system.trails.lifetime.MaxValue()) * life : 0.0f;
  // The last particle may be born as the duration ends, hence the sum: life 1.5, trail 0.4 and
  // duration 2 give 1.5 + 0.6 + 2 = 4.1.
  return life + trail + std::max(0.0f, system.main.duration);
}

float ParticleLifetime::LongestPlayOut(const GameObject& root) {
  float longest = 0.0f;
  for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) longest = std::max(longest, PlayOut(*p));
  return longest;
}

}  // namespace wobu
