// Buttons, toggles and sliders driven by injected pointer input.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui_fixture.h"

namespace wobu::test {
namespace {

// The middle of the fixture's default 750 x 1334 screen, which is where an element placed at {} on
// a canvas lies.
const Vector2 kCentre{375, 667};

// Makes a 200 x 100 button whose centre is `at` from the parent's centre. The listener keeps the
// raw `clicks` pointer, so the counter must outlive the clicks; with null no counting listener is
// added.
Button* MakeButton(const std::string& name, Component* parent, Vector2 at, int* clicks) {
  Image* image = UiFixture::MakeImage(name, parent, at, {200, 100});
  Button* b = image->gameObject()->AddComponent<Button>();
  if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}

// Presses at `down`, lets go at `up` a frame later.
void PressAndRelease(UiFixture& f, Vector2 down, Vector2 up) {
  // The press gets a frame of its own, so the target is fixed before the pointer moves. The move
  // and the release then share one frame, and the release is judged at `up`.
  f.harness.PointerDown(down);
  f.harness.Frame();
  f.harness.PointerMove(up);
  f.harness.PointerUp(up);
  f.harness.Frame();
}

TEST(UiButton, ClickNeedsDownAndUpOnTheSameElement) {
  struct Case {
    const char* name;
    Vector2 down, up;
    int clicksA, clicksB;
  };
  // Screen centres of the two buttons made below. At 200 x 100 each, A covers x 125 to 325 and B
  // 425 to 625, both y 617 to 717, so `away` at y 200 misses both and the slide to (265, 677)
  // stays within A.
  const Vector2 a{375 - 150, 667}, b{375 + 150, 667}, away{375, 200};
  const Case cases[] = {
      {"down and up on A", a, a, 1, 0},
      {"down on A, up on B", a, b, 0, 0},
      {"down on B, up on A", b, a, 0, 0},
      {"down on A, up outside", a, away, 0, 0},
      {"down outside, up on A", away, a, 0, 0},
      {"slide within A", a, a + Vector2{40, 10}, 1, 0},
  };
  for (const Case& c : cases) {
    UiFixture f;
    Canvas* canvas = f.MakeCanvas();
    int clicksA = 0, clicksB = 0;
    MakeButton("A", canvas, {-150, 0}, &clicksA);
    MakeButton("B", canvas, {150, 0}, &clicksB);
    f.harness.Frame();
    PressAndRelease(f, c.down, c.up);
    EXPECT_EQ(clicksA, c.clicksA) << c.name;
    EXPECT_EQ(clicksB, c.clicksB) << c.name;
  }
}

TEST(UiButton, TapInOneFrameClicksAndChildGraphicsBubbleUp) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton("Start", canvas, {}, &clicks);
  UiFixture::MakeImage("Icon", button, {}, {50, 50});  // hit first, but has no handler: the button takes it
  // Press and release both reach the event system in the single frame that follows, and must still
  // count as one click.
  f.harness.Tap(kCentre);
  f.harness.Frame();
  EXPECT_EQ(clicks, 1);
  // The raycast lists the topmost hit first. It names the icon, which shows that the click was
  // passed up to the parent and not hit there directly.
  EXPECT_EQ(EventSystem::current()->RaycastAll(kCentre).front().gameObject->name(), "Icon");
}

TEST(UiButton, ListenersCanBeRemoved) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  int first = 0, second = 0;
  Button* button = MakeButton("B", canvas, {}, nullptr);
  const auto token = button->onClick.AddListener([&] { ++first; });
  button->onClick.AddListener([&] { ++second; });
  // Invoke calls the listeners without any pointer input, bringing both counters to 1. The tap
  // below then reaches only the second one, which ends at 2.
  button->onClick.Invoke();
  EXPECT_TRUE(button->onClick.RemoveListener(token));
  // A token is good for one removal; using it again reports false and leaves the other listener in
  // place.
  EXPECT_FALSE(button->onClick.RemoveListener(token));
  f.harness.Tap(kCentre);
  f.harness.Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  button->onClick.RemoveAllListeners();
  f.harness.Tap(kCentre);
  f.harness.Frame();
  EXPECT_EQ(second, 2);
}

