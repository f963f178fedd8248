#pragma once

namespace wobu {

// What the main screen does around the collection browser: the title's buttons give way and the
// camera lowers, so the girl stands in view above the browser's sheet; all comes back when it
// closes (and the new-avatar badge follows what is still new).
class MainScreenCollection {
 public:
  static void OpenAvatarDialog();
  static void CloseAvatarDialog();
  // Where the camera rests while the browser is open, for a screen of that size: the girl's feet
  // just above the sheet.
  static float CameraHeightWithBrowser(float screenWidth, float screenHeight);
};

}  // namespace wobu
