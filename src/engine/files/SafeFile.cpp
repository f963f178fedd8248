/*
 * Reads, appends to and replaces files through raw POSIX calls, checking the kind of file again on
 * the open descriptor because a name can change between two calls. Both ReplaceAtomically
 * overloads and Replace end in ReplaceName, which fills a temporary in the target's folder,
 * flushes it, closes it and renames it over the target. ReplaceAtomically calls RequireReplaceable
 * first, while Replace goes straight to the rename. CreateNew uses a temporary as well, but gives
 * it the final name by a step that fails when the name is taken. Read, Replace and CreateNew turn
 * system_error into text for the caller.
 */
#include "engine/files/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace wobu {
namespace {

// These three constants define the names that CreateTemporaryBeside makes and that IsTemporaryName
// recognises. After a change here, RemoveStaleTemporaries no longer matches leftovers named the
// old way.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kSuffixLength = 6;
constexpr char kSuffixAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The errno travels as the code of the exception, which is how Read tells an absent file from
// other failures.
[[noreturn]] void Throw(int err, const std::string& what) {
  throw std::system_error(err, std::generic_category(), what);
}

// Link can come out only for a mode filled by lstat; stat and fstat report what the link leads to.
FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Directory;
  if (S_ISLNK(mode)) return FileKind::Link;
  return FileKind::Other;
}

// The error for a file that is there but is not a regular file.
[[noreturn]] void ThrowNotRegular(FileKind kind, const std::string& path) {
  if (kind == FileKind::Directory) Throw(EISDIR, path + " is a folder");
  Throw(EINVAL, path + " is " + SafeFile::Describe(kind) + ", not a regular file");
}

void RequireRegular(int fd, const std::string& path, std::size_t maxBytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) Throw(errno, "stat " + path);
  const FileKind kind = KindOfMode(st.st_mode);
  if (kind != FileKind::Regular) ThrowNotRegular(kind, path);
  // A file of exactly maxBytes passes. The size is that of this moment, so ReadAll counts again
  // while reading.
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    Throw(EFBIG, path + " is larger than " + std::to_string(maxBytes) + " bytes");
  }
}

// With GRND_NONBLOCK getrandom fails instead of waiting for the system's random pool, and any
// result but a full six bytes leads to the fallback.
std::string RandomSuffix() {
  unsigned char bytes[kSuffixLength] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // No entropy yet (early boot): the name only needs to differ, O_EXCL keeps it safe.
    static std::atomic<uint64_t> counter{0};
    // The process id separates processes, and the counter separates calls that read the same clock
    // value in one process.
    uint64_t mix = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                   static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                   (++counter << 20);
    // Takes the lowest byte each time, then rotates and multiplies so that the next byte depends
    // on the other bits too.
    for (auto& b : bytes) {
      b = static_cast<unsigned char>(mix);
      mix = (mix >> 8) | (mix << 56);
      mix *= 0xBF58476D1CE4E5B9ull;
    }
  }
  std::string out;
  // The - 1 leaves out the terminating NUL, so 62 characters remain: byte 255 gives 255 % 62 = 7,
  // the letter H.
  for (unsigned char b : bytes) out += kSuffixAlphabet[b % (sizeof kSuffixAlphabet - 1)];
  return out;
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileKind SafeFile::KindOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return KindOfMode(st.st_mode);
  // ENOTDIR means that a step on the way is not a folder, so nothing can exist under this path.
  if (errno == ENOENT || errno == ENOTDIR) return FileKind::Absent;
  Throw(errno, "stat " + path);
}

const char* SafeFile::Describe(FileKind kind) {
  switch (kind) {
    case FileKind::Absent: return "missing";
    case FileKind::Regular: return "a file";
    case FileKind::Directory: return "a folder";
    case FileKind::Link: return "a link";
    case FileKind::Other: return "a FIFO, socket or device";
  }
  return "unknown";
}

// "saves/a.json" gives "saves" and "a.json" gives ".". "/a.json" needs its own case, since cutting
// at position 0 would leave an empty string instead of the root.
std::string SafeFile::FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

