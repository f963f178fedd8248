#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class AvatarDialogManager;
struct AvatarData;

// In the collection's detail: takes, by a rewarded video at "getgift3", an item whose
// acquisition was presented and declined; a pet comes as an egg.
class GetAvatarLaterAdButton : public Behaviour {
 public:
  std::shared_ptr<AvatarData> avatarData;
  Ref<AvatarDialogManager> avatarDialogManager;

  void OnEnable() override;
  void Onclick();
  // What the video's success grants (tests drive it without the video).
  void OnSuccess();
};

}  // namespace wobu
