/*
 * Builds the world objects and widgets of the event screens and returns them as structs of plain
 * pointers. No listeners are attached here: the screen that calls these functions wires the
 * buttons and replaces the placeholder texts and empty icons. Canvas comes before the widget
 * functions, because the safe area it returns is the parent they build under. A card's buttons are
 * made separately, by passing its buttonSpot to CardButton.
 */
#include "events/EventScreenLayout.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventWords.h"
#include "framework/screen/SafeArea.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/RunUi.h"
#include "run/widgets/GaugeX.h"

namespace wobu {
namespace {

const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
// Side length of the back button and of both side arrows, used for the spot as well as for the
// icon button placed in it.
constexpr float kSideButton = 96.0f;

// An empty sprite name leaves the image without a picture, which Card and GetPop use for icons
// that are set later. Raycasts are off, so the picture does not take touches meant for a button
// beneath it.
Image* Picture(RectTransform* rt, const std::string& sprite, Color color = Color::white()) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  if (!sprite.empty()) image->SetSprite(Resources::LoadSprite(sprite));
  image->SetColor(color);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// Draws the sprite in nine slices with the same border on all four sides, so its corners keep
// their shape at different sizes.
Image* Sliced(RectTransform* rt, const char* sprite, Color color, float border) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(sprite));
  image->type = Image::Type::Sliced;
  image->border = {border, border, border, border};
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// The given size is also the upper limit: text shrinks to fit its rectangle, down to minSize, but
// does not grow. The ribbon's title, for instance, ranges from 50 down to 24.
Text* FitLabel(RectTransform* rt, const std::string& words, int size, Color color, TextAnchor alignment, int minSize,
               FontFace face = FontFace::Bold) {
  Text* text = DialogKit::Label(rt, words, size, color, alignment, face);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = minSize;
  text->resizeTextMaxSize = size;
  return text;
}

void Outlined(Text* text, float distance, Color color = kOutline) {
  auto* outline = text->gameObject()->AddComponent<Outline>();
  outline->effectColor = color;
  outline->effectDistance = {distance, -distance};
}

}  // namespace

// Camera and backdrop hang from one pivot, so moving that pivot carries both, while the table and
// the prize are separate roots and stay where they are.
EventStage EventScreenLayout::Stage(const std::string& name) {
  EventStage s;
  GameObject* pivot = GameObject::Create(name + "CameraPivot");
  pivot->transform()->SetPosition({0, kCameraHeight, 0});
  GameObject* cameraGo = GameObject::Create("Camera", pivot->transform());
  cameraGo->transform()->SetLocalPosition({0, 0, -10});
  // The tag is what lets a lookup of the main camera find this one.
  cameraGo->SetTag(Camera::kMainCameraTag);
  s.camera = cameraGo->AddComponent<Camera>();
  // This is half the visible height: 13.34 world units in all, which matches the reference canvas
  // height of 1334 at 100 canvas units to one world unit.
  s.camera->SetOrthographicSize(6.67f);
  // The stages are drawn for the main screen's camera, which looks from 4.52 above the table:
  // the backdrop keeps that place relative to the table.
  GameObject* background = GameObject::Create("Background", pivot->transform());
  // The position is local to the pivot, so the pivot's own height is subtracted: -2 + 4.52 + 1.07
  // = 3.59. Added to the pivot's -1.07 this gives a world height of 2.52, which is 4.52 above the
  // table top. At depth 5 the backdrop is 15 units in front of the camera.
  background->transform()->SetLocalPosition({0, kTableTop + 4.52f - kCameraHeight, 5});
  s.backgroundPivot = background->transform();
  GameObject* table = GameObject::Create("TablePivot");
  table->transform()->SetPosition({0, kTableTop, 0});
  s.tablePivot = table->transform();
  GameObject* prize = GameObject::Create("PrizePivot");
  // On the table's block, a little larger than in a run so the prize reads well.
  prize->transform()->SetPosition({0, kTableTop + 2.0f, 0});
  // The prize spot ends up at world height 0, as the table top is at -2. Whatever is parented to
  // it with its local scale kept is enlarged by 1.2 as well.
  prize->transform()->SetLocalScale({1.2f, 1.2f, 1});
  s.prizePivot = prize->transform();
  return s;
}