FileDescriptor SafeFile::OpenForRead(const std::string& path, std::size_t maxBytes, bool followLinks) {
  // Refused before the open where possible: opening some devices already does something.
  struct stat st {};
  // A failed stat is not reported here: the open below meets the problem itself and its errno goes
  // into the exception.
  if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0) {
    const FileKind kind = KindOfMode(st.st_mode);
    if (kind == FileKind::Link) Throw(ELOOP, path + " is a link; it is not read");
    if (kind != FileKind::Regular) ThrowNotRegular(kind, path);
  }
  // O_NONBLOCK lets the open of a FIFO return without a writer, and O_NOCTTY keeps a terminal from
  // becoming the controlling one. O_NOFOLLOW makes the open fail with ELOOP if a link took the
  // name after the check above.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW)));
  if (!fd.valid()) {
    if (errno == ELOOP) Throw(ELOOP, path + " is a link; it is not read");
    Throw(errno, "open " + path);
  }
  // And checked again on what was opened, which may have been swapped in meanwhile.
  RequireRegular(fd.get(), path, maxBytes);
  // Non-blocking mode was needed just for the open; callers get an ordinary blocking descriptor. A
  // failure here is ignored, as the flag has no effect on regular files.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::string SafeFile::ReadAll(const std::string& path, std::size_t maxBytes, bool followLinks) {
  FileDescriptor fd = OpenForRead(path, maxBytes, followLinks);
  std::string out;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Throw(errno, "read " + path);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    // Checked after each block, so at most 64 KiB beyond the cap is ever held, even if the file
    // keeps growing.
    if (out.size() > maxBytes) Throw(EFBIG, path + " is larger than " + std::to_string(maxBytes) + " bytes");
  }
  return out;
}

FileDescriptor SafeFile::OpenForAppend(const std::string& path, mode_t mode) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                           mode));
  if (!fd.valid()) {
    // Kept in a local because building the messages below may change errno.
    const int err = errno;
    if (err == ELOOP) Throw(ELOOP, path + " is a link; nothing is written through it");
    // A non-blocking open for writing fails with ENXIO when a FIFO has no reader. A FIFO that has
    // one opens, and RequireRegular then refuses it.
    if (err == ENXIO) Throw(EINVAL, path + " is a FIFO, not a regular file");
    Throw(err, "open " + path);
  }
  // The largest size_t switches the cap off, since a file being appended to may have any size.
  RequireRegular(fd.get(), path, static_cast<std::size_t>(-1));
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

SafeFile::Temporary SafeFile::CreateTemporaryBeside(const std::string& path, mode_t mode) {
  // O_EXCL makes the test for a free name and the creation one step. Just a taken name is worth
  // another suffix; other errors throw at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = path + std::string(kTemporaryInfix) + RandomSuffix();
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // The caller now owns the descriptor and also the duty to rename or unlink the file:
    // destroying a Temporary closes it but leaves it on disk.
    if (fd >= 0) return {FileDescriptor(fd), std::move(candidate)};
    if (errno != EEXIST) Throw(errno, "create " + candidate);
  }
  Throw(EEXIST, "no free temporary name beside " + path);
}

bool SafeFile::IsTemporaryName(std::string_view name, std::string_view targetName) {
  // The exact length comes first, which keeps the substr offsets below in range. For the target
  // "save" it is 4 + 5 + 6 = 15, so "save.tmp-abc123" can match and "save.tmp-abc12" cannot.
  if (name.size() != targetName.size() + kTemporaryInfix.size() + kSuffixLength) return false;
  if (name.substr(0, targetName.size()) != targetName) return false;
  if (name.substr(targetName.size(), kTemporaryInfix.size()) != kTemporaryInfix) return false;
  for (char c : name.substr(targetName.size() + kTemporaryInfix.size())) {
    if (std::string_view(kSuffixAlphabet).find(c) == std::string_view::npos) return false;
  }
  return true;
}

void SafeFile::RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string target = NameOf(path);
  DIR* dir = ::opendir(folder.c_str());
  // Cleaning up is best effort: a folder that cannot be opened, or a name that cannot be unlinked,
  // is passed over without an error.
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    // Unlinking a name never touches what a link there points at.
    if (IsTemporaryName(entry->d_name, target)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, p moves by 4 and 6 are left. Empty input makes no call at all.
void SafeFile::WriteAll(int fd, std::string_view bytes, const std::string& what) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Throw(errno, "write " + what);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void SafeFile::Sync(int fd, const std::string& what) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) Throw(errno, "fsync " + what);
  }
}

void SafeFile::SyncDirectory(const std::string& dir) {
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) Throw(errno, "open folder " + dir);
  int rc;
  while ((rc = ::fsync(fd.get())) != 0 && errno == EINTR) {
  }
  // Some file systems cannot flush a folder; that is no failure of the write.
  if (rc != 0 && errno != EINVAL && errno != ENOTSUP) Throw(errno, "fsync folder " + dir);
}

