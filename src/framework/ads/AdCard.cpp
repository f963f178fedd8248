/*
 * Builds the two pieces that the ad views have in common, each sized from a single number so that
 * one routine serves a thin strip and a large card. Both create their rectangles under the given
 * parent and hand back the outer one, keeping no state. AdTag leaves its position to the caller,
 * while AppLine fills its parent.
 */
#include "framework/ads/AdCard.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {
constexpr int kAdId = 10913;
}

RectTransform* AdCard::AdTag(Transform* parent, float height) {
  RectTransform* tag = DialogKit::CreateRect("AdTag", parent);
  tag->SetSizeDelta({height * 1.9f, height});
  Image* back = tag->gameObject()->AddComponent<Image>();
  back->SetSprite(Resources::LoadSprite("UI/Soft"));
  back->type = Image::Type::Sliced;
  // Corners of half the height round the ends fully. For a height of 40 the tag is 76 wide, its
  // corners are 20 and the multiplier is 40 / 20 = 2.
  back->border = {height * 0.5f, height * 0.5f, height * 0.5f, height * 0.5f};
  back->pixelsPerUnitMultiplier = 40.0f / (height * 0.5f);
  back->SetColor({0.08f, 0.06f, 0.18f, 0.55f});
  back->raycastTarget = false;
  RectTransform* label = DialogKit::CreateRect("Label", tag);
  label->Stretch(6, 2, 6, 2);
  Text* text = DialogKit::Label(label, UiWords::Get(kAdId), static_cast<int>(height * 0.62f), Color::white(),
                                TextAnchor::MiddleCenter, FontFace::Bold);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  // The largest size follows the height and must not fall below the minimum of 10: heights of 24,
  // 30 and 40 give 14, 18 and 24.
  text->resizeTextMaxSize = static_cast<int>(height * 0.62f);
  return tag;
}

RectTransform* AdCard::AppLine(Transform* parent, float inset, int nameSize) {
  RectTransform* line = DialogKit::CreateRect("App", parent);
  line->Stretch(inset, inset, inset, inset);
  // The icon is sized to span both text lines: a name size of 32 gives about 70 units.
  const float side = static_cast<float>(nameSize) * 2.2f;
  RectTransform* icon = DialogKit::Place("Icon", line, {0, 0.5f}, {0, 0}, {side, side});
  Image* image = icon->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(AppIcon));
  image->preserveAspect = true;
  image->raycastTarget = false;
  RectTransform* name = DialogKit::CreateRect("Name", line);
  name->SetAnchors({0, 0.5f}, {1, 0.5f});
  // Name and stars meet at the line's middle: the name's box grows up from it and the stars' box
  // hangs down, starting 4 units below. Both begin at side + inset, just past the icon.
  name->SetPivot({0, 0});
  name->SetOffsetMin({side + inset, 0});
  name->SetOffsetMax({0, nameSize * 1.4f});
  Text* nameText = DialogKit::Label(name, AppName, nameSize, DialogStyle::kInk, TextAnchor::LowerLeft, FontFace::Bold);
  nameText->resizeTextForBestFit = true;
  nameText->resizeTextMinSize = 12;
  nameText->resizeTextMaxSize = nameSize;
  RectTransform* stars = DialogKit::CreateRect("Stars", line);
  stars->SetAnchors({0, 0.5f}, {1, 0.5f});
  stars->SetPivot({0, 1});
  stars->SetOffsetMin({side + inset, -nameSize * 1.2f});
  stars->SetOffsetMax({0, -4});
  DialogKit::Label(stars, "<color=#ffb13d>★★★★★</color> 4.8", static_cast<int>(nameSize * 0.8f), DialogStyle::kInkSoft,
                   TextAnchor::UpperLeft);
  return line;
}

}  // namespace wobu
