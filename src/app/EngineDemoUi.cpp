/*
 * Builds the demo's interface from code: a top bar with score and timer, and a bottom panel with a
 * button, a toggle, a slider and a scrolling list. Small helpers create the rectangles and add
 * images or text; the Build functions combine them and connect the controls. Parents are created
 * before children, and siblings in back-to-front order, since shadows have to lie under their
 * faces. After that, DemoUiTicker, DemoPressOffset and the control listeners change what is shown,
 * reaching it through Refs that they test first.
 */
#include "app/EngineDemoUi.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace wobu {
namespace {

const Color kInk = Color::FromHex("#3b3355");
const Color kSky = Color::FromHex("#4fb3ff");
const Color kSun = Color::FromHex("#ffb84d");
const Color kLeaf = Color::FromHex("#5cc96b");

RectTransform* Rect(const std::string& name, Transform* parent) {
  // The cast holds because the object is created with a RectTransform as its transform. Other
  // casts here rely on their objects having come from this function.
  return static_cast<RectTransform*>(GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent)->transform());
}

// A rectangle `size` big, anchored and pivoted at `anchor` of its parent, `position` from there.
RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rt = Rect(name, parent);
  rt->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, offsets are measured from the matching edge or corner. The
  // timer, anchored at {1, 1} with offset {-36, -50}, ends 36 from the right and 50 below the top.
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

Image* Sliced(RectTransform* rt, const char* sprite, Color color, float border = 34) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(std::string("Demo/Ui/") + sprite));
  image->type = Image::Type::Sliced;
  // One border width for all four sides, which keeps the corners unstretched when the image is
  // resized.
  image->border = {border, border, border, border};
  image->SetColor(color);
  return image;
}

Text* Label(RectTransform* rt, const std::string& words, int size, Color color, TextAnchor alignment,
            FontFace face = FontFace::Regular) {
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetText(words);
  text->fontSize = size;
  text->SetColor(color);
  text->alignment = alignment;
  text->font = face;
  return text;
}

// A rounded panel with a soft drop shadow under it.
RectTransform* Panel(const std::string& name, Transform* parent, Color color) {
  // Created before the panel so that it draws beneath. Only the panel is returned: the caller must
  // find the shadow by its name and give it a matching place.
  RectTransform* shadow = Rect(name + " shadow", parent);
  RectTransform* panel = Rect(name, parent);
  Image* s = Sliced(shadow, "Soft", {0.12f, 0.08f, 0.25f, 0.22f});
  // Decoration should not catch the pointer; the same flag is cleared on the other shadows and on
  // most labels.
  s->raycastTarget = false;
  Sliced(panel, "Panel", color);
  return panel;
}

// Presses the face of a button down onto its shadow while the pointer holds it.
class DemoPressOffset : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<RectTransform> face;
  // Optional: with no control set, the face moves on every press.
  Ref<Selectable> control;
  float depth = 7;

  void OnPointerDown(PointerEventData&) override {
    // A control that cannot be used does not move. The release below has no such test, so a face
    // pressed before its control was disabled still comes back up.
    if (face && (!control || control->IsInteractable())) face->SetAnchoredPosition({0, -depth});
  }
  void OnPointerUp(PointerEventData&) override {
    if (face) face->SetAnchoredPosition({0, 0});
  }
};

// The demo's moving parts: a countdown ring and a counting score.
class DemoUiTicker : public Behaviour {
 public:
  Ref<Image> ring;
  Ref<Text> score;
  void Update() override {
    const float t = Time::time();
    // Drains from full to empty in five seconds, then starts full again: one second in, the fill
    // is 0.8.
    if (ring) ring->SetFillAmount(1.0f - std::fmod(t, 5.0f) / 5.0f);
    // Gains four points a second from 120 and stays within 120 to 999. At 2 seconds it shows 128;
    // after 220 seconds it returns to 120.
    if (score) score->SetText(std::to_string(120 + static_cast<int>(t * 4.0f) % 880));
  }
};

