#pragma once
#include <memory>
#include <string>

#include "collection/dialogs/GetItemDialog.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class SceneManager;
struct AvatarData;

// "New avatar!": a gift box shakes and bursts, the earned avatar stands on the panel and cheers.
// A PlayCount avatar (while "PlayCountVideoGet" is off) and an EnglishDefault avatar are granted
// when the presentation ends; every other one is granted by a rewarded video, and may be
// declined (the collection keeps a later video for it).
class GetAvatarDialogManager : public GetItemDialog {
 public:
  static inline const std::string AvatarDataTag = "GetAvatarDialogAvatarData";
  static inline const std::string CallbackTag = "GetAvatarDialogCallback";

  Color alphaNormal;
  Color alphaMin;
  Ref<Animator> giftBoxAnimator;
  // The presentation's animator: it raises OnShowedAvatar and the events 2, 3 and 4.
  Ref<Animator> animationEventReceiver;
  Ref<Animator> avatarAnimator;
  SequenceHandle interstitialSequence;

  GetAvatarDialogManager();
  static void ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback);
  static void Register(SceneManager& scenes);
  // Whether the row is granted without a video.
  static bool IsFree(const AvatarData& row);

  void Start() override;
  void OnShowedAvatar();
  void OnEvent2();
  void OnEvent3();
  void OnEvent4();

 private:
  bool free_ = false;
};

}  // namespace wobu
