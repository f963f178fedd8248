/*
 * Builds dialogs in code from canvases, rects, images, texts and buttons, so that they share one
 * look taken from DialogStyle. BuildDialog makes the frame, and the other calls then hang a badge,
 * title, body and button row on its panel. CreateRect and Place underlie nearly all of it.
 * Siblings draw in the order they are created, so each shadow is made before the face it lies
 * under, and that order must be kept.
 */
#include "framework/widgets/DialogKit.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/ButtonEventReceiver.h"
#include "framework/widgets/CanvasGroupAlpha.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/PressedOffset.h"

namespace wobu {
namespace {

// The border is the same on all four sides and marks the edge that keeps its size while the middle
// stretches, so the corners hold their shape at any panel size.
Image* SlicedImage(RectTransform* rt, const char* sprite, Color color, float border) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(sprite));
  image->type = Image::Type::Sliced;
  image->border = {border, border, border, border};
  image->SetColor(color);
  return image;
}

void AddLabelOutline(Text* text) {
  auto* outline = text->gameObject()->AddComponent<Outline>();
  outline->effectColor = DialogStyle::kLabelOutline;
  outline->effectDistance = {2.5f, -2.5f};
}

}  // namespace

GameObject* DialogKit::CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  // Follow the width: a taller phone gets more room above and below, never a cut-off panel.
  go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.0f;
  return go;
}

RectTransform* DialogKit::CreateRect(const std::string& name, Transform* parent) {
  // The cast holds because the object is created with a RectTransform as its transform.
  return static_cast<RectTransform*>(
      GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent)->transform());
}

