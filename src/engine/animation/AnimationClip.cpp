/*
 * Holds what a clip plays and works out how long it runs. A setter replaces the curve that already
 * drives the same target or appends a new one, while events are slotted in by time. All of these
 * changes drop the cached keyed length, which length() rebuilds from curves, sprite keys and
 * events when it next needs it. The text names of properties are resolved here too, and loading is
 * passed to the animation module.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationModule.h"

namespace wobu {

// Walks the sorted keys and stops at the first one past the time, so of several keys at the same
// time the last wins. With keys at 0, 0.5 and 1, time 0.7 reads the key at 0.5. The reference
// points into the keys, or to a static empty string when there are none.
const std::string& AnimationClipSpriteCurve::SpriteAt(float time) const {
  static const std::string kNone;
  if (keys.empty()) return kNone;
  const SpriteKeyframe* current = &keys.front();
  for (const auto& k : keys) {
    if (k.time > time) break;
    current = &k;
  }
  return current->sprite;
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
  keyedLength_ = -1.0f;
  for (auto& c : curves_) {
    // Float is left out of the match because no property name is given here to tell two float
    // curves apart.
    if (c.path == path && c.property == property && property != AnimatedProperty::Float) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({path, property, {}, std::move(curve)});
}

void AnimationClip::SetFloatCurve(const std::string& path, const std::string& propertyName, AnimationCurve curve) {
  keyedLength_ = -1.0f;
  for (auto& c : curves_) {
    if (c.path == path && c.property == AnimatedProperty::Float && c.propertyName == propertyName) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({path, AnimatedProperty::Float, propertyName, std::move(curve)});
}

void AnimationClip::SetSpriteCurve(const std::string& path, std::vector<SpriteKeyframe> keys) {
  keyedLength_ = -1.0f;
  // SpriteAt stops at the first later key and length() reads only the last one, so both depend on
  // this order.
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  for (auto& c : spriteCurves_) {
    if (c.path == path) {
      c.keys = std::move(keys);
      return;
    }
  }
  spriteCurves_.push_back({path, std::move(keys)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  keyedLength_ = -1.0f;
  // The search lands after events of equal time, so those keep the order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::length() const {
  // A negative value means unset, so a set length of 0 counts and is returned.
  if (length_ >= 0.0f) return length_;
  if (keyedLength_ >= 0.0f) return keyedLength_;
  float end = 0.0f;
  for (const auto& c : curves_) end = std::max(end, c.curve.lastTime());
  for (const auto& c : spriteCurves_)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  for (const auto& e : events_) end = std::max(end, e.time);
  keyedLength_ = end;
  return end;
}

std::optional<AnimatedProperty> AnimationClip::ParseProperty(std::string_view text) {
  struct Name {
    std::string_view text;
    AnimatedProperty property;
  };
  static constexpr Name kNames[] = {
      {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
      {"position.z", AnimatedProperty::PositionZ}, {"localPosition.x", AnimatedProperty::PositionX},
      {"localPosition.y", AnimatedProperty::PositionY}, {"localPosition.z", AnimatedProperty::PositionZ},
      {"scale.x", AnimatedProperty::ScaleX}, {"scale.y", AnimatedProperty::ScaleY},
      {"scale.z", AnimatedProperty::ScaleZ}, {"localScale.x", AnimatedProperty::ScaleX},
      {"localScale.y", AnimatedProperty::ScaleY}, {"localScale.z", AnimatedProperty::ScaleZ},
      {"rotation", AnimatedProperty::RotationZ}, {"rotation.z", AnimatedProperty::RotationZ},
      {"color.r", AnimatedProperty::ColorR}, {"color.g", AnimatedProperty::ColorG},
      {"color.b", AnimatedProperty::ColorB}, {"color.a", AnimatedProperty::ColorA},
      {"alpha", AnimatedProperty::ColorA}, {"active", AnimatedProperty::Active},
      {"sprite", AnimatedProperty::Sprite},
  };
  for (const auto& n : kNames)
    if (n.text == text) return n.property;
  // A dotted name must be in the table, since the dot marks a component: "position.w" is refused,
  // while "glow" becomes a Float.
  if (text.empty() || text.find('.') != std::string_view::npos) return std::nullopt;
  return AnimatedProperty::Float;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& assetPath) {
  return AnimationModule::Instance().LoadClip(assetPath);
}

}  // namespace wobu
