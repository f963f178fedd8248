#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace wobu {

class GameOverShowNative;
class ScoreManager;
class Transform;

// The lower part of the screen at the end of a run, while the camera shows the whole tower: the
// slot of the native advertisement (the banner makes way for it) and the share button, which
// takes a picture of the screen (without itself) and posts it with the run's score. Hidden
// during the run and on the title; a continue takes it away again.
class GameOverSide : public Behaviour {
 public:
  // The share message, with the run's score.
  static constexpr int ShareMessageId = 10121;
  static constexpr int ShareWordId = 10112;
  // Where a share went, for the analytics event.
  static inline const std::string ShareNetwork = "Twitter";

  Ref<GameOverShowNative> nativeSlot;
  Ref<Button> shareButton;
  Ref<ScoreManager> scoreManager;

  // Built under the run's canvas, hidden.
  static GameOverSide* Build(Transform* ui, ScoreManager* score);

  void Show();
  void Hide();
  bool IsShown() const;

  // The share button: once per press, while no share is under way.
  void OnShare();
  bool sharing() const { return sharing_; }

 private:
  bool sharing_ = false;
};

}  // namespace wobu
