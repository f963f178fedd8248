#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wobu {

// Files of the data folder and files the player or other programs may look at (shared
// pictures), treated as hostile: a link, a FIFO, a folder or an oversized file is refused, and a
// write never goes through a link or into half a file: the bytes go to a fresh temporary file
// created exclusively (never an existing file, never a link), flushed, then moved into place.
class SafeFile {
 public:
  // The whole file when it is a regular file (not a link) of at most `maxBytes`. Nothing when
  // it is absent (`error` stays empty) or refused (`error` says why).
  static std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error = nullptr);
  // Replaces the file so that it holds its old or its new content at every moment: a fresh
  // temporary file beside it (created exclusively, never through a link) is written, flushed
  // and renamed over it. False with the reason in `error` when it could not be done.
  static bool Replace(const std::string& path, const std::string& text, std::string* error = nullptr);

  // The same for a file in a folder that must itself be a real folder, not a link to one (the
  // folder is flushed too). False with `error` set on failure; the old file is untouched then.
  static bool Replace(const std::string& path, std::string_view bytes, std::string& error);
  // Makes a new file in `folder` named `stem` + `extension`, or `stem` (2) + `extension` and so
  // on when that name is taken; never replaces anything. The name made, or empty with `error`.
  static std::string CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                               std::string_view bytes, std::string& error);
  // Read, for callers that keep the bytes themselves: false with `error` (an absent file too).
  static bool ReadRegular(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
};

}  // namespace wobu
