#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileDescriptor.h"

namespace wobu {

// What a path names itself (a link is a link, whatever it points at).
enum class FileKind { Absent, Regular, Directory, Link, Other };

// File access for places a player (or anyone who can write there) controls: the data folder,
// files named on the command line. Any file there may be a link, a FIFO, a device or huge, so:
// reads open without blocking and take only regular files of a bounded size; appends never
// follow a link; replacements go through a temporary file that is created exclusively (never an
// existing file, never through a link) and renamed over the target.
//
// Every function throws std::system_error with the errno on failure. The errors this class
// adds: EINVAL "not a regular file" (FIFO, device, socket), EISDIR, EFBIG (over the size cap),
// ELOOP (a link where none may be), ENOENT (a missing folder for a new file).
class SafeFile {
 public:
  // The size cap for the files the game ships (pictures, sounds, animations, tables).
  static constexpr std::size_t MaxAssetSize = 64u * 1024u * 1024u;

  // lstat of the path; Absent when it or a folder on the way does not exist. Other errors
  // (EACCES on a folder on the way, EIO) throw.
  static FileKind KindOf(const std::string& path);
  static const char* Describe(FileKind kind);  // "a link", "a folder", "a FIFO or device", ...

  // Opens for reading without blocking in open (a FIFO with no writer, a device) and checks that
  // it is a regular file of at most maxBytes. A link to a regular file is followed, unless
  // `followLinks` is false (ELOOP).
  static FileDescriptor OpenForRead(const std::string& path, std::size_t maxBytes, bool followLinks = true);
  // The whole file, read through OpenForRead; EFBIG also when it grows past maxBytes meanwhile.
  static std::string ReadAll(const std::string& path, std::size_t maxBytes, bool followLinks = true);

  // Opens for appending, creating it when absent; never through a link, only a regular file.
  static FileDescriptor OpenForAppend(const std::string& path, mode_t mode = 0644);

  struct Temporary {
    FileDescriptor fd;
    std::string path;
  };
  // A new, empty file in the folder of `path`, named "<name>.tmp-XXXXXX" with a random suffix,
  // created exclusively and without following links.
  static Temporary CreateTemporaryBeside(const std::string& path, mode_t mode = 0644);
  // Whether a file name is one CreateTemporaryBeside makes for the target name.
  static bool IsTemporaryName(std::string_view name, std::string_view targetName);
  // Removes temporaries of `path` that a killed writer left behind (only while no other writer
  // can be at work on the folder: the game holds the data folder's lock).
  static void RemoveStaleTemporaries(const std::string& path);

  static void WriteAll(int fd, std::string_view bytes, const std::string& what);
  static void Sync(int fd, const std::string& what);
  // Flushes a folder's entries (a rename into it); file systems that cannot do it are no error.
  static void SyncDirectory(const std::string& dir);

  // Checks that `path` may be replaced: absent (its folder existing) or a regular file.
  static void RequireReplaceable(const std::string& path);
  // Replaces the file so that it holds its old or its new content at every moment: `write`
  // fills a temporary beside it, which is flushed, closed and renamed over the target; then the
  // folder is flushed. A failure removes the temporary and leaves the target as it was.
  static void ReplaceAtomically(const std::string& path, const std::function<void(int fd)>& write);
  static void ReplaceAtomically(const std::string& path, std::string_view bytes);

  // ---- the same kind of work with the reason as text instead of an exception ----
  // The whole file when it is a regular file (not a link) of at most `maxBytes`. Nothing when it
  // is absent (`error` stays empty) or refused (`error` says why).
  static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* error = nullptr);
  // Replaces the file atomically as ReplaceAtomically does, except that a link standing at `path`
  // is itself replaced (never written through). False with the reason in `error`.
  static bool Replace(const std::string& path, std::string_view text, std::string* error = nullptr);
  // Makes a new file in `folder` (a real folder, not a link to one) named `stem` + `extension`,
  // or `stem` (2) + `extension` and so on when that name is taken; it never replaces anything.
  // The bytes are written to an exclusively created temporary file first, so the file appears
  // whole. Its path, or empty with the reason in `error`.
  static std::string CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                               std::string_view bytes, std::string* error = nullptr);

  // The folder part of a path ("." for a bare name).
  static std::string FolderOf(const std::string& path);
};

}  // namespace wobu
