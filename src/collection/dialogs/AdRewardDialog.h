#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/input/BackEntry.h"
#include "core/ActionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManagerParent.h"
#include "framework/scenes/GameScenes.h"

namespace wobu {

struct AvatarData;

// What the two offers of a video share: the row from the cache, "yes" handing the caller a
// result function (the caller plays the video), the "Get" presentation that ends the dialog on
// a true result, and the ordinary queue's way out (the queue advances, the caller's close
// callback runs, the scene goes).
class AdRewardDialog : public DialogManagerParent {
 public:
  using ResultCallback = std::function<void(bool)>;
  using YesCallback = std::function<void(ResultCallback)>;

  Ref<GameObject> beforeEffect;
  Ref<GameObject> afterEffect;
  std::vector<Ref<Text>> nameTexts;
  Ref<Animator> animator;
  bool isYes = false;
  std::shared_ptr<AvatarData> avatarData;

  void Start() override;
  void OnYes();
  virtual void OnNo();
  void OnHide();
  // The "Get" presentation's end.
  void OnEnd();
  void Hide() override;
  void OnHided() override;

 protected:
  AdRewardDialog(GameScenes scene, std::string rowTag, std::string yesTag, std::string callbackTag);
  // The back key's entry (ours), or the dialog itself without a back key manager.
  void PopAction();
  virtual void ShowRow() {}

 private:
  void OnResult(bool granted);
  BackEntry backEntry_;
  GameScenes scene_;
  std::string rowTag_;
  std::string yesTag_;
  std::string callbackTag_;
  bool hided_ = false;
};

}  // namespace wobu
