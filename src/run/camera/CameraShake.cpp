#include "run/camera/CameraShake.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace wobu {

void CameraShake::Awake() { rest_ = transform()->localPosition(); }

void CameraShake::Shake(float amplitude, float seconds) {
  if (!(amplitude > 0.0f) || !(seconds > 0.0f)) return;
  amplitude_ = amplitude;
  length_ = seconds;
  left_ = seconds;
}

void CameraShake::LateUpdate() {
  if (left_ <= 0.0f) return;
  left_ -= Time::deltaTime();
  if (left_ <= 0.0f) {
    left_ = 0.0f;
    transform()->SetLocalPosition(rest_);
    return;
  }
  // Two detuned waves read as a jolt, not a wobble; the size falls with the square of the time left.
  const float done = 1.0f - left_ / length_;
  const float k = amplitude_ * (1.0f - done) * (1.0f - done);
  const float t = (length_ - left_) * 60.0f;
  transform()->SetLocalPosition({rest_.x + k * std::sin(t * 1.1f), rest_.y + k * 0.6f * std::cos(t * 0.9f), rest_.z});
}

}  // namespace wobu
