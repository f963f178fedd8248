#pragma once
#include <cstdint>
#include <string>

#include "services/device/VibrationType.h"

namespace wobu {

// The game's gateway to device features. On the desktop a vibration plays on a rumble device
// when one is attached (SDL haptics), else it becomes a log line; orientation calls do nothing.
class NativeUtils {
 public:
  // Names of the platform's predefined vibration effects; the one-shot marker last.
  static const std::string vEffectClick;
  static const std::string vEffectHClick;
  static const std::string vEffectTick;
  static const std::string vEffectDClick;
  static const std::string vEffectOneShot;

  static void PlayVibration(VibrationType type);
  static void PlayVibrationOnce();
  static void PlayVibrationOnceStrong();
  static void PlayVibrationOnceWeak();
  static void PlayVibrationDoubleStrong();
  static void PlayVibrationDoubleWeak();
  static void PlayVibrationTriple();
  static void Vibration();

  // The display in pixels, and in layout points.
  static int getWidth();
  static int getHeight();
  static int getPointWidth();
  static int getPointHeight();
  static void forceOrientationLandscape() {}
  static void forceOrientationPortrait() {}
  // Whole seconds since the machine booted.
  static int64_t systemClockTime();
  // The platform's API level; the desktop answers 0.
  static int androidOSVersion() { return 0; }
  static int getAndroidApiLevel();

  static bool enableReviewWindow() { return false; }
  static void reviewWindow(const std::string&) {}
  // Local notifications, through the device's notification service (NotificationPlatform):
  // the game's channel, leave to notify, one notification `triggerInSeconds` from now (the
  // same id replaces it), and cancelling all of them.
  static void InitNotification();
  static void RegisterNotification();
  static void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& message, int id);
  static void CancelAllNotifications();
  static void ShowAlert(const std::string& title, const std::string& message);

  // The last pattern asked for (effect name and length), for tests.
  struct LastVibration {
    std::string effect;
    int milliseconds = 0;
    int count = 0;
  };
  static const LastVibration& last();

 private:
  static void Vibrate(const std::string& effect, int milliseconds);
};

}  // namespace wobu
