#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/widgets/DialogKit.h"

namespace wobu {

class Button;
class Camera;
class Canvas;
class GameObject;
class GaugeX;
class Image;
class RectTransform;
class Text;
class Transform;

// The pieces both event screens are made of, in canvas units of the 750 x 1334 reference.
//
//   world    the stage seen by the screen's camera: backdrop (on the camera), table, and the
//            spot on the table where the prize (the girl in the event's dress, a pet) stands
//   top      back button, the ribbon with the event's name over its shadow, the time left, and
//            the arrows to the other event at the sides
//   cards    the rewards at the bottom: heading, icon, goal, progress "(n" "goal)", gauge, and
//            the card's buttons (play or video, claim) or its claimed mark
//   pop      the "You got it!" view over everything, with one or two prizes and OK
struct EventStage {
  Camera* camera = nullptr;
  Transform* backgroundPivot = nullptr;
  Transform* tablePivot = nullptr;
  Transform* prizePivot = nullptr;
};

struct EventScreenTop {
  Button* back = nullptr;
  Image* ribbon = nullptr;
  Text* title = nullptr;
  Text* titleShadow = nullptr;
  Text* time = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  // The arrows with their words: what shows or hides.
  GameObject* leftSide = nullptr;
  GameObject* rightSide = nullptr;
};

struct EventRewardCard {
  RectTransform* root = nullptr;
  Image* heading = nullptr;
  Image* icon = nullptr;
  Text* condition = nullptr;
  Text* progressOpen = nullptr;
  Text* progressClose = nullptr;
  GaugeX* gauge = nullptr;
  Image* gaugeFill = nullptr;
  // Where the card's buttons go (one shows at a time).
  RectTransform* buttonSpot = nullptr;
  GameObject* claimed = nullptr;
};

struct EventGetPop {
  GameObject* root = nullptr;
  GameObject* first = nullptr;
  Image* firstIcon = nullptr;
  Text* firstName = nullptr;
  GameObject* second = nullptr;
  Image* secondIcon = nullptr;
  Text* secondName = nullptr;
  Button* ok = nullptr;
};

class EventScreenLayout {
 public:
  static constexpr float kCardHeight = 410.0f;
  // Above the banner's room at the bottom.
  static constexpr float kCardBottom = 130.0f;
  static constexpr float kButtonWidth = 260.0f;
  static constexpr float kButtonHeight = 92.0f;
  // The table's top in the world, and how far below it the camera looks from.
  static constexpr float kTableTop = -2.0f;
  static constexpr float kCameraHeight = -1.07f;

  static EventStage Stage(const std::string& name);
  // The canvas with its safe area (returned).
  static RectTransform* Canvas(const std::string& name);
  static EventScreenTop Top(RectTransform* ui, const std::string& sideWords);
  static EventRewardCard Card(RectTransform* ui, const std::string& name, Vector2 anchor, float x, float width,
                              const std::string& heading);
  // A button of a card: its words, and an icon at its left when `icon` is not empty.
  static Button* CardButton(RectTransform* spot, const std::string& name, const std::string& words,
                            DialogKit::ButtonStyle style, const std::string& icon = "");
  static EventGetPop GetPop(RectTransform* ui);
};

}  // namespace wobu
