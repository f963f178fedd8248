// A window left alone: frames that change nothing are neither drawn nor presented, anything
// that changes what is seen brings them back (every frame, while it goes on changing), and a
// frame drawn again only around what changed looks exactly like one drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"
#include "support/FrameDifference.h"

namespace wobu {
namespace {

using test::RenderFixture;
using test::UiFixture;

// Runs a change every frame while it is switched on.
class EveryFrame : public Behaviour {
 public:
  std::function<void(int)> change;
  bool on = false;
  int count = 0;
  void Update() override {
    if (on && change) change(count++);
  }
};

struct SleepScene {
  SleepScene() {
    RenderOptions o;
    o.width = 375;
    o.height = 667;
    o.skipUnchangedFrames = true;
    module = h.engine().AddModule(std::make_unique<RenderModule>(o));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(6.67f);
    camera->SetBackgroundColor(Color::blue());
    sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(RenderFixture::Solid(Color::red(), 2, 2));
    GameObject* canvasObject = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    text = UiFixture::MakeRect("Label", canvas, {0, 400}, {600, 100})->gameObject()->AddComponent<Text>();
    text->SetText("Wobu");
    text->fontSize = 40;
    button = UiFixture::MakeImage("Button", canvas, {0, -400}, {300, 120})->gameObject()->AddComponent<Button>();
    changer = GameObject::Create("changer")->AddComponent<EveryFrame>();
  }

  int64_t Presents(int frames) {
    const int64_t before = module->framesPresented();
    h.Frames(frames);
    return module->framesPresented() - before;
  }

  Harness h;
  RenderModule* module = nullptr;
  Camera* camera = nullptr;
  SpriteRenderer* sprite = nullptr;
  Canvas* canvas = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  EveryFrame* changer = nullptr;
};

TEST(IdleFramesTest, AStillScreenStopsPresentingAndInputBringsFramesBack) {
  SleepScene s;
  s.h.Frames(10);
  // Over three simulated seconds nothing changes: nothing more is presented.
  EXPECT_EQ(s.Presents(180), 0);
  EXPECT_GE(s.module->framesSkipped(), 180);
  EXPECT_FALSE(s.module->presentedLastFrame());

  // A press on the button: its colour fades to pressed and back, frame by frame.
  const Vector3 at = s.button->transform()->position();
  s.h.PointerDown({at.x, at.y});
  const int64_t whileHeld = s.Presents(12);
  EXPECT_GE(whileHeld, 4) << "the fade to the pressed colour is shown as it goes";
  s.h.PointerUp({at.x, at.y});
  EXPECT_GE(s.Presents(12), 4);
  // Then still again.
  s.h.Frames(30);
  EXPECT_EQ(s.Presents(120), 0);
}

// Whatever changes what is seen keeps the frames coming, one for every frame it changes it.
TEST(IdleFramesTest, AnythingThatChangesTheScreenEveryFrameIsPresentedEveryFrame) {
  struct Case {
    const char* name;
    std::function<void(SleepScene&, int)> change;
  };
  const Case cases[] = {
      {"a sprite moving a little",
       [](SleepScene& s, int i) { s.sprite->transform()->SetPosition({0.01f * static_cast<float>(i % 50), 0, 0}); }},
      {"a tint fading", [](SleepScene& s, int i) { s.sprite->SetColor({1, 1, 1, 1.0f - 0.01f * static_cast<float>(i % 50)}); }},
      {"a texture's pixels",
       [](SleepScene& s, int i) {
         Texture& t = *s.sprite->sprite()->texture();
         t.SetPixel(10, 10, i % 2 ? Color::green() : Color::white());
         t.Apply();
       }},
      {"a text counting", [](SleepScene& s, int i) { s.text->SetText(std::to_string(i)); }},
      {"the camera moving",
       [](SleepScene& s, int i) { s.camera->transform()->SetPosition({0, 0.02f * static_cast<float>(i % 40), -10}); }},
      {"the camera's colour",
       [](SleepScene& s, int i) { s.camera->SetBackgroundColor({0, 0, 0.5f + 0.01f * static_cast<float>(i % 40), 1}); }},
      {"a fade drawn over everything",
       [](SleepScene&, int i) {
         Graphics::FillRectOverlay({0, 0, 375, 667}, {0, 0, 0, 0.2f + 0.01f * static_cast<float>(i % 40)});
       }},
      {"a renderer switched on and off", [](SleepScene& s, int i) { s.sprite->SetEnabled(i % 2 == 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SleepScene s;
    s.h.Frames(10);
    ASSERT_EQ(s.Presents(60), 0);
    s.changer->change = [&s, &c](int i) { c.change(s, i); };
    s.changer->on = true;
    s.h.Frame();  // the first changed frame
    EXPECT_EQ(s.Presents(40), 40);
    s.changer->on = false;
    s.h.Frames(3);
    EXPECT_EQ(s.Presents(60), 0) << "still again once the change stops";
  }
}

TEST(IdleFramesTest, ParticlesInFlightKeepTheFramesComing) {
  SleepScene s;
  GameObject* go = GameObject::Create("sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 1.0f;
  ps->main.loop = false;
  ps->main.startLifetime = 0.5f;
  ps->main.startSpeed = 2.0f;
  ps->emission.rateOverTime = 40.0f;
  s.h.Frames(30);
  EXPECT_EQ(s.Presents(30), 30) << "emitting";
  s.h.Frames(60);  // the last particles die
  EXPECT_EQ(s.Presents(60), 0);
}

// A frame of which only the part around a change is drawn again is the frame drawn whole.
TEST(IdleFramesTest, ARedrawOfThePartThatChangedLooksLikeTheWholeFrame) {
  SleepScene s;
  // A turned sprite over the red one and a text over both: overlaps, blending, a canvas.
  auto* turned = GameObject::Create("turned")->AddComponent<SpriteRenderer>();
  turned->SetSprite(RenderFixture::Solid({0, 1, 0, 0.6f}, 1, 1));
  s.h.Frames(10);
  int partial = 0;
  for (int i = 0; i < 12; ++i) {
    turned->transform()->SetPosition({0.3f * static_cast<float>(i % 5), 0.2f * static_cast<float>(i), 0});
    turned->transform()->SetEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
    const int64_t before = s.module->framesPartial();
    s.h.Frame();
    partial += static_cast<int>(s.module->framesPartial() - before);
    const auto part = s.module->ReadFrame();
    s.module->ForceRedraw();
    s.module->Render();
    const auto whole = s.module->ReadFrame();
    ASSERT_TRUE(part && whole);
    EXPECT_EQ(test::CompareFrames(*part, *whole).pixels, 0) << "frame " << i;
  }
  EXPECT_GE(partial, 8) << "most of these frames were drawn in part";
}

}  // namespace
}  // namespace wobu
