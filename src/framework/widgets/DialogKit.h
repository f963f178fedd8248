#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "engine/render/Font.h"

namespace wobu {

class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// Builders for the game's dialogs, notices and overlays, so they all share one look (rounded
// cream panels with a darker outline, raised buttons with a drop shadow and a pressed state,
// Noto Sans CJK Bold titles) and one motion (a short pop in, a shorter shrink out).
//
// A dialog scene's builder:
//
//   DialogFrame f = DialogKit::BuildDialog("MyDialog", DialogStyle::kDialogOrder, {620, 420});
//   auto* c = f.root->AddComponent<MyDialogManager>();   // derives from DialogManagerParent
//   c->dialogAnimator = f.animator;
//   DialogKit::IconBadge(f.panel, "UI/Icons/Info", DialogStyle::kAccent);
//   DialogKit::Body(f.panel, UiWords::Get(10904), 70, 120);        // top inset, bottom inset
//   RectTransform* row = DialogKit::ButtonRow(f.panel);
//   Button* ok = DialogKit::MakeButton(row, UiWords::Get(10117), DialogKit::ButtonStyle::Primary);
//   ok->onClick.AddListener([c = Ref<MyDialogManager>(c)] { if (c) c->OnHide(); });
//
// `f.root` is a screen-space canvas of its own (750 x 1334 reference) with the full-screen dim
// "Backdrop" (it catches every tap, so nothing under the dialog reacts) and the "Panel". Its
// animator plays "Animations/Dialog/Dialog.json" in unscaled time (dialogs often open while the
// game's time is stopped): Open (0.3 s), Shown, and Close on the trigger "Hide", whose clip ends
// with the event "OnHided" that DialogManagerParent hands to the controller's OnHided(). Every
// button plays the "button" sound through a ButtonEventReceiver.
struct DialogFrame {
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  Image* backdrop = nullptr;
  RectTransform* panel = nullptr;
};

class DialogKit {
 public:
  enum class ButtonStyle { Primary, Secondary, Accent, Warning };

  static inline const std::string AnimationAsset = "Animations/Dialog/Dialog.json";
  static inline const std::string ButtonSound = "button";

  // A root screen-space canvas scaled from the 750 x 1334 reference, drawn at `sortingOrder`.
  static GameObject* CreateCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
  static RectTransform* CreateRect(const std::string& name, Transform* parent);
  // A rectangle `size` big, anchored and pivoted at `anchor` of its parent, `position` from there.
  static RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size);

  // The full-screen dim, a ray cast target.
  static Image* Backdrop(Transform* parent, float alpha = 0.55f);
  // A rounded panel `size` big centred in `parent`, over its drop shadow. Content added to the
  // returned rectangle draws over the face; a CanvasGroup on it lets clips fade it all.
  static RectTransform* Panel(Transform* parent, Vector2 size, Color fill = Color::white());
  // A round icon badge sitting on the panel's top edge.
  static RectTransform* IconBadge(RectTransform* panel, const std::string& iconSprite, Color color,
                                  float diameter = 150.0f);

  // A text filling `rt`, not a ray cast target.
  static Text* Label(RectTransform* rt, const std::string& words, int size, Color color, TextAnchor alignment,
                     FontFace face = FontFace::Regular);
  // The title, bold, across the panel `top` below its top edge, shrinking to fit long words.
  static Text* Title(RectTransform* panel, const std::string& words, float top, float height = 80.0f);
  // Body text in the panel between `top` and `bottom` insets, padded from the sides, centred and
  // shrinking to fit (every language fits the same panel).
  static Text* Body(RectTransform* panel, const std::string& words, float top, float bottom,
                    int size = 34, TextAnchor alignment = TextAnchor::MiddleCenter);

  // A row along the panel's bottom for one to three buttons of equal width.
  static RectTransform* ButtonRow(RectTransform* panel, float bottom = 44.0f, float height = 104.0f);
  // A raised button: drop shadow, tinted face with its label, the pressed state and the click
  // sound. In a ButtonRow it takes its share of the width; elsewhere `size` counts.
  static Button* MakeButton(Transform* parent, const std::string& words, ButtonStyle style,
                            Vector2 size = {260.0f, 104.0f}, const std::string& name = "Button");
  // A round icon-only button (close, skip).
  static Button* MakeIconButton(Transform* parent, const std::string& iconSprite, Color color, float diameter);

  // The canvas with backdrop and panel, its animator set up as above; a root of the scene being
  // built, or a child of `parent` (a persistent object's overlay).
  static DialogFrame BuildDialog(const std::string& name, int sortingOrder, Vector2 panelSize,
                                 Transform* parent = nullptr);
  // The animator of the dialog motion on `root` (whose children are "Backdrop" and "Panel").
  static Animator* AddMotion(GameObject* root);

  static Color ColorOf(ButtonStyle style);
};

}  // namespace wobu
