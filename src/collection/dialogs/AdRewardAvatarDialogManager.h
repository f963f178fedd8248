#pragma once
#include <memory>
#include <string>
#include <vector>

#include "collection/dialogs/AdRewardDialog.h"

namespace wobu {

class SceneManager;

// An avatar of a gift block, offered for a rewarded video at the end of a run. Declining
// keeps further offers away for 10 plays, 20 after a second decline, and so on.
class AdRewardAvatarDialogManager : public AdRewardDialog {
 public:
  static inline const std::string AvatarDataTag = "AdRewardAvatarDialogAvatarData";
  static inline const std::string YesCallbackTag = "AdRewardAvatarDialogYesCallback";
  static inline const std::string CallbackTag = "AdRewardAvatarDialogCallback";

  std::vector<Ref<Image>> iconPivots;

  AdRewardAvatarDialogManager();
  // `yesCallback` gets a result function: the caller plays the video and reports true (granted)
  // or false; `callback` runs once the dialog has closed.
  static void ShowDialog(std::shared_ptr<AvatarData> avatarData, YesCallback yesCallback, Action callback);
  static void Register(SceneManager& scenes);
  void OnNo() override;

 protected:
  void ShowRow() override;
};

}  // namespace wobu
