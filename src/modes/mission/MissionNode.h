#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace wobu {

class Button;

// One stage button of the mission select dialog: its number, and a lock, a cleared mark or a
// reward mark.
class MissionNode : public Behaviour {
 public:
  Ref<Button> button;
  Ref<Text> stageText;
  Ref<GameObject> lockObject;
  Ref<GameObject> clearedObject;
  Ref<GameObject> rewardObject;
  int stage = 0;

  void Initialize(int stage, bool isLock, bool isCleared, bool hasReward, std::function<void(int)> callback);
};

}  // namespace wobu
