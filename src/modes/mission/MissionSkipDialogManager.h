#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class SceneManager;

// After every third failure of an uncleared stage: skip it by watching a video. Its way out
// appears after a short wait; the back key answers "no".
class MissionSkipDialogManager : public DialogManagerParent {
 public:
  static inline const std::string YesCallbackTag = "MissionSkipDialogYesCallback";
  static inline const std::string NoCallbackTag = "MissionSkipDialogNoCallback";
  static inline const std::string SceneName = "MissionSkipDialog";

  Ref<GameObject> close_;
  bool isYes = false;
  SequenceHandle closeSequence;

  static void ShowDialog(Action yesCallback, Action noCallback);
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnYes();
  void OnNo();
  void OnHide();
  void Hide() override;
  void OnHided() override;

 private:
  void PopEntry();
  bool hided_ = false;
};

}  // namespace wobu
