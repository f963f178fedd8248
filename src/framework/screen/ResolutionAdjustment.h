#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// Lowers the drawing resolution on a device too slow for the game, and remembers that. When it
// starts it notes half of the screen's first-seen size (the floor of every later lowering) and,
// unless `isLoadOnly`, applies the stored rate once per process and measures: after
// `offsetTime` seconds, the real time of each of the next `measurementFrameCount` frames; a
// median below 50 frames a second marks the device slow. When it goes (its scene unloads, or the
// game ends) a slow device drops to 0.8 of its resolution and stores the rate ("SavedRate" in
// the settings file) times 0.8, so the next start begins there and a device still too slow
// steps down again. A load-only adjustment applies the stored rate when it goes instead.
//
// The game keeps one measuring adjustment on its persistent object.
class ResolutionAdjustment : public Behaviour {
 public:
  static inline const std::string SavedRateKey = "SavedRate";
  static inline const std::string DefaultScreenHalfHeightKey = "DefaultScreenHalfHeight";
  static inline const std::string DefaultScreenHalfWidthKey = "DefaultScreenHalfWidth";
  static constexpr float kSlowFramesPerSecond = 50.0f;
  static constexpr float kStep = 0.8f;

  bool isLoadOnly = false;
  float offsetTime = 2.0f;
  int measurementFrameCount = 90;
  bool downResolution = false;
  // The stored rate has been applied in this process.
  static inline bool isLoadedRate = false;
  // Whether frame times are the device's own. A headless run's frames last whatever --dt says, so
  // the program turns measuring off there: a slow --dt must not lower the next windowed start.
  static inline bool measuresFrameTimes = true;

  void Start() override;
  void OnDestroy() override;

  // Draws at `rate` of the present resolution, never below half the first-seen size.
  static void ChangeResolution(float rate);
  // The stored rate (1 when none, or when what is stored makes no sense).
  static float SavedRate();
  // Whether frames of these real times mark the device slow (their median under 50 a second).
  static bool IsSlow(std::vector<float> frameTimes);

  bool measuring() const { return measureSequence_.IsRunning(); }

 private:
  static void ApplySavedRateOnce();
  static Sequence Measure(Ref<ResolutionAdjustment> self);
  SequenceHandle measureSequence_;
};

}  // namespace wobu
