#include "engine/animation/Gradient.h"

#include <algorithm>

namespace wobu {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color a, Color b) {
  return Gradient({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& x, auto& y) { return x.time < y.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& x, auto& y) { return x.time < y.time; });
}

namespace {

// Blends the two keys around `t` (or holds one of them in fixed mode).
template <typename Key, typename Blend>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Blend blend) {
  // NaN reads as the start; keys with NaN times can end the search past the last key.
  if (keys.size() == 1 || !(t > keys.front().time)) return blend(keys.front(), keys.front(), 0.0f);
  if (t >= keys.back().time) return blend(keys.back(), keys.back(), 0.0f);
  size_t i = 1;
  while (i < keys.size() && keys[i].time < t) ++i;
  if (i == keys.size()) return blend(keys.back(), keys.back(), 0.0f);
  const Key& k0 = keys[i - 1];
  const Key& k1 = keys[i];
  // Fixed mode shows each key's value up to and including its own time.
  if (mode == GradientMode::Fixed) return blend(k1, k1, 0.0f);
  const float span = k1.time - k0.time;
  return blend(k0, k1, span > 0.0f ? (t - k0.time) / span : 1.0f);
}

}  // namespace

Color Gradient::Evaluate(float t) const {
  Color out = Color::white();
  if (!colorKeys_.empty()) {
    out = Sample(colorKeys_, t, mode, [](const GradientColorKey& a, const GradientColorKey& b, float u) {
      return Color::LerpUnclamped(a.color, b.color, u);
    });
  }
  out.a = 1.0f;
  if (!alphaKeys_.empty()) {
    out.a = Sample(alphaKeys_, t, mode, [](const GradientAlphaKey& a, const GradientAlphaKey& b, float u) {
      return a.alpha + (b.alpha - a.alpha) * u;
    });
  }
  return out;
}

}  // namespace wobu
