#pragma once
#include <functional>
#include <memory>

#include "core/ActionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wobu {

struct AvatarData;

// One entry of the collection's list: the row's icon (black while a secret row is unowned), a
// lock while not owned, "NEW" until seen, a ring while worn, a video mark on an item that can be
// had for a video, and for a pet that is still an egg the egg with its time left.
class AvatarNode : public Behaviour {
 public:
  Ref<Button> button;
  Ref<GameObject> lockObject;
  Ref<Image> icon;
  Ref<GameObject> newObject;
  Ref<GameObject> selectedObject;
  Ref<GameObject> silhouetteImage;
  Ref<GameObject> videoObject;
  Ref<Animator> eggAnimator;
  Ref<Text> eggCountDownText;
  std::shared_ptr<AvatarData> avatarData;
  // Run whenever the entry becomes active.
  Action onEnableAction = ActionExtensions::EmptyAction();
  SequenceHandle eggSequence;

  int Id() const;
  // `callback` is the click (wear, or open the detail); `videoOnClick` the video of a row that
  // can be had for one (presented and declined, or the video stage 1002).
  void Initialize(std::shared_ptr<AvatarData> row, bool isOwned, bool isNew, bool isShowed, Action callback,
                  Action videoOnClick);
  void UpdateAvatarNode(bool isOwned, bool isNew, bool isShowed);
  void Selected();
  void UnSelected();
  void SetClick(Action click);

  void OnEnable() override;

 private:
  void ShowEgg(bool counting);
};

}  // namespace wobu
