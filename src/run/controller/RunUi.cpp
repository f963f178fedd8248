/*
 * Creates the objects that the run's screens are made of, each with a RectTransform in place of a
 * plain transform. Rect is the base of Panel and the labels: it places the object, then they add
 * the component that draws. Label goes through LabelAs, and every label gets its look from
 * StyleLabel. The two sprites are made on first use and shared by all callers.
 */
#include "run/controller/RunUi.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/CanvasFitter.h"

namespace wobu {

std::shared_ptr<Sprite> RunUi::RoundedSprite() {
  // The lambda runs once, at the first call, and its result is kept for the rest of the program.
  // That holds for null too: if the image does not parse, each later call also returns null
  // without trying again.
  static const std::shared_ptr<Sprite> sprite = [] {
    auto image = VectorImage::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><rect x="0" y="0" width="96" height="96" rx="24" ry="24" fill="#FFFFFF"/></svg>)",
        "RunUiRounded");
    return image ? Sprite::Create(image, {0.5f, 0.5f}, 100.0f) : nullptr;
  }();
  return sprite;
}

std::shared_ptr<Sprite> RunUi::DiscSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    auto image = VectorImage::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128"><circle cx="64" cy="64" r="64" fill="#FFFFFF"/></svg>)",
        "RunUiDisc");
    return image ? Sprite::Create(image, {0.5f, 0.5f}, 100.0f) : nullptr;
  }();
  return sprite;
}

Canvas* RunUi::MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  // The RectTransform is passed in at creation because it takes the place of the object's
  // transform; the casts in Rect and Stretch rely on the same thing.
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
  scaler->matchWidthOrHeight = 0.5f;
  // A screen taller than 16 : 9 keeps the width and gains height, so nothing is cut at the sides.
  go->AddComponent<CanvasFitter>();
  return canvas;
}

RectTransform* RunUi::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  // Both anchors are the same point, so the size delta is the real size and does not follow the
  // parent. With the middle pivot, position names the centre: a box 76 high at y = -60 from the
  // top covers 22 to 98 below it.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

RectTransform* RunUi::Stretch(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->Stretch();
  return rt;
}

Image* RunUi::Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Color color, bool rounded, bool raycast) {
  RectTransform* rt = Rect(name, parent, anchor, position, size);
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  image->raycastTarget = raycast;
  if (rounded) {
    image->SetSprite(RoundedSprite());
    image->type = Image::Type::Sliced;
    // The border of 30 is wider than the corner radius of 24, so each round corner lies wholly in
    // a slice that is not stretched, and panels of different sizes keep the same corners.
    image->border = {30, 30, 30, 30};
  }
  return image;
}

Text* RunUi::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& text, int fontSize, Color color, bool bold, float outline, Color outlineColor,
                   TextAnchor alignment) {
  return LabelAs<Text>(name, parent, anchor, position, size, text, fontSize, color, bold, outline, outlineColor,
                       alignment);
}

// Meant for a label that has just been made: each call with an outline above 0 adds an Outline
// component, so change the words later through the label itself.
void RunUi::StyleLabel(Text* label, const std::string& text, int fontSize, Color color, bool bold, float outline,
                       Color outlineColor, TextAnchor alignment) {
  label->SetText(text);
  label->fontSize = fontSize;
  label->font = bold ? FontFace::Bold : FontFace::Regular;
  label->SetColor(color);
  label->alignment = alignment;
  label->raycastTarget = false;
  // One size per label: every size tried by a best fit loads a face of the font of its own.
  label->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
  if (outline > 0.0f) {
    auto* o = label->gameObject()->AddComponent<Outline>();
    o->effectColor = outlineColor;
    // The offset goes right and down by the same amount, since y points up.
    o->effectDistance = {outline, -outline};
  }
}

}  // namespace wobu