RectTransform* DialogKit::Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size) {
  RectTransform* rt = CreateRect(name, parent);
  // One point serves as both anchors and the pivot, so the position is the offset between matching
  // points of child and parent. With anchor {1, 1} and position {-20, -20}, the child's top right
  // corner lies 20 units in from the parent's on both axes. Equal anchors also make the size delta
  // the actual size.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

Image* DialogKit::Backdrop(Transform* parent, float alpha) {
  RectTransform* rt = CreateRect("Backdrop", parent);
  rt->Stretch();
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor({0.06f, 0.04f, 0.14f, alpha});
  return image;
}

RectTransform* DialogKit::Panel(Transform* parent, Vector2 size, Color fill) {
  RectTransform* panel = Place("Panel", parent, {0.5f, 0.5f}, {0, 0}, size);
  // CanvasGroupAlpha looks for the CanvasGroup on its own object, so the two belong together here.
  // They let an animation fade the panel with all its children while the backdrop keeps its own
  // alpha.
  panel->gameObject()->AddComponent<CanvasGroup>();
  panel->gameObject()->AddComponent<CanvasGroupAlpha>();
  RectTransform* shadow = CreateRect("Shadow", panel);
  // The arguments are insets in the order left, bottom, right, top, and a negative one reaches
  // outside. The shadow is thus 6 units narrower on each side and moved down by 14 at unchanged
  // height.
  shadow->Stretch(6, -14, 6, 14);
  SlicedImage(shadow, "UI/Soft", DialogStyle::kShadow, 44)->raycastTarget = false;
  RectTransform* face = CreateRect("Face", panel);
  face->Stretch();
  SlicedImage(face, "UI/Panel", fill, 44);
  return panel;
}

RectTransform* DialogKit::IconBadge(RectTransform* panel, const std::string& iconSprite, Color color,
                                    float diameter) {
  RectTransform* badge = CreateRect("Badge", panel);
  // Anchored to the middle of the panel's top edge with its pivot in its own centre, the badge
  // straddles that edge: at a diameter of 120, 60 units stand above the panel.
  badge->SetAnchors({0.5f, 1}, {0.5f, 1});
  badge->SetPivot({0.5f, 0.5f});
  badge->SetAnchoredPosition({0, 0});
  badge->SetSizeDelta({diameter, diameter});
  RectTransform* shadow = CreateRect("Shadow", badge);
  shadow->Stretch(4, -10, 4, 10);
  Image* s = shadow->gameObject()->AddComponent<Image>();
  s->SetSprite(Resources::LoadSprite("UI/Badge"));
  s->SetColor(DialogStyle::kShadow);
  s->raycastTarget = false;
  // Children draw over their parent: the disc is a child after the shadow.
  RectTransform* discRect = CreateRect("Disc", badge);
  discRect->Stretch();
  Image* disc = discRect->gameObject()->AddComponent<Image>();
  disc->SetSprite(Resources::LoadSprite("UI/Badge"));
  disc->SetColor(color);
  disc->raycastTarget = false;
  RectTransform* icon = CreateRect("Icon", badge);
  // An inset of 22% on every side leaves 56% for the icon, so a badge of 100 holds an icon of 56.
  icon->Stretch(diameter * 0.22f, diameter * 0.22f, diameter * 0.22f, diameter * 0.22f);
  Image* glyph = icon->gameObject()->AddComponent<Image>();
  glyph->SetSprite(Resources::LoadSprite(iconSprite));
  glyph->preserveAspect = true;
  glyph->raycastTarget = false;
  return badge;
}

Text* DialogKit::Label(RectTransform* rt, const std::string& words, int size, Color color, TextAnchor alignment,
                       FontFace face) {
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetText(words);
  text->fontSize = size;
  text->SetColor(color);
  text->alignment = alignment;
  text->font = face;
  // Labels take no pointer hits, so a press on a button's words is left to the button's face.
  text->raycastTarget = false;
  return text;
}

Text* DialogKit::Title(RectTransform* panel, const std::string& words, float top, float height) {
  RectTransform* rt = CreateRect("Title", panel);
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  // The anchors span the panel's width, so a negative width delta means narrower than the panel,
  // here by the padding on each side. The height is absolute because both anchors share the same
  // y.
  rt->SetSizeDelta({-2 * DialogStyle::kPadding, height});
  rt->SetAnchoredPosition({0, -top});
  Text* text = Label(rt, words, DialogStyle::kTitleSize, DialogStyle::kInk, TextAnchor::MiddleCenter, FontFace::Bold);
  // A long title, such as a translated one, shrinks to fit its box, from the style's title size
  // down to 26 at the least.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 26;
  text->resizeTextMaxSize = DialogStyle::kTitleSize;
  return text;
}

Text* DialogKit::Body(RectTransform* panel, const std::string& words, float top, float bottom, int size,
                      TextAnchor alignment) {
  RectTransform* rt = CreateRect("Body", panel);
  // Fills the panel between the two margins: top and bottom are distances from the panel's edges,
  // to be chosen so that the text clears the title and the button row.
  rt->Stretch(DialogStyle::kPadding, bottom, DialogStyle::kPadding, top);
  Text* text = Label(rt, words, size, DialogStyle::kInk, alignment);
  text->lineSpacing = 1.15f;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 22;
  text->resizeTextMaxSize = size;
  return text;
}

RectTransform* DialogKit::ButtonRow(RectTransform* panel, float bottom, float height) {
  RectTransform* row = CreateRect("Buttons", panel);
  row->SetAnchors({0, 0}, {1, 0});
  row->SetPivot({0.5f, 0});
  // The row's side margin is 8 units less than the padding, which makes it 16 units wider in all
  // than the title and body.
  row->SetSizeDelta({-2 * (DialogStyle::kPadding - 8), height});
  row->SetAnchoredPosition({0, bottom});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = DialogStyle::kButtonGap;
  // The layout controls the children's width and height, so the size given to MakeButton does not
  // decide the final size of a button placed in this row.
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = true;
  layout->childForceExpandHeight = true;
  return row;
}

Color DialogKit::ColorOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary: return DialogStyle::kPrimary;
    case ButtonStyle::Secondary: return DialogStyle::kSecondary;
    case ButtonStyle::Accent: return DialogStyle::kAccent;
    case ButtonStyle::Warning: return DialogStyle::kWarning;
  }
  // Reached only by a value outside the enum, which then gets the primary colour.
  return DialogStyle::kPrimary;
}

