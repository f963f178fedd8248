#pragma once
#include <string>
#include <string_view>

namespace wobu {

// Writes files the player or other programs may look at (shared pictures) so that nothing is
// ever written through a link or into half a file: the bytes go to a fresh temporary file
// created exclusively (never an existing file, never a link) in the target's folder, flushed,
// then moved into place. The folder itself must be a real folder, not a link to one.
class SafeFile {
 public:
  // Replaces (or makes) `path`. False with `error` set on failure; the old file is untouched then.
  static bool Replace(const std::string& path, std::string_view bytes, std::string& error);
  // Makes a new file in `folder` named `stem` + `extension`, or `stem` (2) + `extension` and so
  // on when that name is taken; never replaces anything. The name made, or empty with `error`.
  static std::string CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                               std::string_view bytes, std::string& error);
  // Reads a regular file (no link, no device) of at most `maxBytes`; false with `error`.
  static bool ReadRegular(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
};

}  // namespace wobu