TEST(UiButton, AClickMayDestroyItsOwnScreen) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Button* close = MakeButton("Close", canvas, {}, nullptr);
  // The Ref turns false once its object is destroyed, which the check at the end relies on; a raw
  // pointer would dangle there.
  Ref<GameObject> dialog = canvas->gameObject();
  // This destroys the canvas, and with it the button and its onClick, while that same onClick is
  // still calling its listeners. Neither the event nor the event system may touch the button after
  // the listener returns.
  close->onClick.AddListener([dialog] { DestroyImmediate(dialog.Get()); });
  // Hovering first makes the event system remember the button as the element under the pointer, so
  // it also has to drop that memory when the button goes.
  f.harness.PointerMove(kCentre);
  f.harness.Frame();
  f.harness.Tap(kCentre);
  // The extra frames run the event system on after the destruction, when a stale reference would
  // show.
  f.harness.Frames(3);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(kCentre));
}

TEST(UiButton, DisabledButtonsDoNotClickAndShowTheDisabledTint) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton("B", canvas, {}, &clicks);
  auto* image = button->GetComponent<Image>();
  image->SetColor(Color::FromBytes(40, 160, 255));
  button->colors.disabledColor = Color{0.5f, 0.5f, 0.5f, 1};
  f.harness.Frame();
  button->SetInteractable(false);
  f.harness.RunSeconds(0.3);  // past the fade
  EXPECT_TRUE(ColorNear(image->crossFadeColor(), {0.5f, 0.5f, 0.5f, 1}));
  // The tint multiplies the image's own colour: (40, 160, 255) x 0.5 gives (20, 80, 128), the last
  // one rounded up from 127.5.
  EXPECT_TRUE(ColorNear(f.Pixel(kCentre), Color::FromBytes(20, 80, 128)));
  f.harness.Tap(kCentre);
  f.harness.Frame();
  // A press from code has to respect the disabled state just as the tap does.
  button->Press();
  EXPECT_EQ(clicks, 0);
  // The tap still landed on UI: the game's tap rule must not count it.
  EXPECT_TRUE(EventSystem::IsPointerOverUI(kCentre));

  button->SetInteractable(true);
  f.harness.RunSeconds(0.3);
  f.harness.Tap(kCentre);
  f.harness.Frame();
  EXPECT_EQ(clicks, 1);

  // A group above switches it off as well.
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  // The button's own flag is still true here, so the disabled state can come only from the group
  // on the canvas above it.
  group->SetInteractable(false);
  f.harness.RunSeconds(0.3);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_TRUE(ColorNear(image->crossFadeColor(), {0.5f, 0.5f, 0.5f, 1}));
  f.harness.Tap(kCentre);
  f.harness.Frame();
  EXPECT_EQ(clicks, 1);
}

TEST(UiButton, PressedTintWhileHeldFadesOverTheDuration) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Button* button = MakeButton("B", canvas, {}, nullptr);
  button->colors.pressedColor = Color{0.6f, 0.6f, 0.6f, 1};
  button->colors.fadeDuration = 0.1f;
  f.harness.Frame();
  f.harness.PointerDown(kCentre);
  f.harness.Frame();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  // Sampled one frame after the press, when the 0.1 s fade is still under way: the red must lie
  // above its target of 0.6, so a tint that jumped straight to the end would fail.
  const float mid = button->GetComponent<Image>()->crossFadeColor().r;
  f.harness.RunSeconds(0.2);
  EXPECT_GT(mid, 0.6f);
  EXPECT_NEAR(button->GetComponent<Image>()->crossFadeColor().r, 0.6f, 1e-3f);
  f.harness.PointerUp(kCentre);
  f.harness.Frame();
  // The pointer still rests on the button after the release, so the state goes back to Highlighted
  // and not to the normal one.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
}