namespace {

// Shadow, face and press behaviour shared by text and icon buttons (a border of 0 stretches the
// sprite whole); returns the face.
RectTransform* RaisedButton(RectTransform* root, const char* faceSprite, Color color, float border, Button*& button) {
  RectTransform* shadow = DialogKit::CreateRect("Shadow", root);
  // Moves the shadow straight down by the press depth plus 2 at the face's own height. A depth of
  // 8 would give insets of -10 below and 10 above.
  shadow->Stretch(0, -DialogStyle::kPressDepth - 2, 0, DialogStyle::kPressDepth + 2);
  Image* s = shadow->gameObject()->AddComponent<Image>();
  s->SetSprite(Resources::LoadSprite(faceSprite));
  if (border > 0) {
    s->type = Image::Type::Sliced;
    s->border = {border, border, border, border};
  }
  // The shadow is a darker tone of the button's own colour, fully opaque. A white face would get
  // {0.55, 0.5, 0.6}, which leans slightly towards violet.
  s->SetColor({color.r * 0.55f, color.g * 0.5f, color.b * 0.6f, 1});
  s->raycastTarget = false;
  RectTransform* face = DialogKit::CreateRect("Face", root);
  face->Stretch();
  Image* faceImage = face->gameObject()->AddComponent<Image>();
  faceImage->SetSprite(Resources::LoadSprite(faceSprite));
  if (border > 0) {
    faceImage->type = Image::Type::Sliced;
    faceImage->border = {border, border, border, border};
  }
  faceImage->SetColor(color);
  // The button sits on the root but tints only the face, so the shadow keeps its colour during a
  // press. The out parameter hands it to the caller, since the return value is the face that
  // labels and icons attach to.
  button = root->gameObject()->AddComponent<Button>();
  button->targetGraphic = faceImage;
  button->colors.highlightedColor = Color::white();
  button->colors.pressedColor = Color::FromBytes(212, 212, 224);
  button->colors.selectedColor = Color::white();
  auto* press = root->gameObject()->AddComponent<PressedOffset>();
  press->face = face;
  press->control = button;
  press->depth = DialogStyle::kPressDepth;
  root->gameObject()->AddComponent<ButtonEventReceiver>()->onClickPlaySEFilename = DialogKit::ButtonSound;
  return face;
}

}  // namespace

Button* DialogKit::MakeButton(Transform* parent, const std::string& words, ButtonStyle style, Vector2 size,
                              const std::string& name) {
  RectTransform* root = Place(name, parent, {0.5f, 0.5f}, {0, 0}, size);
  Button* button = nullptr;
  RectTransform* face = RaisedButton(root, "UI/ButtonFace", ColorOf(style), 44, button);
  // The label is a child of the face and therefore moves with it. Its insets of 14 below and 10
  // above put its centre 2 units above the middle of the face.
  RectTransform* label = CreateRect("Label", face);
  label->Stretch(26, 14, 26, 10);
  Text* text = Label(label, words, DialogStyle::kButtonTextSize, Color::white(), TextAnchor::MiddleCenter,
                     FontFace::Bold);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 22;
  text->resizeTextMaxSize = DialogStyle::kButtonTextSize;
  AddLabelOutline(text);
  return button;
}

Button* DialogKit::MakeIconButton(Transform* parent, const std::string& iconSprite, Color color, float diameter) {
  RectTransform* root = Place("IconButton", parent, {0.5f, 0.5f}, {0, 0}, {diameter, diameter});
  Button* button = nullptr;
  // A border of 0 keeps the round sprite unsliced, as slicing would distort the circle.
  RectTransform* face = RaisedButton(root, "UI/Badge", color, 0, button);
  RectTransform* icon = CreateRect("Icon", face);
  // Insets of 26% leave 48% of the diameter, so a button of 100 shows an icon of 48.
  icon->Stretch(diameter * 0.26f, diameter * 0.26f, diameter * 0.26f, diameter * 0.26f);
  Image* glyph = icon->gameObject()->AddComponent<Image>();
  glyph->SetSprite(Resources::LoadSprite(iconSprite));
  glyph->preserveAspect = true;
  glyph->raycastTarget = false;
  return button;
}

Animator* DialogKit::AddMotion(GameObject* root) {
  Animator* animator = root->AddComponent<Animator>();
  // Unscaled time lets a dialog open and close even while the game's time scale is 0.
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  animator->SetController(AnimationAsset);
  return animator;
}

DialogFrame DialogKit::BuildDialog(const std::string& name, int sortingOrder, Vector2 panelSize,
                                   Transform* parent) {
  DialogFrame frame;
  frame.root = CreateCanvas(name, sortingOrder, parent);
  // The backdrop comes before the panel so that the panel draws over it. The animator goes on the
  // root, above both.
  frame.backdrop = Backdrop(frame.root->transform(), DialogStyle::kBackdropAlpha);
  frame.panel = Panel(frame.root->transform(), panelSize, DialogStyle::kPanel);
  frame.animator = AddMotion(frame.root);
  return frame;
}

}  // namespace wobu
