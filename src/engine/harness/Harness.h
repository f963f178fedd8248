#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/platform/notifications/MemoryNotificationPlatform.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace wobu {

struct HarnessOptions {
  double delta = 1.0 / 60.0;
  uint64_t seed = 1;
  // The simulated UTC clock starts here.
  DateTime utcStart = DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc);
  int screenWidth = 750;
  int screenHeight = 1334;
  // A harness reaches nothing outside the process unless asked: the network reads as absent
  // (Network::offline) and notifications go to memory (notifications()).
  bool network = false;
};

// Drives an engine headless, frame by frame, on a simulated clock: real time, unscaled time
// and the UTC date all move by the frame delta, so nothing waits on the wall clock and a seed
// replays exactly. Input is injected as the platform would report it.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  Engine& engine() { return *engine_; }
  SimulatedClock& clock() { return *clock_; }
  double delta() const { return delta_; }
  void SetDelta(double delta) { delta_ = delta; }

  void Frame();
  void Frames(int count);
  // Runs frames until `seconds` of simulated real time have passed.
  void RunSeconds(double seconds);
  // Runs frames until the predicate holds (checked after each frame); false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 100000);

  // Screen points in pixels, origin bottom left. Events apply at the start of the next frame.
  void PointerDown(Vector2 screenPoint);
  void PointerUp(Vector2 screenPoint);
  void PointerMove(Vector2 screenPoint);
  // Down and up together, seen in the next frame.
  void Tap(Vector2 screenPoint);
  // A tap at the centre of the screen.
  void Tap();
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down in the next frame, up in the one after.
  void PressKey(KeyCode key);

  // Moves the date without moving real time (days passing, a changed device clock).
  void AdvanceUtc(double seconds) { clock_->AdvanceUtc(seconds); }
  void SetUtc(DateTime utc) { clock_->SetUtcTicks(utc.Ticks()); }

  // The notification service of this harness: what the game scheduled.
  MemoryNotificationPlatform& notifications() { return *notifications_; }

 private:
  bool previousOffline_ = false;
  std::shared_ptr<NotificationPlatform> previousNotifications_;
  std::shared_ptr<MemoryNotificationPlatform> notifications_;
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  double delta_;
  KeyCode pendingKeyUp_ = KeyCode::None;
};

}  // namespace wobu