// A button of `size` with a label: shadow, face (the tinted target) and the press offset.
Button* MakeButton(Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& words,
                   Color color) {
  RectTransform* root = Place("Button", parent, anchor, position, size);
  RectTransform* shadow = Rect("Shadow", root);
  // The insets run left, bottom, right, top, so this moves the shadow down by 8 without resizing
  // it. A pressed face drops 7 and nearly covers it.
  shadow->Stretch(0, -8, 0, 8);
  Sliced(shadow, "Soft", {0.1f, 0.08f, 0.3f, 0.3f})->raycastTarget = false;
  RectTransform* face = Rect("Face", root);
  face->Stretch();
  Image* faceImage = Sliced(face, "Rounded", color);
  // A child of the face, so the words move with it when pressed.
  RectTransform* label = Rect("Label", face);
  label->Stretch(20, 6, 20, 6);
  Text* text = Label(label, words, 38, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  text->raycastTarget = false;
  text->gameObject()->AddComponent<Outline>()->effectDistance = {2.5f, -2.5f};
  text->GetComponent<Outline>()->effectColor = {0.1f, 0.25f, 0.45f, 0.55f};
  Button* button = root->gameObject()->AddComponent<Button>();
  // The tint goes to the face alone, leaving the shadow's colour as it is.
  button->targetGraphic = faceImage;
  button->colors.pressedColor = Color::FromBytes(215, 215, 225);
  auto* press = root->gameObject()->AddComponent<DemoPressOffset>();
  press->face = face;
  press->control = button;
  return button;
}

void BuildTopBar(Transform* canvas) {
  RectTransform* scoreRect = Place("Score", canvas, {0.5f, 1}, {0, -60}, {420, 150});
  Text* score = Label(scoreRect, "128", 112, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  score->raycastTarget = false;
  auto* outline = scoreRect->gameObject()->AddComponent<Outline>();
  outline->effectColor = kInk;
  outline->effectDistance = {6, -6};

  RectTransform* ringRoot = Place("Timer", canvas, {1, 1}, {-36, -50}, {120, 120});
  // The same ring sprite twice: a faint full one here, and the coloured child above it that the
  // ticker empties.
  Image* track = ringRoot->gameObject()->AddComponent<Image>();
  track->SetSprite(Resources::LoadSprite("Demo/Ui/Ring"));
  track->SetColor({1, 1, 1, 0.35f});
  track->raycastTarget = false;
  RectTransform* fillRect = Rect("Fill", ringRoot);
  fillRect->Stretch();
  Image* ring = fillRect->gameObject()->AddComponent<Image>();
  ring->SetSprite(Resources::LoadSprite("Demo/Ui/Ring"));
  ring->SetColor(kSun);
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
  ring->raycastTarget = false;

  // Attached to the canvas object, so one behaviour drives both the ring and the score.
  auto* ticker = canvas->gameObject()->AddComponent<DemoUiTicker>();
  ticker->ring = ring;
  ticker->score = score;
}

void BuildControls(RectTransform* panel) {
  RectTransform* title = Rect("Title", panel);
  title->SetAnchors({0, 1}, {1, 1});
  title->SetPivot({0.5f, 1});
  // With anchors on both sides the width is relative to the panel: 64 less than it, so 32 free at
  // each side.
  title->SetSizeDelta({-64, 64});
  title->SetAnchoredPosition({0, -30});
  Label(title, "ウォブタワー · 沃布塔 · 沃布塔", 40, kInk, TextAnchor::MiddleCenter, FontFace::Bold)->raycastTarget =
      false;

  Button* start = MakeButton(panel, {0, 1}, {36, -118}, {300, 96}, "スタート", kSky);
  (void)start;

  // The toggle: a box with a check mark and a label; tapping either flips it.
  RectTransform* toggleRoot = Place("Sound", panel, {1, 1}, {-36, -126}, {300, 80});
  RectTransform* box = Place("Box", toggleRoot, {0, 0.5f}, {0, 0}, {80, 80});
  Image* boxImage = Sliced(box, "Rounded", Color::white(), 30);
  RectTransform* check = Rect("Check", box);
  check->Stretch(8, 8, 8, 8);
  Image* checkImage = check->gameObject()->AddComponent<Image>();
  checkImage->SetSprite(Resources::LoadSprite("Demo/Ui/Check"));
  checkImage->SetColor(kLeaf);
  checkImage->raycastTarget = false;
  RectTransform* toggleLabel = Rect("Label", toggleRoot);
  // Starts after the 80-wide box, with a gap of 20.
  toggleLabel->Stretch(100, 0, 0, 0);
  // Unlike the other labels, this one stays a pointer target, so that a tap on the words reaches
  // the toggle on the parent.
  Text* soundText = Label(toggleLabel, "サウンド", 34, kInk, TextAnchor::MiddleLeft);
  Toggle* toggle = toggleRoot->gameObject()->AddComponent<Toggle>();
  toggle->graphic = checkImage;
  toggle->targetGraphic = boxImage;
  // Set silently: the label already has the full ink colour that goes with "on".
  toggle->SetIsOnWithoutNotify(true);
  // The listener holds a Ref instead of a plain pointer, so it can tell when the text is gone.
  Ref<Text> soundRef = soundText;
  toggle->onValueChanged.AddListener([soundRef](bool on) {
    if (soundRef) soundRef->SetColor(on ? kInk : Color{kInk.r, kInk.g, kInk.b, 0.45f});
  });

  // The slider: a label with the value, a track, a fill and a knob.
  RectTransform* volumeLabel = Rect("Volume label", panel);
  volumeLabel->SetAnchors({0, 1}, {0, 1});
  volumeLabel->SetPivot({0, 1});
  volumeLabel->SetSizeDelta({220, 60});
  volumeLabel->SetAnchoredPosition({36, -250});
  Text* volumeText = Label(volumeLabel, "音量 70", 34, kInk, TextAnchor::MiddleLeft);
  volumeText->raycastTarget = false;
  RectTransform* track = Rect("Volume", panel);
  track->SetAnchors({0, 1}, {1, 1});
  track->SetPivot({0.5f, 1});
  // The width is the panel's less 332. Together with the shift of 112 below, that leaves 278 free
  // on the left, clear of the label that ends at 256, and 54 on the right.
  track->SetSizeDelta({-(260 + 36 + 36), 60});
  track->SetAnchoredPosition({(260 - 36) * 0.5f, -250});
  // The visible bar is thinner than the touch area.
  Image* hit = track->gameObject()->AddComponent<Image>();
  // An invisible image that makes the full height of 60 respond to touch, while the bar inside is
  // only 24 high.
  hit->SetColor(Color::clear());
  RectTransform* bar = Rect("Bar", track);
  bar->Stretch(0, 18, 0, 18);
  Sliced(bar, "Soft", Color::FromHex("#ddd6ee"), 30)->raycastTarget = false;
  RectTransform* fillArea = Rect("Fill Area", bar);
  fillArea->Stretch();
  RectTransform* fill = Rect("Fill", fillArea);
  fill->Stretch();
  Sliced(fill, "Soft", kSun, 30)->raycastTarget = false;
  RectTransform* handleArea = Rect("Handle Area", track);
  // Shortens the knob's travel by 24 at each end, so the 60-wide knob stays mostly over the bar at
  // 0 and 100.
  handleArea->Stretch(24, 0, 24, 0);
  RectTransform* handle = Rect("Handle", handleArea);
  handle->SetSizeDelta({60, 0});
  Image* knob = handle->gameObject()->AddComponent<Image>();
  knob->SetSprite(Resources::LoadSprite("Demo/Ui/Knob"));
  knob->preserveAspect = true;
  Slider* slider = track->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->targetGraphic = knob;
  // The range comes before the value, so that 70 lies within it. The label was created with the
  // same 70, so no notification is needed.
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(70);
  Ref<Text> volumeRef = volumeText;
  slider->onValueChanged.AddListener([volumeRef](float v) {
    if (volumeRef) volumeRef->SetText("音量 " + std::to_string(static_cast<int>(v)));
  });
}

void BuildList(RectTransform* panel) {
  RectTransform* list = Rect("Stages", panel);
  // Leaves 330 at the top for the title and controls; in the 640-high panel the list gets 282.
  list->Stretch(28, 28, 28, 330);
  Sliced(list, "Soft", Color::FromHex("#efeaf8"), 30);
  RectTransform* viewport = Rect("Viewport", list);
  viewport->Stretch(10, 10, 10, 10);
  RectTransform* content = Rect("Content", viewport);
  content->SetAnchors({0, 1}, {1, 1});
  // Pinned at the top, so the content grows downwards as rows are added.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = 10;
  column->padding = {6, 6, 6, 6};
  column->childControlWidth = true;
  // Rows keep the height of 70 they set themselves, while the column sets their width; that is why
  // a row gives 0 for its width.
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  // Takes the height from the column: twelve rows of 70, eleven gaps of 10 and 12 of padding make
  // 962, far more than the viewport shows.
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  static const char* kNames[] = {"草原 Meadow", "海辺 Beach", "お城 Castle", "雪山 Snow", "森 Forest", "砂漠 Desert",
                                 "夜空 Night", "火山 Volcano", "雲海 Clouds", "宇宙 Space", "花畑 Flowers", "虹 Rainbow"};
  for (int i = 0; i < 12; ++i) {
    RectTransform* row = Rect("Row", content);
    row->SetSizeDelta({0, 70});
    Sliced(row, "Soft", i % 2 ? Color::white() : Color::FromHex("#fbf8ff"), 26);
    RectTransform* name = Rect("Name", row);
    name->Stretch(28, 0, 150, 0);
    Label(name, std::to_string(i + 1) + ". " + kNames[i], 32, kInk, TextAnchor::MiddleLeft)->raycastTarget = false;
    RectTransform* stars = Rect("Stars", row);
    stars->Stretch(0, 0, 28, 0);
    // Made-up scores that repeat 0, 3, 2, 1. Row index 2 gives 14 % 4 = 2: two gold stars from the
    // first loop, one pale star from the second, three in total.
    const int got = (i * 7) % 4;
    std::string s = "<color=#ffb84d>";
    for (int k = 0; k < 3; ++k) s += k < got ? "★" : "";
    s += "</color><color=#d6cfe6>";
    for (int k = got; k < 3; ++k) s += "★";
    s += "</color>";
    Label(stars, s, 32, kInk, TextAnchor::MiddleRight)->raycastTarget = false;
  }
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = false;
}

}  // namespace

void BuildEngineDemoUi() {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Demo UI", nullptr);
  go->AddComponent<Canvas>()->SetSortingOrder(10);
  go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0;
  Transform* canvas = go->transform();
  BuildTopBar(canvas);

  RectTransform* panel = Panel("Panel", canvas, Color::white());
  // The shadow is looked up by the name Panel gave it, so renaming the panel means changing this
  // lookup and the one below. Both get the same rectangle along the bottom edge.
  for (RectTransform* rt : {static_cast<RectTransform*>(panel->parent()->Find("Panel shadow")), panel}) {
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({-48, 640});
    rt->SetAnchoredPosition({0, 24});
  }
  // Must follow the loop, which would overwrite it: the shadow ends 10 lower than the panel.
  static_cast<RectTransform*>(panel->parent()->Find("Panel shadow"))->SetAnchoredPosition({0, 14});
  BuildControls(panel);
  BuildList(panel);
}

}  // namespace wobu
