#pragma once
#include <string>

namespace wobu {

class AdRewardDialog;
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The one layout of the two video offers: "A gift for you!", the prize on its rays (the
// avatar's icon or the egg), its name, the video button with the decline below it, a close
// button in the corner, and the "Get!" that replaces the buttons once it is granted.
struct AdRewardDialogLayout {
  GameObject* root = nullptr;
  Animator* dialogAnimator = nullptr;
  Animator* presentation = nullptr;
  RectTransform* panel = nullptr;
  Image* prize = nullptr;
  Text* nameText = nullptr;
  GameObject* before = nullptr;
  GameObject* after = nullptr;
  Button* yes = nullptr;
  Button* no = nullptr;
  Button* close = nullptr;

  static AdRewardDialogLayout Build(const std::string& name, int yesWordId);
  void Bind(AdRewardDialog& dialog) const;
};

}  // namespace wobu