RectTransform* EventScreenLayout::Canvas(const std::string& name) {
  // The class name needs its namespace here, since inside this method plain Canvas means the
  // method itself.
  wobu::Canvas* canvas = RunUi::MakeCanvas(name, 0);
  return SafeArea::Create(canvas->transform());
}

EventScreenTop EventScreenLayout::Top(RectTransform* ui, const std::string& sideWords) {
  EventScreenTop t;
  RectTransform* backSpot = DialogKit::Place("BackSpot", ui, {0, 1}, {24, -24}, {kSideButton, kSideButton});
  t.back = DialogKit::MakeIconButton(backSpot, "UI/Events/ArrowLeft", DialogStyle::kSecondary, kSideButton);
  t.back->gameObject()->SetName("BackButton");

  RectTransform* ribbon = DialogKit::Place("Ribbon", ui, {0.5f, 1}, {0, -130}, {560, 130});
  t.ribbon = Picture(ribbon, "UI/Events/Ribbon");
  // Picture keeps the sprite's proportions; the ribbon has to fill its full 560 x 130 instead,
  // because the title is laid out on that area.
  t.ribbon->preserveAspect = false;
  // The shadow is created before the title so that it is drawn beneath it, and it lies 4 to the
  // right and 6 below. It is a text of its own, so the screen has to write the same words to both
  // title and titleShadow.
  RectTransform* shadowRect = DialogKit::Place("PrizeShadow", ribbon, {0.5f, 0.5f}, {4, -2}, {380, 80});
  t.titleShadow = FitLabel(shadowRect, " ", 50, Color(0.1f, 0.05f, 0.2f, 0.35f), TextAnchor::MiddleCenter, 24);
  RectTransform* titleRect = DialogKit::Place("Prize", ribbon, {0.5f, 0.5f}, {0, 4}, {380, 80});
  t.title = FitLabel(titleRect, " ", 50, Color::white(), TextAnchor::MiddleCenter, 24);
  Outlined(t.title, 3.0f);

  RectTransform* timePill = DialogKit::Place("TimePill", ui, {0.5f, 1}, {0, -268}, {440, 64});
  Sliced(timePill, "UI/Soft", Color(0, 0, 0, 0.32f), 30);
  RectTransform* label = DialogKit::Place("TimeLabel", timePill, {0, 0.5f}, {26, 0}, {170, 52});
  FitLabel(label, EventWords::UI(EventWords::TimeLeftId, "Time left"), 28, Color::FromHex("#FFE27A"),
           TextAnchor::MiddleLeft, 16);
  RectTransform* time = DialogKit::Place("TimeText", timePill, {1, 0.5f}, {-24, 0}, {230, 52});
  t.time = FitLabel(time, " ", 34, Color::white(), TextAnchor::MiddleRight, 18);
  Outlined(t.time, 2.0f);

  // The other event, at the sides of the prize.
  for (int side = 0; side < 2; ++side) {
    // One body builds both sides: the right slot mirrors the anchor and the offset of the left
    // one, and both carry the same words.
    const bool isLeft = side == 0;
    RectTransform* slot = DialogKit::Place(isLeft ? "LeftSlot" : "RightSlot", ui, {isLeft ? 0.0f : 1.0f, 0.5f},
                                           {isLeft ? 14.0f : -14.0f, 170}, {130, 150});
    RectTransform* spot = DialogKit::Place("Spot", slot, {0.5f, 1}, {0, 0}, {kSideButton, kSideButton});
    Button* button = DialogKit::MakeIconButton(spot, isLeft ? "UI/Events/ArrowLeft" : "UI/Events/ArrowRight",
                                               EventWords::PetTheme, kSideButton);
    button->gameObject()->SetName(isLeft ? "LeftButton" : "RightButton");
    RectTransform* words = DialogKit::Place("Words", slot, {0.5f, 0}, {0, 4}, {130, 40});
    Text* text = FitLabel(words, sideWords, 26, Color::white(), TextAnchor::MiddleCenter, 14);
    Outlined(text, 2.5f);
    (isLeft ? t.left : t.right) = button;
    (isLeft ? t.leftSide : t.rightSide) = slot->gameObject();
  }
  return t;
}

