#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UIEvent.h"
#include "services/promo/IconLink.h"

namespace wobu {

class Button;
class GameObject;
class Image;
class Text;

// The cross-promotion button of the main screen: one of the publisher's other apps, the icon
// changing every few seconds. Hidden on the first main screen of a process and all through the
// installation's first launch; a click reports the app's click link with the button's place,
// opens its store page and hides the button.
class CrossPromo : public Behaviour {
 public:
  static inline bool firstTime = true;
  static inline bool isCN = false;
  static inline std::vector<IconLink> iconlinks;
  static inline int sprite_num = 0;
  // Seconds each app is shown.
  static constexpr float kIconSeconds = 4.0f;

  std::vector<IconLink> global;
  std::vector<IconLink> cn;
  Ref<Button> crossPromoBtn;
  Ref<Image> icon_image;
  Ref<Text> name_text;
  // What hides with the button (its slot); the button's own object when empty.
  Ref<GameObject> slot;
  std::string cross_position = "main_cross";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int AddSpriteNum();
  void OnClick();
  // Back to a fresh process (tests).
  static void ResetForTests();

 private:
  void ShowCurrent();
  void Hide();
  static Sequence Cycle(Ref<CrossPromo> self);
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu
