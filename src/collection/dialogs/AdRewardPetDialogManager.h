#pragma once
#include <memory>
#include <string>
#include <vector>

#include "collection/dialogs/AdRewardDialog.h"

namespace wobu {

class SceneManager;

// An egg of an egg block (or a pet earned in the gravity mode), offered for a rewarded video.
class AdRewardPetDialogManager : public AdRewardDialog {
 public:
  static inline const std::string AvatarDataTag = "AdRewardPetDialogAvatarData";
  static inline const std::string YesCallbackTag = "AdRewardPetDialogYesCallback";
  static inline const std::string CallbackTag = "AdRewardPetDialogCallback";

  // The egg the scene shows.
  Ref<Image> egg;

  AdRewardPetDialogManager();
  // `yesCallback` gets a result function: the caller plays the video and reports true (granted)
  // or false; `callback` runs once the dialog has closed.
  static void ShowDialog(std::shared_ptr<AvatarData> avatarData, YesCallback yesCallback, Action callback);
  static void Register(SceneManager& scenes);

 protected:
  void ShowRow() override;
};

}  // namespace wobu
