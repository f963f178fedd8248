/*
 * Produces random numbers from four 64-bit words of state, which Seed fills and NextU64 advances;
 * the other draws are shaped from the upper bits of its result. They share one sequence, so adding
 * or reordering draws changes what later ones return for the same seed.
 */
#include "engine/base/Random.h"

#include "engine/Engine.h"

namespace wobu {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  // The generator would stay at zero if all four words were zero; SplitMix gives four different
  // words for any seed, 0 included.
  for (auto& s : s_) s = SplitMix(x);
}

uint64_t Random::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// Keeps 53 bits, as many as a double holds exactly, and divides by 2^53, so 1 is never reached.
double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

int Random::NextInt(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-shift with rejection: unbiased and portable.
  const uint64_t range = static_cast<uint64_t>(n);
  uint64_t x = NextU64() >> 32;
  uint64_t m = x * range;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < range) {
    // This is 2^32 mod n, the number of surplus values: for n = 6 it is 4, so a low part of 0 to 3
    // is drawn again.
    const uint32_t threshold = static_cast<uint32_t>(-static_cast<uint32_t>(range) % static_cast<uint32_t>(range));
    while (low < threshold) {
      x = NextU64() >> 32;
      m = x * range;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return minInclusive + NextInt(maxExclusive - minInclusive);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Divides 24 bits by 2^24 - 1, so both 0 and 1 can occur.
float Random::Value() { return static_cast<float>(static_cast<double>(NextU64() >> 40) / 16777215.0); }

Random& Random::Shared() {
  if (Engine::HasCurrent()) return Engine::Current().random();
  static Random fallback;
  return fallback;
}

}  // namespace wobu
