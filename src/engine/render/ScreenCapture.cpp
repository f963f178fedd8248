/*
 * Hands out the render module's last frame as a texture, or saves it as a PNG. Saving goes through
 * the texture call, so both share its checks for a module that draws and a frame that exists.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"

namespace wobu {

std::string ScreenCapture::ResolvePath(const std::string& path) {
  const std::filesystem::path p(path);
  if (p.is_absolute()) return path;
  return (std::filesystem::path(Paths::DataDir()) / p).string();
}

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
  // HasCurrent() is asked first, so a call made with no engine ends in the log line below and
  // never reaches Current().
  RenderModule* module = Engine::HasCurrent() ? Engine::Current().GetModule<RenderModule>() : nullptr;
  if (!module || module->mode() == RenderMode::None) {
    Log::Error("No screenshot: nothing is drawn in this run.");
    return nullptr;
  }
  if (!module->hasFrame()) {
    Log::Error("No screenshot: no frame has been drawn yet.");
    return nullptr;
  }
  return module->ReadFrame();
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  if (path.empty()) {
    Log::Error("No screenshot: the file name is empty.");
    return false;
  }
  auto frame = CaptureScreenshotAsTexture();
  // The texture call has already logged the reason when it returns nothing.
  if (!frame) return false;
  // The data folder is the game's to make; any other folder must already be there.
  if (!std::filesystem::path(path).is_absolute() && !Paths::EnsureDataDir()) return false;
  return frame->SavePng(ResolvePath(path));
}

}  // namespace wobu
