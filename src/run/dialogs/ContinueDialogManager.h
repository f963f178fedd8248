#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class Button;
class SceneManager;

// After a miss: "watch a video to continue", with a gauge that drains in real time (the game's
// time stands still meanwhile). The close button appears once half the time has gone; when the
// time runs out it counts as "no". The callbacks come through the object cache.
class ContinueDialogManager : public DialogManagerParent {
 public:
  static inline const std::string YesCallbackTag = "ContinueDialogYesCallback";
  static inline const std::string NoCallbackTag = "ContinueDialogNoCallback";
  static inline const std::string SceneName = "ContinueDialog";

  Ref<Image> gauge;
  // The whole seconds left, in the ring.
  Ref<Text> secondsText;
  Ref<GameObject> close_;
  Ref<Button> yesButton;
  bool isYes = false;
  bool show_close = false;
  SequenceHandle gaugeSequence;
  // Seconds of the countdown (the remote setting "ads_rv_revive_time_count").
  float countdownSeconds = 5.0f;

  static void ShowDialog(Action yesCallback, Action noCallback);
  // The dialog's scene.
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnYes();
  void OnNo();
  void OnHide();
  void OnHided() override;
  void Hide() override;
  // The seconds the ring shows (the time left rounded up); -1 before the countdown starts.
  int shownSeconds() const { return shownSeconds_; }

 private:
  void PopEntry();
  void ShowSecondsLeft(float left);
  int shownSeconds_ = -1;
  bool hided_ = false;
};

}  // namespace wobu
