#pragma once
#include <memory>
#include <string>

#include "framework/input/BackEntry.h"
#include "core/ActionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class SceneManager;
struct AvatarData;

// "New pet!": a pet that has just hatched or been granted hops on the panel. It grants nothing
// itself; the caller has.
class GetPetDialogManager : public DialogManagerParent {
 public:
  static inline const std::string AvatarDataTag = "GetPetDialogAvatarData";
  static inline const std::string CallbackTag = "GetPetDialogCallback";

  Ref<Text> nameText;
  Ref<Transform> pivot;
  Ref<GameObject> closeButton;
  Ref<Animator> presentation;
  std::shared_ptr<AvatarData> avatarData;

  static void ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback);
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnClose();
  void Hide() override;
  void OnHided() override;

 private:
  BackEntry backEntry_;
  bool hided_ = false;
};

}  // namespace wobu
