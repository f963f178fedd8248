#pragma once
#include <cstdint>

namespace wobu {

// The frame's clocks. Scaled time follows the time scale (0 stops it); unscaled and real
// time do not. During the physics steps `deltaTime` reads the fixed step, as scripts expect.
struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 1.0f / 60.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedTimeStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static int64_t frameCount();
  static int64_t fixedStepCount();
  static bool inFixedTimeStep();

  static TimeState& State();
};

}  // namespace wobu
