/*
 * Runs the capture as a sequence spread over frames, and reads the file it leaves back as a
 * texture or sprite, or passes its path to ShareManager. The file at ImagePath() is the only link
 * between these steps, so the capture must have finished before the others are of use. Failures to
 * write are logged, and reading falls back to the default texture.
 */
#include "services/sharing/ScreenShotManager.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/files/SafeFile.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/sharing/DesktopShareWorker.h"
#include "services/sharing/ShareManager.h"
#include "services/sharing/TextureExtensions.h"

namespace wobu {

std::string ScreenShotManager::ImagePath() const {
  return (std::filesystem::path(Paths::DataDir()) / shareImageFileName).string();
}

bool ScreenShotManager::ExistsScreenShot() const {
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link at this path counts as no picture. The
  // error code overload makes a missing file give false instead of throwing.
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(ImagePath(), ec));
}

void ScreenShotManager::Awake() { CheckInstance(); }

bool ScreenShotManager::WriteCapture() const {
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  const std::string png = frame ? frame->EncodePng() : std::string();
  // Holds the reason for whichever early step stops the chain below; Replace is given the same
  // string for its own.
  std::string error = png.empty() ? "nothing was drawn" : "the data folder cannot be made";
  if (!png.empty() && Paths::EnsureDataDir() && SafeFile::Replace(ImagePath(), png, &error)) return true;
  Log::Warning("The screen's picture could not be written to " + ImagePath() + ": " + error);
  return false;
}

SequenceHandle ScreenShotManager::CaptureScreenShot(std::function<void()> justBeforeAction,
                                                    std::function<void()> justAfterAction,
                                                    std::function<void()> callback) {
  return StartSequence(Capture(this, std::move(justBeforeAction), std::move(justAfterAction), std::move(callback)));
}

// Static and with its arguments by value, because the coroutine lives on after the call that
// started it: a reference to a caller's function would dangle at the first wait.
Sequence ScreenShotManager::Capture(Ref<ScreenShotManager> self, std::function<void()> before,
                                    std::function<void()> after, std::function<void()> callback) {
  std::error_code ec;
  // With the old file gone, a failed capture cannot pass off the last picture as the new one.
  std::filesystem::remove(self->ImagePath(), ec);
  co_await NextFrame();
  if (before) before();
  // The frame has to be drawn after `before` ran, or the things it hid would still be in the
  // picture.
  co_await EndOfFrame();
  // The manager may have been destroyed during the waits, so it is tested again.
  const bool written = self && self->WriteCapture();
  co_await NextFrame();
  // Comes before the test of `written`, so the screen is put back even when the capture failed;
  // `callback` is not called in that case.
  if (after) after();
  // The phones write the picture a little later; here it is there at once, or never.
  if (!written) co_return;
  // A named awaiter: g++ 12 destroys temporaries of a co_await expression twice, and this one
  // holds a reference to the manager.
  WaitUntil onDisk([self] { return !self || self->ExistsScreenShot(); });
  co_await onDisk;
  if (self && callback) callback();
}

std::shared_ptr<Texture> ScreenShotManager::GetTexture() const {
  const std::optional<std::string> bytes = SafeFile::Read(ImagePath(), DesktopShareWorker::MaxPictureBytes);
  if (!bytes) return defaultScreenShotTexture;
  std::shared_ptr<Texture> texture = Texture::Decode(*bytes, shareImageFileName);
  // A failed decode can show as null or as the placeholder, and isBogus catches both.
  return TextureExtensions::isBogus(texture) ? defaultScreenShotTexture : texture;
}

std::shared_ptr<Sprite> ScreenShotManager::GetSprite() const {
  std::shared_ptr<Texture> texture = GetTexture();
  // Possible when the fallback is used, since defaultScreenShotTexture starts out null.
  if (!texture) return nullptr;
  return Sprite::Create(texture, Rect{}, Vector2{0.0f, 0.0f});
}

void ScreenShotManager::ShareTwitter(const std::string& message, std::function<void(bool)> callback) {
  // The path is not checked here: if the file is missing, the worker's read fails and the answer
  // is a failure.
  if (ShareManager* share = ShareManager::Instance()) share->ShareTwitter(message, ImagePath(), std::move(callback));
}

void ScreenShotManager::ShareFacebook(const std::string& message, std::function<void(bool)> callback) {
  if (ShareManager* share = ShareManager::Instance()) share->ShareFacebook(message, ImagePath(), std::move(callback));
}

}  // namespace wobu
