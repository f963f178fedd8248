#pragma once
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace wobu {

class Transform;

// Carries the game camera and the background. It follows the tower up one level per landing
// with a short eased move, lets the background sink a little as it climbs (parallax), corrects
// the view for the screen's shape, and keeps the background filling the view at any zoom.
class CameraPivot : public Behaviour {
 public:
  // Height ÷ width of the 750 x 1334 reference screen.
  static constexpr float kReferenceAspect = 1334.0f / 750.0f;

  float cameraMoveTime = 0.2f;
  float backgroundScrollMagnification = 0.01f;
  float backgroundScrollMaxSize = -10.0f;
  float size = 6.67f;
  Ref<Animator> animator;
  Ref<Camera> targetCamera;
  Ref<Transform> backgroundTransform;
  float sizeMagnification = 1.0f;
  float initializeSize = 6.67f;
  float backgroundMagnification = 1.0f;
  std::optional<float> climbHeight;

  float CameraMoveTime() const { return cameraMoveTime; }
  float Size() const { return size; }
  Animator* GetAnimator() const { return animator.Get(); }
  Camera* GetCamera() const { return targetCamera.Get(); }
  float SizeMagnification() const { return sizeMagnification; }

  void Awake() override;
  void LateUpdate() override;

  void ChangeSize(float s) { size = s; }
  void Climb(float diff) { Climb(diff, cameraMoveTime); }
  void Climb(float diff, float moveTime);
  void Move(float position, float time);
  void MoveBackground(float position, float time);

  // (height ÷ width) ÷ the reference's, for a screen of that size.
  static float SizeMagnificationFor(float screenWidth, float screenHeight);
};

}  // namespace wobu
