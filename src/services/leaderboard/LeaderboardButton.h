#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Button;
class GameObject;

// The main screen's ranking button with its badge: the badge shows while the stored flag
// "LeaderboardButton_Red" (encrypted store, default 0) is 1; a click hides it for good and
// opens the leaderboard.
class LeaderboardButton : public Behaviour {
 public:
  static inline const std::string RedKey = "LeaderboardButton_Red";

  Ref<GameObject> red;

  static int showRedFlg();
  static void SetShowRedFlg(int value);

  void Start() override;
  void OnDestroy() override;
  void OnClick();

 private:
  Ref<Button> button_;
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu
