#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace wobu {

class Camera;
class Girl;
class PointManager;
class ScoreManager;
class Text;
class Transform;

// The pieces of a run's screen that every mode with a score shares, laid out alike under the
// top bar: the score with its bonus and "New Best!" pops, the coins top right, and fever's
// banner with its flash and camera jolt.
class RunHud {
 public:
  static inline const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
  static inline const Color kGold = Color::FromHex("#FFD166");

  // A text that pops in when it becomes active and switches itself off.
  static Text* PopLabel(Transform* parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
                        Color color);
  // The score under the coins, its box ending where the top bar does; the bonus and the new
  // best pop under it.
  static void ScoreDisplays(Transform* ui, ScoreManager& score);
  // The coins, top right; the manager lives on `host`.
  static PointManager* Coins(Transform* ui, Transform* host);
  // The banner while the girl's fever look is on, and the flash and shake as it begins.
  static void FeverDisplays(Transform* ui, Girl& girl, Camera& camera);
};

}  // namespace wobu
