#pragma once
#include <string>

#include "engine/math/Color.h"
#include "framework/widgets/DialogKit.h"

namespace wobu {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The look of the events' pop-up panels: a dialog whose top is the event's picture (a banner
// in its own colours), with pages below it (the event's announcement, the forenotice), each with
// its title, words and buttons, and a round close button on the panel's corner.
struct EventPanelFrame {
  DialogFrame dialog;
  Image* banner = nullptr;
  Button* close = nullptr;
};

struct EventPanelPage {
  RectTransform* root = nullptr;
  Text* title = nullptr;
  Text* body = nullptr;
  RectTransform* buttons = nullptr;
};

class EventPanelLayout {
 public:
  static constexpr float kWidth = 620.0f;
  static constexpr float kHeight = 800.0f;
  static constexpr float kBannerHeight = 240.0f;

  // Under `root` (the template's object); the panel starts hidden.
  static EventPanelFrame Build(GameObject& root, const std::string& name, Color theme);
  // A page under the banner: a title, `bodyHeight` of words, room for a line of its own under
  // them (`extra`), and the button row at the bottom.
  static EventPanelPage Page(const EventPanelFrame& frame, const std::string& name, float extra = 0.0f);
};

}  // namespace wobu
