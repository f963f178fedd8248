#pragma once
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class CameraPivot;
class Component;
class WobuManager;

// What the gravity and the mission runs do alike: the tap that makes the girl jump, the revive
// video with its notices, and the zoom over the whole tower at the end.
class ModeRun {
 public:
  // The primary pointer went down this frame on no UI element (or Space was pressed), and not
  // in the frame `ignoredFrame` (the frame of the tap that started the run), while the game is
  // not held (GamePause).
  static bool TappedField(int64_t ignoredFrame = -1);

  // Plays the revive video at `place`. Success: game time runs again, `adCount` rises, the
  // analytics hear of it, and `onSuccess` runs. Any failure shows its notice and runs
  // `onNotice` (which resets the game time) when it is closed.
  static void PlayReviveVideo(Component* owner, const std::string& place, Action onSuccess, Action onNotice);

  // After `delay`, zooms the camera out over the whole tower in `moveTime` (ease in-out sine),
  // moves the rig to the tower's middle and, for a low tower, lowers the backdrop; `done` runs
  // when the zoom ends. Returns the handles of the moves (stop them to cancel).
  static SequenceHandle ZoomOverTower(Component* owner, CameraPivot* pivot, WobuManager* wobuManager, float delay,
                                      float moveTime, float sizeFactor, float positionFactor, Action done);
};

}  // namespace wobu
