/*
 * Carries out device requests with SDL, the system clock and the notification platform. The named
 * vibration patterns all end in Vibrate, which records the request in the shared g_last and then
 * plays it on the rumble device or logs it. That device is looked up once and kept for the life of
 * the process. Notification calls go straight to the current platform object, with the channel and
 * content supplied by LocalNotificationManager.
 */
#include "services/device/NativeUtils.h"

#include <SDL.h>
#include <time.h>

#include "data/notifications/LocalNotificationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/notifications/NotificationPlatform.h"

namespace wobu {

const std::string NativeUtils::vEffectClick = "EFFECT_CLICK";
const std::string NativeUtils::vEffectHClick = "EFFECT_HEAVY_CLICK";
const std::string NativeUtils::vEffectTick = "EFFECT_TICK";
const std::string NativeUtils::vEffectDClick = "EFFECT_DOUBLE_CLICK";
const std::string NativeUtils::vEffectOneShot = "EFFECT_DEFAULT_AMPLITUDE";

namespace {

NativeUtils::LastVibration g_last;

// The first rumble device, opened on first use; none on most desktops.
SDL_Haptic* Haptic() {
  static bool tried = false;
  static SDL_Haptic* haptic = nullptr;
  if (tried) return haptic;
  // Set before the attempt, so a failure is remembered too: later calls return null at once, and a
  // device plugged in afterwards is not picked up.
  tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  if (SDL_NumHaptics() > 0) {
    haptic = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed and counts as none, so a non-null result is
    // ready for SDL_HapticRumblePlay.
    if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
      SDL_HapticClose(haptic);
      haptic = nullptr;
    }
  }
  return haptic;
}

}  // namespace

const NativeUtils::LastVibration& NativeUtils::last() { return g_last; }

void NativeUtils::Vibrate(const std::string& effect, int milliseconds) {
  // Recorded before the device lookup, so the request is counted even where nothing can rumble.
  g_last.effect = effect;
  g_last.milliseconds = milliseconds;
  ++g_last.count;
  if (SDL_Haptic* h = Haptic()) {
    // The effect name selects only the strength. PlayVibrationDoubleStrong is therefore one 80 ms
    // rumble at 1.0, and PlayVibrationOnceWeak one of 10 ms at 0.6.
    const float strength = effect == vEffectHClick || effect == vEffectDClick ? 1.0f : 0.6f;
    SDL_HapticRumblePlay(h, strength, static_cast<Uint32>(milliseconds));
    return;
  }
  Log::Info("vibration " + effect + " " + std::to_string(milliseconds) + " ms");
}

void NativeUtils::PlayVibration(VibrationType type) {
  // There is no default case: a number outside the enum, cast to it, plays nothing.
  switch (type) {
    case VibrationType::None: break;
    case VibrationType::Once: PlayVibrationOnce(); break;
    case VibrationType::OnceStrong: PlayVibrationOnceStrong(); break;
    case VibrationType::OnceWeak: PlayVibrationOnceWeak(); break;
    case VibrationType::DoubleStrong: PlayVibrationDoubleStrong(); break;
    case VibrationType::DoubleWeak: PlayVibrationDoubleWeak(); break;
    case VibrationType::Triple: PlayVibrationTriple(); break;
  }
}

void NativeUtils::PlayVibrationOnce() { Vibrate(vEffectClick, 20); }
void NativeUtils::PlayVibrationOnceStrong() { Vibrate(vEffectHClick, 50); }
void NativeUtils::PlayVibrationOnceWeak() { Vibrate(vEffectTick, 10); }
void NativeUtils::PlayVibrationDoubleStrong() { Vibrate(vEffectDClick, 80); }
void NativeUtils::PlayVibrationDoubleWeak() { Vibrate(vEffectOneShot, 100); }
// Shares its effect with PlayVibrationDoubleWeak and Vibration; only the length tells them apart
// (100, 200 and 400 ms).
void NativeUtils::PlayVibrationTriple() { Vibrate(vEffectOneShot, 200); }
void NativeUtils::Vibration() { Vibrate(vEffectOneShot, 400); }

int NativeUtils::getWidth() {
  SDL_DisplayMode mode;
  // SDL is asked only once its video subsystem runs. Before that, or when the query fails, the
  // engine's own screen size is the answer.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) return mode.w;
  return Screen::width();
}

int NativeUtils::getHeight() {
  SDL_DisplayMode mode;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) return mode.h;
  return Screen::height();
}

// A desktop display has 96 pixels per inch where a phone's layout point is 1/160 inch.
int NativeUtils::getPointWidth() { return static_cast<int>(getWidth() * 160.0f / 96.0f); }
// For example, 1080 pixels give 1080 * 160 / 96 = 1800 points; the cast drops any fraction.
int NativeUtils::getPointHeight() { return static_cast<int>(getHeight() * 160.0f / 96.0f); }

void NativeUtils::InitNotification() {
  NotificationPlatform::Current().RegisterChannel(LocalNotificationManager::Channel());
}

void NativeUtils::RegisterNotification() { NotificationPlatform::Current().RequestPermission(); }

void NativeUtils::ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& message,
                                       int id) {
  NotificationPlatform::Current().Schedule(LocalNotificationManager::Compose(triggerInSeconds, title, message, id));
}

void NativeUtils::CancelAllNotifications() { NotificationPlatform::Current().CancelAll(); }

int64_t NativeUtils::systemClockTime() {
  timespec ts{};
  // CLOCK_BOOTTIME keeps counting while the machine is suspended and does not jump when the wall
  // clock is set, so differences between two readings hold across sleep.
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec);
}

int NativeUtils::getAndroidApiLevel() {
  Log::Info("API level 0 (desktop)");
  return 0;
}

// No dialog opens: the text goes to the log as a warning and the caller continues at once.
void NativeUtils::ShowAlert(const std::string& title, const std::string& message) {
  Log::Warning(title + ": " + message);
}

}  // namespace wobu
