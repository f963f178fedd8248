/*
 * Carries out a share in two independent steps, saving the picture and then opening a web page or
 * mail, and reports both results as one number. Both entry points keep the saved path in
 * lastSaved_, where empty means that the save failed, and answer before they return.
 */
#include "services/sharing/DesktopShareWorker.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "core/Uri.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/files/SafeFile.h"
#include "engine/time/DateTime.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"

namespace wobu {

std::string DesktopShareWorker::PicturesFolder() {
  const std::string pictures = Paths::PicturesDir();
  const std::string base = pictures.empty() ? Paths::DataDir() : pictures;
  const std::string folder = (std::filesystem::path(base) / FolderName).string();
  // From the second share on the folder is already there, so EEXIST counts as success.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    Log::Warning("The folder " + folder + " could not be made; the picture goes to " + base + ".");
    return base;
  }
  return folder;
}

std::string DesktopShareWorker::SavePicture(const std::string& imagePath) {
  std::string error;
  const std::optional<std::string> bytes = SafeFile::Read(imagePath, MaxPictureBytes, &error);
  if (!bytes) {
    Log::Warning("The picture to share could not be read: " + (error.empty() ? imagePath + " is missing" : error));
    return {};
  }
  // The time is written with dots because a colon is not allowed in file names on some file
  // systems.
  const std::string stem = std::string(FolderName) + " " + DateTime::Now().ToString("yyyy-MM-dd HH.mm.ss");
  const std::string folder = PicturesFolder();
  const std::string saved = SafeFile::CreateNew(folder, stem, ".png", *bytes, &error);
  if (saved.empty()) {
    Log::Warning("The picture could not be saved in " + folder + ": " + error);
    return {};
  }
  Log::Info("The shared picture was saved as " + saved + ".");
  return saved;
}

void DesktopShareWorker::Answer(bool saved, bool opened) {
  // Each failure adds its own bit, so the sum tells them apart: saved but not opened is 0 + 2 = 2.
  const int code = (saved ? 0 : 1) + (opened ? 0 : 2);
  if (answer_) answer_(std::to_string(code));
}

void DesktopShareWorker::postTwitterOrFacebook(bool isTwitter, const std::string& message, const std::string&,
                                               const std::string& imagePath) {
  lastSaved_ = SavePicture(imagePath);
  // Tried even when the save failed, so the player can still post without the picture.
  const bool opened = UrlOpener::Open(isTwitter ? Links::ShareTwitterUrl(message) : Links::ShareFacebookUrl());
  Answer(!lastSaved_.empty(), opened);
}

void DesktopShareWorker::createChooser(const std::string& message, const std::string& imagePath) {
  lastSaved_ = SavePicture(imagePath);
  std::string body = message;
  // The blank line only separates: with an empty message the body is the path alone.
  if (!lastSaved_.empty()) body += (body.empty() ? "" : "\n\n") + lastSaved_;
  // Unescaped, an & in the message would end the body field early.
  const bool opened = UrlOpener::Open("mailto:?body=" + Uri::EscapeDataString(body));
  Answer(!lastSaved_.empty(), opened);
}

}  // namespace wobu
