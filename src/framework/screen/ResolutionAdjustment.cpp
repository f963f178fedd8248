/*
 * Measures how fast the device draws and lowers the resolution for this run and later ones. Start
 * records the floor, applies the stored rate and starts the measuring sequence, which only sets
 * `downResolution`. The change itself waits for OnDestroy, so the picture does not change size
 * while the screen is in use.
 */
#include "framework/screen/ResolutionAdjustment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/KemriStorageManager.h"
#include "data/LocalCacheManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"

namespace wobu {

float ResolutionAdjustment::SavedRate() {
  const float rate = KemriStorageManager::LoadOrDefault<float>(KemriStorageFilename::Settings_Data, SavedRateKey, 1.0f);
  // Accepts rates above 0 and up to 1; NaN, 0 or 1.5 would otherwise reach the size calculation or
  // be multiplied into the next stored rate.
  if (!std::isfinite(rate) || rate <= 0.0f || rate > 1.0f) {
    Log::Warning("The stored drawing rate " + std::to_string(rate) + " makes no sense; full resolution is used.");
    return 1.0f;
  }
  return rate;
}

// The rate applies to the present size, so repeated calls add up. From a first-seen 1080 x 1920,
// 0.8 gives 864 x 1536; from 600 x 1066 it would give 480 x 852, and the floor makes that 540 x
// 960.
void ResolutionAdjustment::ChangeResolution(float rate) {
  if (!std::isfinite(rate) || rate <= 0.0f) return;
  rate = std::min(rate, 1.0f);
  const int halfWidth = LocalCacheManager::Load<int>(DefaultScreenHalfWidthKey, Screen::width() / 2);
  const int halfHeight = LocalCacheManager::Load<int>(DefaultScreenHalfHeightKey, Screen::height() / 2);
  const int w = std::max(static_cast<int>(static_cast<float>(Screen::width()) * rate), halfWidth);
  const int h = std::max(static_cast<int>(static_cast<float>(Screen::height()) * rate), halfHeight);
  Screen::SetResolution(w, h);
}

void ResolutionAdjustment::ApplySavedRateOnce() {
  if (isLoadedRate) return;
  // Set even when no rate is stored. A second application in the same process would shrink the
  // already lowered size again.
  isLoadedRate = true;
  if (KemriStorageManager::Exists(KemriStorageFilename::Settings_Data, SavedRateKey)) ChangeResolution(SavedRate());
}

// Takes the list by value because sorting reorders it. The median ignores a few long hitches: 25
// ms means 40 frames a second and is slow, 16 ms is about 62 and is not. No frames, or a median of
// 0, count as not slow.
bool ResolutionAdjustment::IsSlow(std::vector<float> frameTimes) {
  if (frameTimes.empty()) return false;
  std::sort(frameTimes.begin(), frameTimes.end());
  const float median = frameTimes[frameTimes.size() / 2];
  return median > 0.0f && 1.0f / median < kSlowFramesPerSecond;
}

void ResolutionAdjustment::Start() {
  // Comes before the stored rate is applied, or the floor would be half of a lowered size. The
  // height key stands for both.
  if (!LocalCacheManager::Exists(DefaultScreenHalfHeightKey)) {
    LocalCacheManager::Save<int>(DefaultScreenHalfHeightKey, Screen::height() / 2);
    LocalCacheManager::Save<int>(DefaultScreenHalfWidthKey, Screen::width() / 2);
  }
  if (isLoadOnly) return;
  ApplySavedRateOnce();
  // A screen already at the floor height is not measured, as it has no further step to take.
  if (measuresFrameTimes && Screen::height() > LocalCacheManager::Load<int>(DefaultScreenHalfHeightKey, 0))
    measureSequence_ = StartSequence(Measure(this));
}

Sequence ResolutionAdjustment::Measure(Ref<ResolutionAdjustment> self) {
  // The desktop shows no start-up splash, so there is nothing to wait out before the offset.
  co_await WaitRealSeconds(self->offsetTime);
  std::vector<float> times;
  // At least one frame is measured, even when the count is set to 0 or less.
  const int count = std::max(1, self->measurementFrameCount);
  times.reserve(static_cast<size_t>(count));
  while (static_cast<int>(times.size()) < count) {
    co_await NextFrame();
    // Without focus or out of sight the frames come slowly on purpose: they say nothing of
    // the device.
    if (Engine::Current().applicationPaused()) continue;
    // Skipped frames add nothing, so a pause makes the measurement longer and not shorter.
    times.push_back(Time::unscaledDeltaTime());
  }
  if (self && IsSlow(times)) {
    self->downResolution = true;
    Log::Info("This device draws fewer than 50 frames a second; the resolution steps down when the screen closes.");
  }
}

void ResolutionAdjustment::OnDestroy() {
  if (isLoadOnly) {
    ApplySavedRateOnce();
    return;
  }
  if (!downResolution) return;
  ChangeResolution(kStep);
  try {
    // The steps multiply over runs: nothing stored gives 0.8, and a device still slow next time
    // stores 0.64. A failed save is only logged; this run keeps its lowered size.
    KemriStorageManager::Save<float>(KemriStorageFilename::Settings_Data, SavedRateKey, SavedRate() * kStep);
  } catch (const std::exception& e) {
    Log::Warning(std::string("The lowered drawing rate could not be stored: ") + e.what());
  }
}

}  // namespace wobu
