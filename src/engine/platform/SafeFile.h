#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wobu {

// Small files of the data folder (and pictures the player keeps), treated as hostile: a link, a
// FIFO, a folder or an oversized file is refused, and a write never goes through a link.
class SafeFile {
 public:
  // The whole file when it is a regular file (not a link) of at most `maxBytes`. Nothing when
  // it is absent (`error` stays empty) or refused (`error` says why).
  static std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error = nullptr);
  // Replaces the file so that it holds its old or its new content at every moment: a fresh
  // temporary file beside it (created exclusively, never through a link) is written, flushed
  // and renamed over it. False with the reason in `error` when it could not be done.
  static bool Replace(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Makes a new file in `folder` (a real folder, not a link to one) named `stem` + `extension`,
  // or `stem` (2) + `extension` and so on when that name is taken; it never replaces anything.
  // The bytes are written to an exclusively created temporary file first, so the file appears
  // whole. Its path, or empty with the reason in `error`.
  static std::string CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                               std::string_view bytes, std::string* error = nullptr);
};

}  // namespace wobu