// Rows hang from the card's top edge at fixed offsets: icon 44 to 164, condition 168 to 214,
// progress 214 to 252, gauge 258 to 282. The button rises from the bottom to 24 + 92 = 116, which
// is 294 from the top of the 410 high card, so 12 units remain under the gauge. Making a row
// taller means moving those below it.
EventRewardCard EventScreenLayout::Card(RectTransform* ui, const std::string& name, Vector2 anchor, float x,
                                        float width, const std::string& heading) {
  EventRewardCard c;
  c.root = DialogKit::Place(name, ui, anchor, {x, kCardBottom}, {width, kCardHeight});
  RectTransform* shadow = DialogKit::CreateRect("Shadow", c.root);
  shadow->Stretch(4, -10, 4, 10);
  Sliced(shadow, "UI/Soft", DialogStyle::kShadow, 44);
  RectTransform* face = DialogKit::CreateRect("Face", c.root);
  face->Stretch();
  Sliced(face, "UI/Panel", DialogStyle::kPanel, 44);

  // The positive offset lifts the heading 22 units above the card's edge, so it overlaps the top
  // like a tab.
  RectTransform* head = DialogKit::Place("Heading", c.root, {0.5f, 1}, {0, 22}, {width - 90, 56});
  c.heading = Sliced(head, "UI/Soft", DialogStyle::kAccent, 26);
  RectTransform* headWords = DialogKit::CreateRect("Words", head);
  headWords->Stretch(16, 4, 16, 4);
  Outlined(FitLabel(headWords, heading, 32, Color::white(), TextAnchor::MiddleCenter, 16), 2.0f);

  RectTransform* iconRect = DialogKit::Place("IconPivot", c.root, {0.5f, 1}, {0, -44}, {120, 120});
  c.icon = Picture(iconRect, "");

  RectTransform* condition = DialogKit::Place("Condition", c.root, {0.5f, 1}, {0, -168}, {width - 2 * 26, 46});
  c.condition = FitLabel(condition, " ", 30, DialogStyle::kInk, TextAnchor::MiddleCenter, 16);

  RectTransform* open = DialogKit::Place("ProgressOpen", c.root, {0.5f, 1}, {-6, -214}, {140, 38});
  // The progress is three labels, so the slash stays in the centre however many digits stand
  // beside it. This pivot pins the right edge at -6, the closing half has its left edge at +6, and
  // the slash fills the 12 units between.
  open->SetPivot({1, 1});
  c.progressOpen = FitLabel(open, "(0", 28, DialogStyle::kInkSoft, TextAnchor::MiddleRight, 14);
  RectTransform* slash = DialogKit::Place("Slash", c.root, {0.5f, 1}, {0, -214}, {12, 38});
  FitLabel(slash, "/", 28, DialogStyle::kInkSoft, TextAnchor::MiddleCenter, 14);
  RectTransform* close = DialogKit::Place("ProgressClose", c.root, {0.5f, 1}, {6, -214}, {140, 38});
  close->SetPivot({0, 1});
  c.progressClose = FitLabel(close, "0)", 28, DialogStyle::kInkSoft, TextAnchor::MiddleLeft, 14);

  RectTransform* track = DialogKit::Place("Gauge", c.root, {0.5f, 1}, {0, -258}, {width - 60, 24});
  Sliced(track, "UI/Soft", Color(0.23f, 0.2f, 0.33f, 0.16f), 13);
  RectTransform* fill = DialogKit::CreateRect("Fill", track);
  // The fill is tied to the track's left edge and takes its height from the track, while its width
  // is set by hand. With the pivot on the left, a change of width moves the right end alone. It
  // starts at the track's full width.
  fill->SetAnchors({0, 0}, {0, 1});
  fill->SetPivot({0, 0.5f});
  fill->SetSizeDelta({width - 60, 0});
  fill->SetAnchoredPosition({0, 0});
  c.gaugeFill = Sliced(fill, "UI/Soft", DialogStyle::kAccent, 13);
  c.gauge = track->gameObject()->AddComponent<GaugeX>();
  c.gauge->gauge = fill;

  c.buttonSpot = DialogKit::Place("ButtonSpot", c.root, {0.5f, 0}, {0, 24}, {kButtonWidth, kButtonHeight});
  // The claimed mark covers the same rectangle as buttonSpot, so it stands in for the button;
  // showing both at once would overlap them.
  RectTransform* claimed = DialogKit::Place("Claimed", c.root, {0.5f, 0}, {0, 24}, {kButtonWidth, kButtonHeight});
  Sliced(claimed, "UI/Soft", Color(0.23f, 0.2f, 0.33f, 0.12f), 30);
  RectTransform* claimedWords = DialogKit::CreateRect("Words", claimed);
  claimedWords->Stretch(16, 8, 16, 8);
  FitLabel(claimedWords, EventWords::UI(EventWords::ClaimedId, "Claimed"), 34, DialogStyle::kInkSoft,
           TextAnchor::MiddleCenter, 16);
  c.claimed = claimed->gameObject();
  c.claimed->SetActive(false);
  return c;
}

