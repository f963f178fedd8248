#pragma once
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/object/Template.h"
#include "engine/ui/RaycastResult.h"

namespace wobu {

class Camera;
class Transform;

// Shows a small effect wherever the player puts a finger down, on every screen: each frame the
// primary pointer went down, a copy of `effectTemplate` is made at that point under the manager,
// unless the pointer is on a share button (anything named with "shareButton", or under it), whose
// picture of the screen should not carry the effect.
//
// The game keeps one manager for the whole process, on its own overlay canvas above the dialogs
// and the publisher's pop-ups (Install, from the persistent object), so the effect shows over
// every screen and dialog. A manager outside a canvas places its effects in the world instead, at
// the pointer's point on the plane z = 0 as the main camera (or, with several cameras, the one of
// greatest depth) sees it.
class TouchEffectManager : public SceneSingleton<TouchEffectManager> {
 public:
  static constexpr const char* ShareButtonName = "shareButton";
  // Above the dialogs and pop-ups, below the advertising overlay (an outside view of its own).
  static constexpr int kCanvasOrder = 900;

  Template effectTemplate;
  std::vector<RaycastResult> raycastResults;

  // The process's manager on its overlay canvas under `parent`.
  static TouchEffectManager* Install(Transform* parent);

  void Update() override;

  // A copy of the effect at a world position, unrotated, under `parent`.
  GameObject* InstantiateEffect(Vector3 position, Transform* parent);
  // Removes every effect showing.
  void AllDestroyEffects();

  // The camera taps are seen through: the main one, or the deepest of several (from depth -10).
  static Camera* TapCamera();
  // Whether `screenPoint` lies on a share button.
  bool OnShareButton(Vector2 screenPoint);
};

}  // namespace wobu
