#pragma once
#include <cstdint>

namespace wobu {

// The one seedable random source (xoshiro256**). Every draw of the game goes through an
// instance of it, so a seed replays a run exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eedULL);

  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform in [0, 1).
  double NextDouble();
  // Uniform integer in [0, n); 0 when n <= 0.
  int NextInt(int n);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max].
  float Range(float min, float max);
  // Uniform float in [0, 1].
  float Value();

  // The engine's shared source, seeded by --seed (or a test).
  static Random& Shared();

 private:
  uint64_t s_[4];
};

}  // namespace wobu
