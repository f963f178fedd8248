#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace wobu {

// Small files of the data folder, treated as hostile: a link, a FIFO, a folder or an
// oversized file is refused, and a write never goes through a link.
class SafeFile {
 public:
  // The whole file when it is a regular file (not a link) of at most `maxBytes`. Nothing when
  // it is absent (`error` stays empty) or refused (`error` says why).
  static std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error = nullptr);
  // Replaces the file so that it holds its old or its new content at every moment: a fresh
  // temporary file beside it (created exclusively, never through a link) is written, flushed
  // and renamed over it. False with the reason in `error` when it could not be done.
  static bool Replace(const std::string& path, const std::string& text, std::string* error = nullptr);
};

}  // namespace wobu
