// The platform's event pump: pointer mapping into the game area, keys, pause and quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/EventPump.h"

namespace wobu {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A 400 x 500 point window drawn at twice the pixels, its 800 x 1000 output letterboxed to a
// 562 x 1000 game area starting 119 pixels in.
PointerMapping HighDpiLetterbox() {
  PointerMapping m;
  m.windowWidth = 400;
  m.windowHeight = 500;
  m.outputWidth = 800;
  m.outputHeight = 1000;
  m.area = {119, 0, 562, 1000};
  return m;
}

TEST(EventPumpTest, PointerLandsInGameAreaPixelsWithTheOriginBottomLeft) {
  const PointerMapping m = HighDpiLetterbox();
  EXPECT_EQ(m.FromWindow(200, 250), Vector2(281, 500));
  EXPECT_EQ(m.FromWindow(59.5f, 500), Vector2(0, 0));
  EXPECT_EQ(m.FromWindow(0, 0), Vector2(-119, 1000));  // in the bar: outside the game area
  EXPECT_EQ(m.FromNormalized(0.5f, 0.25f), Vector2(281, 750));
  // Drawn at half the resolution, screen points are half as many.
  PointerMapping half = m;
  half.scale = 0.5f;
  EXPECT_EQ(half.FromWindow(200, 250), Vector2(140.5f, 250));
  EXPECT_EQ(half.FromNormalized(0.5f, 0.25f), Vector2(140.5f, 375));
}

TEST(EventPumpTest, MouseAndFirstFingerAreThePointer) {
  Harness h;
  EventPump pump(nullptr);
  pump.SetMapping(HighDpiLetterbox());
  Engine& e = h.engine();

  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 250), e);
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), e);  // not the finger
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(281, 500));

  // Motions between presses are coalesced into the last one.
  pump.Handle(Mouse(SDL_MOUSEMOTION, 210, 250), e);
  pump.Handle(Mouse(SDL_MOUSEMOTION, 220, 250), e);
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 230, 250), e);
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(341, 500));

  // The mouse SDL makes up from touches is ignored; the touch itself counts, first finger only.
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), e);
  pump.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), e);
  pump.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), e);
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(281, 750));
  pump.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), e);
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  pump.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), e);
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(EventPumpTest, KeysBackKeyAndQuit) {
  Harness h;
  EventPump pump(nullptr);
  Engine& e = h.engine();
  const struct {
    SDL_Keycode sdl;
    KeyCode key;
  } table[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_SPACE, KeyCode::Space},
               {SDLK_RETURN, KeyCode::Return}, {SDLK_a, KeyCode::A},           {SDLK_7, KeyCode::Alpha7},
               {SDLK_F11, KeyCode::F11},       {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_CAPSLOCK, KeyCode::None}};
  for (const auto& row : table) EXPECT_EQ(EventPump::MapKey(row.sdl), row.key) << row.sdl;

  pump.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK), e);
  pump.Handle(Key(SDL_KEYDOWN, SDLK_SPACE), e);
  h.Frame();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // Space is not the pointer: no UI can catch it
  pump.Handle(Key(SDL_KEYDOWN, SDLK_SPACE, true), e);  // auto-repeat is not a new press
  h.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

  EXPECT_FALSE(e.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  pump.Handle(quit, e);
  EXPECT_TRUE(e.quitRequested());
}

class PauseListener : public Behaviour {
 public:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

TEST(EventPumpTest, BackgroundAndForegroundPauseTheApplication) {
  Harness h;
  EventPump pump(nullptr);
  auto* listener = GameObject::Create("l")->AddComponent<PauseListener>();
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event fg{};
  fg.type = SDL_APP_DIDENTERFOREGROUND;
  pump.Handle(bg, h.engine());
  EXPECT_TRUE(h.engine().applicationPaused());
  pump.Handle(fg, h.engine());
  EXPECT_FALSE(h.engine().applicationPaused());
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace wobu
