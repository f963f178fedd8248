/*
 * Runs an Engine on a SimulatedClock, with each Frame moving the clock before it steps the engine
 * by the same delta. The offline flag and the current notification platform are shared by the
 * process: the constructor saves and replaces them and the destructor restores them, so
 * overlapping harnesses must end in reverse order. Pointer and key calls just queue events on the
 * engine's input.
 */
#include "engine/harness/Harness.h"

#include "engine/platform/Screen.h"
#include "engine/platform/network/Network.h"

namespace wobu {

Harness::Harness(HarnessOptions options) : delta_(options.delta) {
  previousOffline_ = Network::offline();
  Network::SetOffline(!options.network);
  previousNotifications_ = NotificationPlatform::CurrentShared();
  notifications_ = std::make_shared<MemoryNotificationPlatform>();
  NotificationPlatform::SetCurrent(notifications_);
  auto clock = std::make_unique<SimulatedClock>(options.utcStart.Ticks());
  // Taken before the move, which hands ownership of the clock to the engine.
  clock_ = clock.get();
  engine_ = std::make_unique<Engine>(std::move(clock), options.seed);
  Screen::SetSize(options.screenWidth, options.screenHeight);
}

Harness::~Harness() {
  // The engine goes first, so its teardown still runs against the harness's own network and
  // notification settings.
  engine_.reset();
  NotificationPlatform::SetCurrent(previousNotifications_);
  Network::SetOffline(previousOffline_);
}

void Harness::Frame() {
  clock_->Advance(delta_);
  engine_->Step(delta_);
  // Queued after the step, so the release falls into the following frame.
  if (pendingKeyUp_ != KeyCode::None) {
    KeyUp(pendingKeyUp_);
    pendingKeyUp_ = KeyCode::None;
  }
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Harness::RunSeconds(double seconds) {
  // The small slack absorbs rounding: one second at 1/60 takes 60 frames, not 61 when the sum
  // lands just short.
  const double end = clock_->RealSeconds() + seconds - 1e-9;
  while (clock_->RealSeconds() < end) Frame();
}

bool Harness::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Frame();
    if (predicate()) return true;
  }
  return false;
}

void Harness::PointerDown(Vector2 p) { engine_->input().Queue({InputEvent::Type::PointerDown, p, KeyCode::None}); }
void Harness::PointerUp(Vector2 p) { engine_->input().Queue({InputEvent::Type::PointerUp, p, KeyCode::None}); }
void Harness::PointerMove(Vector2 p) { engine_->input().Queue({InputEvent::Type::PointerMove, p, KeyCode::None}); }

void Harness::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}

void Harness::Tap() {
  Tap({static_cast<float>(engine_->screen().width) * 0.5f, static_cast<float>(engine_->screen().height) * 0.5f});
}

void Harness::KeyDown(KeyCode key) { engine_->input().Queue({InputEvent::Type::KeyDown, {}, key}); }
void Harness::KeyUp(KeyCode key) { engine_->input().Queue({InputEvent::Type::KeyUp, {}, key}); }

void Harness::PressKey(KeyCode key) {
  KeyDown(key);
  pendingKeyUp_ = key;
}

}  // namespace wobu