Button* EventScreenLayout::CardButton(RectTransform* spot, const std::string& name, const std::string& words,
                                      DialogKit::ButtonStyle style, const std::string& icon) {
  Button* button = DialogKit::MakeButton(spot, words, style, {kButtonWidth, kButtonHeight}, name);
  // Makes room for the icon by moving the label that MakeButton created. The icon covers 20 to 72
  // from the left and the label begins at 74. The children are looked up by the names "Face" and
  // "Label": without a face no icon is added, and without a label the icon is still placed.
  if (!icon.empty()) {
    Transform* face = button->transform()->Find("Face");
    if (auto* label = face ? static_cast<RectTransform*>(face->Find("Label")) : nullptr) label->Stretch(74, 14, 22, 10);
    if (face) Picture(DialogKit::Place("Icon", face, {0, 0.5f}, {20, 2}, {52, 52}), icon);
  }
  return button;
}

EventGetPop EventScreenLayout::GetPop(RectTransform* ui) {
  EventGetPop p;
  // Built beside the safe area, under its parent, so that the backdrop can also cover the screen's
  // edges outside it.
  RectTransform* root = DialogKit::CreateRect("GetItemPopView", ui->parent());
  root->Stretch();
  p.root = root->gameObject();
  DialogKit::Backdrop(root);
  RectTransform* panel = DialogKit::Panel(root, {DialogStyle::kPanelWidth, 640});
  DialogKit::AddMotion(p.root);
  DialogKit::Title(panel, EventWords::UI(EventWords::YouGotItId, "You got it!"), 40);
  // The first pass fills the left item and the second the right. At 250 wide and centred on -140
  // and 140 they leave a gap of 30, and since they are separate objects one can be hidden when
  // there is a single prize.
  for (int i = 0; i < 2; ++i) {
    RectTransform* item = DialogKit::Place(i == 0 ? "ItemGirl" : "ItemWobu", panel, {0.5f, 1},
                                           {i == 0 ? -140.0f : 140.0f, -140}, {250, 310});
    RectTransform* glow = DialogKit::Place("Glow", item, {0.5f, 1}, {0, 0}, {230, 230});
    Picture(glow, "UI/Ring", Color(1.0f, 0.85f, 0.4f, 0.55f));
    // The 180 icon is centred in the 230 glow, hence the offset of (230 - 180) / 2 = 25.
    Image* icon = Picture(DialogKit::Place("Icon", item, {0.5f, 1}, {0, -25}, {180, 180}), "");
    RectTransform* nameRect = DialogKit::Place("Name", item, {0.5f, 0}, {0, 0}, {250, 70});
    Text* name = FitLabel(nameRect, " ", 34, DialogStyle::kInk, TextAnchor::MiddleCenter, 18);
    (i == 0 ? p.first : p.second) = item->gameObject();
    (i == 0 ? p.firstIcon : p.secondIcon) = icon;
    (i == 0 ? p.firstName : p.secondName) = name;
  }
  RectTransform* row = DialogKit::ButtonRow(panel);
  row->SetSizeDelta({-280, DialogStyle::kButtonHeight});
  p.ok = DialogKit::MakeButton(row, EventWords::UI(EventWords::OkId, "OK"), DialogKit::ButtonStyle::Primary,
                               {260, 104}, "OkButton");
  p.root->SetActive(false);
  return p;
}

}  // namespace wobu
