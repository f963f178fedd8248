#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/SceneSingleton.h"
#include "services/sharing/NativeShareWorker.h"

namespace wobu {

class Texture;

// Hands a message and a picture to the device's sharing (`worker`: on the desktop, a
// DesktopShareWorker) and tells the caller how it went: `callback` gets true when the share went
// through. A picture given as a texture is first written to "SNSTexture.png" in the data
// folder; when that fails the callback gets false at once and nothing is shared. Only one share
// is under way at a time: a new one takes the callback over.
//
//   ShareManager::Instance()->ShareTwitter(UiWords::Format(id, score), ScreenShotManager::Instance()->ImagePath(),
//                                          [](bool ok) { ... });
class ShareManager : public SceneSingleton<ShareManager> {
 public:
  static constexpr const char* TextureFileName = "SNSTexture.png";

  std::function<void(bool)> callback = [](bool) {};
  std::unique_ptr<NativeShareWorker> worker;

  // Where a texture to share is written.
  static std::string TexturePath();

  void Awake() override;

  void ShareTwitter(const std::string& message, const std::string& imagePath, std::function<void(bool)> done);
  void ShareFacebook(const std::string& message, const std::string& imagePath, std::function<void(bool)> done);
  void ShareTwitter(const std::string& message, const std::shared_ptr<Texture>& texture, std::function<void(bool)> done);
  void ShareFacebook(const std::string& message, const std::shared_ptr<Texture>& texture, std::function<void(bool)> done);
  void CreateChooser(const std::string& message, const std::string& imagePath);

  // The device's answer: "0" is success, anything else failure.
  void OnShareManagerResult(const std::string& result);

 private:
  void Post(bool isTwitter, const std::string& message, const std::string& imagePath, std::function<void(bool)> done);
  void PostTexture(bool isTwitter, const std::string& message, const std::shared_ptr<Texture>& texture,
                   std::function<void(bool)> done);
  // The texture written to TexturePath(); false (logged) when it could not be.
  static bool WriteTexture(const std::shared_ptr<Texture>& texture);
};

}  // namespace wobu