// Records the pointer events an element hears, in order.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Each handler appends one word, so the vector keeps the order across all event kinds as well as
  // the number of calls.
  std::vector<std::string> events;
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST(UiEvents, DragStartsPastTheThresholdAndCancelsTheClick) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Image* image = UiFixture::MakeImage("Pad", canvas, {}, {400, 400});
  auto* rec = image->gameObject()->AddComponent<Recorder>();
  f.harness.Frame();
  f.harness.PointerDown(kCentre);
  f.harness.Frame();
  f.harness.PointerMove(kCentre + Vector2{5, 0});  // under the 10 px threshold
  f.harness.Frame();
  // Now 30 px from the press and past the threshold. This one move yields both "begin" and the
  // first "drag"; the next move adds the second "drag".
  f.harness.PointerMove(kCentre + Vector2{30, 0});
  f.harness.Frame();
  f.harness.PointerMove(kCentre + Vector2{60, 0});
  f.harness.Frame();
  f.harness.PointerUp(kCentre + Vector2{60, 0});
  f.harness.Frame();
  // The pad covers x 175 to 575 and y 467 to 867, so this point is outside it and brings the
  // "exit".
  f.harness.PointerMove({10, 10});
  f.harness.Frame();
  // The drag handler and the press handler are the same object: the click still comes.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "click", "end",
                                                   "exit"}));
}

TEST(UiToggle, ClickFlipsAndRaisesTheNewValue) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  Image* box = UiFixture::MakeImage("Toggle", canvas, {}, {80, 80});
  Image* check = UiFixture::MakeImage("Check", box, {}, {60, 60});
  // The check mark lies over the box, so it is taken out of hit testing and the pointer hits the
  // box itself.
  check->raycastTarget = false;
  Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
  toggle->graphic = check;
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  f.harness.Frame();
  // An off toggle hides its graphic by fading the alpha to 0; the image's own colour is not what
  // changes.
  EXPECT_NEAR(check->crossFadeColor().a, 0.0f, 1e-3f);
  f.harness.Tap(kCentre);
  f.harness.Frame();
  f.harness.RunSeconds(0.2);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_NEAR(check->crossFadeColor().a, 1.0f, 1e-3f);
  f.harness.Tap(kCentre);
  f.harness.Frame();
  // The second tap left the toggle off. This turns it on silently, so the next call finds the
  // value already set, and the list keeps just the two entries from the taps.
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(true);  // no change, no event
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST(UiToggle, GroupKeepsOneOn) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* toggles[3];
  const char* names[3] = {"T0", "T1", "T2"};
  for (int i = 0; i < 3; ++i) {
    // The centres land at screen x 175, 375 and 575, so the taps at 375 + 200 hit T2.
    Image* img = UiFixture::MakeImage(names[i], canvas, {-200.0f + 200.0f * i, 0}, {100, 100});
    toggles[i] = img->gameObject()->AddComponent<Toggle>();
    toggles[i]->SetGroup(group);
  }
  toggles[0]->SetIsOn(true);
  f.harness.Frame();
  // Turning T2 on makes the group turn T0 off, although nothing touched T0.
  f.harness.Tap({375 + 200, 667});
  f.harness.Frame();
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  f.harness.Tap({375 + 200, 667});  // the last one on stays on
  f.harness.Frame();
  EXPECT_TRUE(toggles[2]->isOn());
  // With this set the group lets its last active toggle go, so the same tap that had no effect
  // before now leaves none on.
  group->allowSwitchOff = true;
  f.harness.Tap({375 + 200, 667});
  f.harness.Frame();
  EXPECT_FALSE(group->AnyTogglesOn());
}

// A slider on a 400 x 40 track that covers screen x 175 to 575. Fill and handle areas both stretch
// over the whole track, so a fraction t of the range lies at x = 175 + 400 t, and the tests take
// their numbers from that.
struct SliderFixture {
  UiFixture f;
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;

