#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace wobu {

class Canvas;
class Component;
class GameObject;
class Image;
class Sprite;
class Transform;

// Small builders for the run's screens: an overlay canvas laid out at 750 x 1334, rounded
// panels, outlined labels (buttons and dialogs come from the dialog kit). Everything
// that is not a control is left out of the tap ray cast, so only real buttons catch taps.
class RunUi {
 public:
  static constexpr float kReferenceWidth = 750.0f;
  static constexpr float kReferenceHeight = 1334.0f;
  // The run's top bar (the score, the coins) reaches this far down from the top of the screen.
  static constexpr float kTopBarHeight = 255.0f;

  // A screen-space overlay canvas at `sortingOrder`, scaled from the reference (blending width
  // and height; on screens taller than 16 : 9 it follows the width, so nothing is cut at the
  // sides and the layout gains height).
  static Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
  // A rectangle anchored at `anchor` of its parent (0..1), `position` from there, of `size`.
  static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
  // Fills the parent.
  static RectTransform* Stretch(const std::string& name, Transform* parent);
  // A flat or rounded image; `raycast` false leaves it out of the tap test.
  static Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color, bool rounded = true, bool raycast = false);
  static Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                     const std::string& text, int fontSize, Color color, bool bold = true, float outline = 0.0f,
                     Color outlineColor = Color::black(), TextAnchor alignment = TextAnchor::MiddleCenter);
  // The same label made of a Text kind of its own (a counting or typing text).
  template <typename T>
  static T* LabelAs(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& text, int fontSize, Color color, bool bold = true, float outline = 0.0f,
                    Color outlineColor = Color::black(), TextAnchor alignment = TextAnchor::MiddleCenter) {
    T* label = Rect(name, parent, anchor, position, size)->gameObject()->template AddComponent<T>();
    StyleLabel(label, text, fontSize, color, bold, outline, outlineColor, alignment);
    return label;
  }
  // Gives a label its words and look (the outline is a component beside it).
  static void StyleLabel(Text* label, const std::string& text, int fontSize, Color color, bool bold, float outline,
                         Color outlineColor, TextAnchor alignment);
  // A white rounded rectangle for sliced images (a 24 px corner).
  static std::shared_ptr<Sprite> RoundedSprite();
  // A white disc.
  static std::shared_ptr<Sprite> DiscSprite();
};

}  // namespace wobu
