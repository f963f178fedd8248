/*
 * Turns every post into a picture file, a message and one stored callback, and lets the worker do
 * the sharing. A texture is written to TexturePath() first and then takes the same way as a path.
 * The worker's answer comes back through OnShareManagerResult, which uses the callback up. Awake
 * makes the worker, so posts made before it are answered with false.
 */
#include "services/sharing/ShareManager.h"

#include <filesystem>
#include <utility>

#include "core/BehaviourExtensions.h"
#include "engine/platform/Paths.h"
#include "engine/files/SafeFile.h"
#include "engine/render/Texture.h"
#include "services/sharing/DesktopShareWorker.h"

namespace wobu {

std::string ShareManager::TexturePath() { return (std::filesystem::path(Paths::DataDir()) / TextureFileName).string(); }

void ShareManager::Awake() {
  // An object that leaves here gets no worker.
  if (CheckInstance()) return;
  // The device answers later, on the main thread, as the phones' bridge does.
  Ref<ShareManager> self = this;
  // DesktopShareWorker answers while the post call is still running; waiting a frame lets that
  // call return before the caller's callback runs. The manager may go away during the wait, hence
  // the second test of `self`.
  worker = std::make_unique<DesktopShareWorker>([self](const std::string& result) {
    if (!self) return;
    BehaviourExtensions::CallWaitForOneFrame(self.Get(), [self, result] {
      if (self) self->OnShareManagerResult(result);
    });
  });
}

void ShareManager::OnShareManagerResult(const std::string& result) {
  // The stored callback is swapped for an empty one before it is called. So `done` may start
  // another share without its new callback being overwritten, and a repeated answer does nothing.
  std::function<void(bool)> done = std::exchange(callback, [](bool) {});
  if (done) done(result == "0");
}

void ShareManager::Post(bool isTwitter, const std::string& message, const std::string& imagePath,
                        std::function<void(bool)> done) {
  callback = done ? std::move(done) : [](bool) {};
  if (!worker) {
    // Any text but "0" means failure, so `done` gets false before Post returns.
    OnShareManagerResult("no share");
    return;
  }
  // Facebook takes no text from an app: its post is written on its page.
  worker->postTwitterOrFacebook(isTwitter, isTwitter ? message : std::string(), std::string(), imagePath);
}

void ShareManager::ShareTwitter(const std::string& message, const std::string& imagePath, std::function<void(bool)> done) {
  Post(true, message, imagePath, std::move(done));
}

void ShareManager::ShareFacebook(const std::string& message, const std::string& imagePath,
                                 std::function<void(bool)> done) {
  Post(false, message, imagePath, std::move(done));
}

bool ShareManager::WriteTexture(const std::shared_ptr<Texture>& texture) {
  const std::string png = texture ? texture->EncodePng() : std::string();
  // Names the early step that failed: an empty PNG means no texture or no encoding, otherwise it
  // was the folder.
  std::string error = png.empty() ? "there is no picture" : "the data folder cannot be made";
  if (!png.empty() && Paths::EnsureDataDir() && SafeFile::Replace(TexturePath(), png, &error)) return true;
  Log::Warning("The picture to share could not be written to " + TexturePath() + ": " + error);
  return false;
}

void ShareManager::PostTexture(bool isTwitter, const std::string& message, const std::shared_ptr<Texture>& texture,
                               std::function<void(bool)> done) {
  if (!WriteTexture(texture)) {
    // Calls `done` directly and leaves `callback` alone, so a share still waiting for its answer
    // keeps its own.
    if (done) done(false);
    return;
  }
  Post(isTwitter, message, TexturePath(), std::move(done));
}

void ShareManager::ShareTwitter(const std::string& message, const std::shared_ptr<Texture>& texture,
                                std::function<void(bool)> done) {
  PostTexture(true, message, texture, std::move(done));
}

void ShareManager::ShareFacebook(const std::string& message, const std::shared_ptr<Texture>& texture,
                                 std::function<void(bool)> done) {
  PostTexture(false, message, texture, std::move(done));
}

void ShareManager::CreateChooser(const std::string& message, const std::string& imagePath) {
  if (worker) worker->createChooser(message, imagePath);
}

}  // namespace wobu
