#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"

namespace wobu {

// What a curve of a clip drives on its target object.
enum class AnimatedProperty : int32_t {
  PositionX, PositionY, PositionZ,  // local position
  ScaleX, ScaleY, ScaleZ,           // local scale
  RotationZ,                        // local z rotation in degrees
  ColorR, ColorG, ColorB, ColorA,   // tint of the object's IColorTarget ("alpha" is ColorA)
  Active,                           // the object's own active flag (> 0.5 is active)
  Sprite,                           // the picture of the object's ISpriteTarget (discrete keys)
  Float,                            // a named float of one of the object's IFloatTarget components
};

// A curve on a path below the animator's object ("" is the object itself, "Body/Arm" a
// grandchild).
struct AnimationClipCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string propertyName;  // the float's name for AnimatedProperty::Float
  AnimationCurve curve;
};

struct SpriteKeyframe {
  float time = 0.0f;
  std::string sprite;  // asset path
};

struct AnimationClipSpriteCurve {
  std::string path;
  std::vector<SpriteKeyframe> keys;  // sorted by time
  // The key in force at `time` (the first before the first key).
  const std::string& SpriteAt(float time) const;
};

// Keyframed curves and events over a length of time, looping or played once.
class AnimationClip {
 public:
  std::string name;
  bool loop = false;

  void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
  void SetFloatCurve(const std::string& path, const std::string& propertyName, AnimationCurve curve);
  void SetSpriteCurve(const std::string& path, std::vector<SpriteKeyframe> keys);
  void AddEvent(AnimationEvent event);

  const std::vector<AnimationClipCurve>& curves() const { return curves_; }
  const std::vector<AnimationClipSpriteCurve>& spriteCurves() const { return spriteCurves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

  // The set length, else the time of the last key or event.
  float length() const;
  void SetLength(float seconds) {
    length_ = seconds;
    keyedLength_ = -1.0f;
  }

  // "position.x", "scale.y", "rotation.z", "color.a", "alpha", "active", "sprite"; anything else
  // is the name of an animated float. Empty for a malformed name.
  static std::optional<AnimatedProperty> ParseProperty(std::string_view text);

  // Loads a clip from a JSON asset ("Animations/Dialog/Close.json") through the engine's cache;
  // empty (logged once) when the file is missing or broken.
  static std::shared_ptr<AnimationClip> Load(const std::string& assetPath);

 private:
  std::vector<AnimationClipCurve> curves_;
  std::vector<AnimationClipSpriteCurve> spriteCurves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1.0f;
  mutable float keyedLength_ = -1.0f;  // the last key's time, worked out once after a change
};

}  // namespace wobu
