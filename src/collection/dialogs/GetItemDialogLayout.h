#pragma once
#include <string>

#include "collection/dialogs/CollectionDialogKit.h"

namespace wobu {

class Animator;
class Button;
class GetItemDialog;
class Image;
class RectTransform;
class Text;
class Transform;

// The one layout of the grant dialogs: a title, rays behind the prize, the prize itself (a rig,
// a pet or a stage's icon, standing in the world on the panel), its name and condition, and
// along the bottom the video button (or the "Get!" mark) over the decline button, or the close
// button.
struct GetItemDialogLayout {
  GameObject* root = nullptr;
  Animator* dialogAnimator = nullptr;
  RectTransform* panel = nullptr;
  Animator* presentation = nullptr;
  Animator* giftGlow = nullptr;
  Transform* pivot = nullptr;
  Text* nameText = nullptr;
  Text* conditionText = nullptr;
  Image* conditionPlate = nullptr;
  GameObject* getCondition = nullptr;
  GameObject* get = nullptr;
  GameObject* videoButton = nullptr;
  GameObject* nothanks = nullptr;
  GameObject* closeButton = nullptr;
  Button* video = nullptr;
  Button* decline = nullptr;
  Button* close = nullptr;

  enum class Prize { Avatar, Stage, Pet };

  // `giftBox`: the avatar's presentation with its box; otherwise the short one.
  static GetItemDialogLayout Build(const std::string& name, int titleWordId, Prize prize);
  // Hands the pieces to the dialog and its buttons to its handlers.
  void Bind(GetItemDialog& dialog) const;
};

}  // namespace wobu
