#pragma once
#include <memory>
#include <string>

#include "collection/dialogs/GetItemDialog.h"
#include "engine/animation/Animator.h"

namespace wobu {

class SceneManager;
struct AvatarData;

// "New stage!": an earned stage's icon on the panel, granted by a rewarded video (missions'
// last stages use it).
class GetBackgroundDialogManager : public GetItemDialog {
 public:
  static inline const std::string AvatarDataTag = "GetBackgroundDialogAvatarData";
  static inline const std::string CallbackTag = "GetBackgroundDialogCallback";

  Ref<Animator> presentation;

  GetBackgroundDialogManager();
  static void ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback);
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnShowedAvatar();
  void OnShowVideo();
};

}  // namespace wobu
