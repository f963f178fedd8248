#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace wobu {
namespace {

// Renames inside one folder, never over a name that is taken.
int RenameNoReplace(int dir, const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
  // The browser's C library has no renameat2, and no other process shares its file system: a
  // name that is free now is still free at the rename.
  struct stat st {};
  if (::fstatat(dir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::renameat(dir, from, dir, to);
#else
  return ::renameat2(dir, from, dir, to, RENAME_NOREPLACE);
#endif
}

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

bool FailErrno(std::string* error, const std::string& what) { return Fail(error, what + ": " + std::strerror(errno)); }

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}


// A new, exclusively created and flushed temporary file in the folder `dir`; its name, or empty.
std::string WriteTemporaryIn(int dir, std::string_view bytes, std::string* error) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name = ".wobu-" + std::to_string(random()) + std::to_string(random()) + ".part";
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      FailErrno(error, name);
      return {};
    }
    bool ok = WriteAll(fd, std::string(bytes));
    if (ok) {
      int rc;
      while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
      }
      ok = rc == 0;
    }
    const int writeErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
      ::unlinkat(dir, name.c_str(), 0);
      errno = writeErrno;
      FailErrno(error, name);
      return {};
    }
    return name;
  }
  Fail(error, "no free temporary name");
  return {};
}

}  // namespace

std::optional<std::string> SafeFile::Read(const std::string& path, size_t maxBytes, std::string* error) {
  if (error) error->clear();
  // O_NOFOLLOW refuses a link; O_NONBLOCK keeps a FIFO from stalling the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) FailErrno(error, path);
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FailErrno(error, path), std::nullopt;
  if (!S_ISREG(st.st_mode)) return Fail(error, path + " is not a regular file"), std::nullopt;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return Fail(error, path + " is larger than " + std::to_string(maxBytes) + " bytes"), std::nullopt;
  std::string out;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FailErrno(error, path), std::nullopt;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
    if (out.size() > maxBytes) return Fail(error, path + " grew past its limit"), std::nullopt;
  }
  return out;
}

bool SafeFile::Replace(const std::string& path, const std::string& text, std::string* error) {
  std::random_device random;
  const std::string temporary = path + ".tmp-" + std::to_string(random()) + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return FailErrno(error, temporary);
  bool ok = WriteAll(fd, text);
  if (ok) {
    int rc;
    while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    ok = rc == 0;
  }
  const int writeErrno = errno;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(temporary.c_str());
    errno = writeErrno;
    return FailErrno(error, temporary);
  }
  // rename replaces a link standing at `path` itself; it never writes through it.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return FailErrno(error, path);
  }
  return true;
}

std::string SafeFile::CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                                std::string_view bytes, std::string* error) {
  // The folder itself, refusing a link in its last step; every name below is taken relative to it.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) {
    FailErrno(error, folder);
    return {};
  }
  const std::string temporary = WriteTemporaryIn(dir, bytes, error);
  std::string made;
  for (int n = 1; !temporary.empty() && n < 1000; ++n) {
    const std::string name = stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
    // A hard link never replaces what is there; a taken name is passed over.
    if (::linkat(dir, temporary.c_str(), dir, name.c_str(), 0) == 0) {
      made = (std::filesystem::path(folder) / name).string();
      break;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: a rename that refuses to replace.
    if (RenameNoReplace(dir, temporary.c_str(), name.c_str()) == 0) {
      made = (std::filesystem::path(folder) / name).string();
      break;
    }
    if (errno == EEXIST) continue;
    FailErrno(error, folder + "/" + name);
    break;
  }
  if (!temporary.empty()) ::unlinkat(dir, temporary.c_str(), 0);
  if (!made.empty()) {
    ::fsync(dir);
  } else if (!temporary.empty() && error && error->empty()) {
    *error = "every name is taken in " + folder;
  }
  ::close(dir);
  return made;
}

}  // namespace wobu
