#pragma once

namespace wobu {

class GameObject;
class ParticleSystem;

// How long effects last, for the components that wait on them. A system's lifetime is its start
// lifetime at its largest possible value (the constant, the curve's largest key, the larger of
// two constants).
class ParticleLifetime {
 public:
  static float Of(const ParticleSystem& system);
  // The largest lifetime among the systems on `root` and under it (inactive ones too).
  static float Longest(const GameObject& root);
  // Until a system has played out: its duration, then its last particle's life and trail.
  static float PlayOut(const ParticleSystem& system);
  // The largest PlayOut among the systems on `root` and under it.
  static float LongestPlayOut(const GameObject& root);
};

}  // namespace wobu
