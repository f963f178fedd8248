#pragma once
#include <string>

#include "services/sharing/NativeShareWorker.h"

namespace wobu {

// Sharing on the desktop, where there is no system share sheet: the picture is saved, as a new
// file that never replaces one, in "Wobu Tower" under the player's pictures folder (what
// xdg-user-dir names; the data folder when there is none), and the network's web page for a new
// post opens in the browser with the message (the chooser opens a new mail with it, the
// picture's place noted for attaching). The answer is "0" only when both steps worked; "1" when
// the picture could not be saved, "2" when the page could not be opened, "3" when neither.
class DesktopShareWorker : public NativeShareWorker {
 public:
  static constexpr const char* FolderName = "Wobu Tower";
  // A picture larger than this is not copied.
  static constexpr std::size_t MaxPictureBytes = 64u * 1024u * 1024u;

  explicit DesktopShareWorker(Answer answer) : answer_(std::move(answer)) {}

  void postTwitterOrFacebook(bool isTwitter, const std::string& message, const std::string& unused,
                             const std::string& imagePath) override;
  void createChooser(const std::string& message, const std::string& imagePath) override;

  // Saves a copy of the picture where the player keeps pictures; its path, or empty (logged).
  static std::string SavePicture(const std::string& imagePath);
  // Where the pictures go.
  static std::string PicturesFolder();
  // The last picture saved, for tests and the log.
  const std::string& lastSaved() const { return lastSaved_; }

 private:
  void Answer(bool saved, bool opened);
  NativeShareWorker::Answer answer_;
  std::string lastSaved_;
};

}  // namespace wobu
