#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Sprite;
class Texture;

// Takes a picture of the screen for sharing and loads it back. CaptureScreenShot removes the
// last picture, waits a frame, lets the caller tidy the screen (`justBeforeAction`: hide the
// share buttons), captures the frame drawn then into `shareImageFileName` in the data folder,
// waits a frame, lets the caller put things back (`justAfterAction`) and, once the file is
// there, calls `callback`. The picture is written as a new file and moved into place, so a
// reader never sees half of it and no link is ever followed.
//
//   ScreenShotManager::Instance()->CaptureScreenShot(hideButtons, showButtons, [] {
//     ScreenShotManager::Instance()->ShareTwitter(message, [](bool ok) { ... });
//   });
class ScreenShotManager : public SceneSingleton<ScreenShotManager> {
 public:
  std::string shareImageFileName = "ScreenShot.png";
  // What GetTexture gives when there is no usable picture.
  std::shared_ptr<Texture> defaultScreenShotTexture;

  std::string ImagePath() const;
  bool ExistsScreenShot() const;

  void Awake() override;

  SequenceHandle CaptureScreenShot(std::function<void()> justBeforeAction, std::function<void()> justAfterAction,
                                   std::function<void()> callback);
  // The picture read back (defaultScreenShotTexture when it is missing, broken or a placeholder).
  std::shared_ptr<Texture> GetTexture() const;
  // A sprite over the whole picture, its pivot at the bottom left.
  std::shared_ptr<Sprite> GetSprite() const;

  void ShareTwitter(const std::string& message, std::function<void(bool)> callback);
  void ShareFacebook(const std::string& message, std::function<void(bool)> callback);

 private:
  static Sequence Capture(Ref<ScreenShotManager> self, std::function<void()> before, std::function<void()> after,
                          std::function<void()> callback);
  bool WriteCapture() const;
};

}  // namespace wobu
