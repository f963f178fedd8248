#pragma once
#include <memory>
#include <string>

namespace wobu {

class Texture;

// Pictures of what was on screen: the last frame the render module drew, bars included.
class ScreenCapture {
 public:
  // Writes the last drawn frame as PNG (replacing the file atomically). A relative path lies in
  // the data folder, as on the phones; false with a log line when nothing was drawn yet, there
  // is no renderer, or the file cannot be written (its folder is missing, or something other
  // than a regular file is at the path).
  static bool CaptureScreenshot(const std::string& path);
  // The last drawn frame as a texture, or nothing.
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  // Where CaptureScreenshot(path) writes.
  static std::string ResolvePath(const std::string& path);
};

}  // namespace wobu
