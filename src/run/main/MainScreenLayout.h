#pragma once
#include <string>

#include "engine/math/Color.h"
#include "run/main/MainScreenParts.h"

namespace wobu {

class Button;
class Canvas;
class GameManager;
class GameObject;
class ScoreManager;
class Transform;

// The title screen's interface: the top bar (settings, ranking), the title in the language's
// own lettering, the best score, the start button and its hint, and the round buttons in two
// columns at the sides (collection, shop and mission at the left; items, the more-games link and
// the event buttons at the right). Every button that leads to a screen another part builds is
// gated on that screen (SceneGate): it shows once the screen is registered.
class MainScreenLayout {
 public:
  // Side buttons, in canvas units of the 750 x 1334 reference.
  static constexpr float kSideSlotWidth = 150.0f;
  static constexpr float kSideSlotHeight = 140.0f;
  static constexpr float kSideButtonDiameter = 100.0f;
  // Room kept free at the bottom for the banner.
  static constexpr float kBannerRoom = 124.0f;

  static inline const std::string SafeAreaName = "SafeArea";

  // Builds it all under `ui` (the canvas's safe area) and hands the screen's objects to
  // `manager`; returns the places other parts fill (MainScreenParts builds them right after).
  static MainScreenContext Build(Canvas* canvas, Transform* ui, GameManager* manager, ScoreManager* score);

  // A round button (named `name`) with its words underneath, as one slot of `column`: the slot
  // (`name` + "Slot") is what is shown or hidden, the button sits in it.
  static Button* SideButton(Transform* column, const std::string& name, const std::string& icon,
                            const std::string& words, Color color);
  // The slot of a side button.
  static GameObject* SlotOf(Button* button);
  // A small tag on a button's top right ("NEW", "!"), hidden until shown; it pops in.
  static GameObject* Badge(Button* button, const std::string& words, Color color);
};

}  // namespace wobu