void SafeFile::RequireReplaceable(const std::string& path) {
  const FileKind kind = KindOf(path);
  if (kind == FileKind::Regular) return;
  if (kind == FileKind::Link) Throw(ELOOP, path + " is a link; it is not replaced");
  if (kind != FileKind::Absent) ThrowNotRegular(kind, path);
  // KindOf answers Absent for a missing file and for a missing folder alike; this second look
  // tells them apart before a temporary is created. It uses stat, so the folder may be reached
  // through a link.
  struct stat st {};
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &st) != 0) Throw(errno == ENOTDIR ? ENOENT : errno, "the folder " + folder + " does not exist");
  if (!S_ISDIR(st.st_mode)) Throw(ENOTDIR, folder + " is not a folder");
}

namespace {

// Writes a temporary beside `path` and renames it over whatever name stands there.
void ReplaceName(const std::string& path, const std::function<void(int fd)>& write) {
  SafeFile::Temporary tmp = SafeFile::CreateTemporaryBeside(path);
  try {
    write(tmp.fd.get());
    // Flushed before the rename, as otherwise a crash could leave the target's name on content
    // that never reached the disk. Close also comes first, so that an error it reports still stops
    // the replacement.
    SafeFile::Sync(tmp.fd.get(), tmp.path);
    tmp.fd.Close();
    if (::rename(tmp.path.c_str(), path.c_str()) != 0) Throw(errno, "rename " + tmp.path + " to " + path);
  } catch (...) {
    ::unlink(tmp.path.c_str());
    throw;
  }
  // Stands outside the try because the temporary's name is gone after the rename. An exception
  // from here comes when the new content is already in place.
  SafeFile::SyncDirectory(SafeFile::FolderOf(path));
}

}  // namespace

void SafeFile::ReplaceAtomically(const std::string& path, const std::function<void(int fd)>& write) {
  RequireReplaceable(path);
  ReplaceName(path, write);
}

void SafeFile::ReplaceAtomically(const std::string& path, std::string_view bytes) {
  ReplaceAtomically(path, [&](int fd) { WriteAll(fd, bytes, path); });
}

std::optional<std::string> SafeFile::Read(const std::string& path, std::size_t maxBytes, std::string* error) {
  if (error) error->clear();
  try {
    return ReadAll(path, maxBytes, false);
  } catch (const std::system_error& e) {
    if (e.code().value() != ENOENT && error) *error = e.what();
    return std::nullopt;
  }
}

bool SafeFile::Replace(const std::string& path, std::string_view text, std::string* error) {
  try {
    // Without RequireReplaceable a link at the path is no obstacle, because rename acts on the
    // name itself; a folder there makes the rename fail.
    ReplaceName(path, [&](int fd) { WriteAll(fd, text, path); });
    return true;
  } catch (const std::system_error& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::string SafeFile::CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                                std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return std::string();
  };
  // The folder itself, refusing a link in its last step; every name below is taken relative to it.
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid()) return fail(folder + ": " + std::strerror(errno));
  // The bytes go to an exclusively created, flushed temporary first, so the file appears whole.
  std::string temporary;
  for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
    const std::string name = ".wobu-" + RandomSuffix() + ".part";
    FileDescriptor fd(::openat(dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return fail(folder + "/" + name + ": " + std::strerror(errno));
    }
    try {
      WriteAll(fd.get(), bytes, name);
      Sync(fd.get(), name);
      fd.Close();
    } catch (const std::system_error& e) {
      ::unlinkat(dir.get(), name.c_str(), 0);
      return fail(e.what());
    }
    // Set only once the bytes are written, flushed and closed, so a name here stands for a
    // complete file and ends the loop.
    temporary = name;
  }
  if (temporary.empty()) return fail("no free temporary name in " + folder);
  std::string made, problem;
  for (int n = 1; n < 1000; ++n) {
    // With the stem "shot" and the extension ".png" the names tried are "shot.png", "shot (2).png"
    // and so on up to "shot (999).png".
    const std::string name = stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
    // A hard link never replaces what is there; a taken name is passed over.
    if (::linkat(dir.get(), temporary.c_str(), dir.get(), name.c_str(), 0) == 0) {
      // Both names now lead to the same file, so the unlink after the loop takes away just the
      // temporary one. After the rename below, that unlink finds nothing.
      made = folder + "/" + name;
      break;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: a rename that refuses to replace.
    if (::renameat2(dir.get(), temporary.c_str(), dir.get(), name.c_str(), RENAME_NOREPLACE) == 0) {
      made = folder + "/" + name;
      break;
    }
    if (errno == EEXIST) continue;
    problem = folder + "/" + name + ": " + std::strerror(errno);
    break;
  }
  ::unlinkat(dir.get(), temporary.c_str(), 0);
  // No problem recorded means the loop ran out with every attempt ending in EEXIST.
  if (made.empty()) return fail(problem.empty() ? "every name is taken in " + folder : problem);
  ::fsync(dir.get());
  return made;
}

}  // namespace wobu