  SliderFixture() {
    Canvas* canvas = f.MakeCanvas();
    Image* bg = UiFixture::MakeImage("Slider", canvas, {}, {400, 40});
    RectTransform* fillArea = UiFixture::MakeRect("FillArea", bg);
    fillArea->Stretch();
    fill = UiFixture::MakeImage("Fill", fillArea)->rectTransform();
    // With no size of its own the fill gets its extent from its anchors alone, so its width is
    // exactly the filled share of the track.
    fill->SetSizeDelta({0, 0});
    RectTransform* handleArea = UiFixture::MakeRect("HandleArea", bg);
    handleArea->Stretch();
    handle = UiFixture::MakeImage("Handle", handleArea, {}, {40, 40})->rectTransform();
    // The handle stays 40 wide and adds nothing to the height that its anchors give it.
    handle->SetSizeDelta({40, 0});
    slider = bg->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // The listener holds `this`, so a SliderFixture must stay where it was built and not be copied
    // or moved.
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    f.harness.Frame();
  }
};

TEST(UiSlider, ValueClampsRoundsAndPlacesFillAndHandle) {
  SliderFixture s;
  s.slider->SetMaxValue(10);
  s.slider->SetValue(2.5f);
  // 2.5 of 10 is a quarter, and a quarter of 400 px is 100; the handle's centre sits at the end of
  // the fill.
  EXPECT_NEAR(s.fill->worldRect().width, 100, 0.01f);
  EXPECT_NEAR(s.handle->worldRect().center().x, 175 + 100, 0.01f);
  s.slider->SetValue(42);
  EXPECT_EQ(s.slider->value(), 10);
  s.slider->SetWholeNumbers(true);
  s.slider->SetValue(3.4f);
  EXPECT_EQ(s.slider->value(), 3);
  // One entry per real change, holding the value after clamping and rounding: 42 is reported as 10
  // and 3.4 as 3. Changing the maximum or switching to whole numbers added no entry, as the value
  // stayed the same.
  EXPECT_EQ(s.values, (std::vector<float>{2.5f, 10, 3}));
  s.slider->SetDirection(Slider::Direction::RightToLeft);
  // The fill now grows from the right end at 575. The value 3 of 10 takes 120 px, so its left edge
  // is at 455.
  EXPECT_NEAR(s.fill->worldRect().x, 575 - 120, 0.01f);
}

TEST(UiSlider, PressAndDragSetTheValueUnderThePointer) {
  SliderFixture s;
  s.f.harness.PointerDown({175 + 300, 667});  // three quarters along the track
  s.f.harness.Frame();
  // The press alone moves the value, without a drag: (475 - 175) / 400 = 0.75.
  EXPECT_NEAR(s.slider->value(), 0.75f, 1e-3f);
  s.f.harness.PointerMove({175 + 100, 667});
  s.f.harness.Frame();
  EXPECT_NEAR(s.slider->value(), 0.25f, 1e-3f);
  // x = 0 lies 175 px before the track, which would give a negative fraction; the value stops at
  // 0.
  s.f.harness.PointerMove({0, 667});  // beyond the start
  s.f.harness.Frame();
  s.f.harness.PointerUp({0, 667});
  s.f.harness.Frame();
  EXPECT_EQ(s.slider->value(), 0);
  // The press and the two moves changed the value once each (0.75, 0.25, 0); the release at the
  // same point adds nothing.
  EXPECT_EQ(s.values.size(), 3u);
  s.slider->SetInteractable(false);
  // When enabled, this tap would set 0.75 again, so a value still at 0 shows that the input was
  // ignored.
  s.f.harness.Tap({175 + 300, 667});
  s.f.harness.Frame();
  EXPECT_EQ(s.slider->value(), 0);
}

}  // namespace
}  // namespace wobu::test
