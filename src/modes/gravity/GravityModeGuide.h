#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "framework/input/BackEntry.h"

namespace wobu {

class Button;
class RectTransform;

// Walks a player to the gravity mode on the main screen: an arrow on the mode pager's real
// arrow button, then, once pressed, the enter button over the gravity page's start button.
class GravityModeGuide : public Behaviour {
 public:
  Ref<Button> realStartButton;
  Ref<Button> realArrowButton;
  Ref<RectTransform> arrowButton;
  Ref<RectTransform> enterButton;
  Ref<RectTransform> arrowImage;
  Ref<GameObject> arrowPanel;

  // Builds the guide, hidden, over the main screen (`overlay`), for the mode pager's arrow to the
  // gravity page and the gravity page's start button.
  static GravityModeGuide* Build(RectTransform* overlay, Button* realArrowButton, Button* realStartButton);
  // The guide of the current main screen, if it has one.
  static GravityModeGuide* Find();

  void Show();
  void ArrowOnClick();
  void EnterOnClick();
  void CloseOnClick();

 private:
  void Hide();
  BackEntry backEntry_;
};

}  // namespace wobu
