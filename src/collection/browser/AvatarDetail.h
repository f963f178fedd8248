#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/ActionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/widgets/GaugeX.h"

namespace wobu {

struct AvatarData;
class GetAvatarLaterAdButton;

// One page of the collection's detail view: a row's picture, name and condition with its
// progress, and what can be done about it: wear it, go to the shop or the event, take it by a
// video, and for a pet's egg the time left, a faster hatch by video and the opening.
class AvatarDetail : public Behaviour {
 public:
  // Prefix of the pets' localization terms.
  static inline const std::string PetDetail = "PetDetail";

  Ref<Button> useButton;
  Ref<GameObject> getPanel;
  Ref<GameObject> eventClosedObject;
  Ref<Text> nameText;
  Ref<Text> conditionText;
  Ref<Text> progressText;
  Ref<GaugeX> gauge;
  Ref<Text> eggProgressText;
  Ref<GaugeX> eggGauge;
  Ref<Button> gachaButton;
  Ref<Button> eventButton;
  Ref<Image> icon;
  Ref<GameObject> silhouetteImage;
  Ref<GetAvatarLaterAdButton> laterAdButton;
  Ref<Animator> eggAnimator;
  Ref<Button> eggAdButton;
  Ref<Button> eggOpenButton;
  std::shared_ptr<AvatarData> avatarData;
  SequenceHandle countDownSequence;
  Action openEggAction = ActionExtensions::EmptyAction();
  Action wearAction = ActionExtensions::EmptyAction();

  // How the skin event answers for one of its rows (the event itself lives elsewhere).
  enum class SkinEventButton { None, ToEvent, Closed, GetPanel };
  static inline std::function<SkinEventButton(const AvatarData&)> skinEventButtonState;

  void Initialize(std::shared_ptr<AvatarData> row, Action transitionToGacha, Action transitionToActivity,
                  std::function<void(AvatarDetail&)> eggAdAction, Action _openEggAction, Action _Wear);
  // The incubating egg's countdown, gauge and buttons from its stored hatch time.
  void UpdateEgg();
  void UseBtnOnClick();

 private:
  void PetLayout();
  void HideAll();
};

}  // namespace wobu
