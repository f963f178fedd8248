#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace wobu {

struct ParticleTrailPoint {
  Vector3 position;  // in the system's simulation space
  float age = 0.0f;
};

// One live particle. Position and velocity are in the system's simulation space (the emitter's
// local space or the world).
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  float rotation = 0.0f;  // degrees about z
  Color startColor = Color::white();
  float randomValue = 0.0f;  // the particle's own draw for the over-lifetime settings
  std::vector<ParticleTrailPoint> trail;

  float age() const { return startLifetime - remainingLifetime; }
  float normalizedAge() const { return startLifetime > 0.0f ? age() / startLifetime : 1.0f; }
};

}  // namespace wobu
