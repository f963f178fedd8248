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

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

bool FailErrno(std::string* error, const std::string& what) { return Fail(error, what + ": " + std::strerror(errno)); }

bool WriteAll(int fd, std::string_view text) {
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


std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The folder opened as a folder, refusing a link in its last step.
int OpenFolder(const std::string& folder, std::string& error) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) error = Errno(("cannot open the folder " + folder).c_str());
  return fd;
}

// A new, exclusively created and flushed temporary file in the folder; its name, or empty.
std::string WriteTemporary(int dir, std::string_view bytes, std::string& error) {
  std::random_device rd;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name = ".wobu-" + std::to_string(rd()) + std::to_string(rd()) + ".part";
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = Errno("cannot create a file");
      return {};
    }
    const bool wrote = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!wrote || !closed) {
      if (!wrote) errno = writeErrno;
      error = Errno("cannot write the file");
      ::unlinkat(dir, name.c_str(), 0);
      return {};
    }
    return name;
  }
  error = "cannot find a free temporary name";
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

bool SafeFile::Replace(const std::string& path, std::string_view bytes, std::string& error) {
  const std::filesystem::path p(path);
  const int dir = OpenFolder(p.parent_path().string(), error);
  if (dir < 0) return false;
  const std::string temp = WriteTemporary(dir, bytes, error);
  bool ok = !temp.empty();
  // A rename replaces a link at the target itself, never what it points to.
  if (ok && ::renameat(dir, temp.c_str(), dir, p.filename().c_str()) != 0) {
    error = Errno(("cannot move the file to " + path).c_str());
    ::unlinkat(dir, temp.c_str(), 0);
    ok = false;
  }
  if (ok) ::fsync(dir);
  ::close(dir);
  return ok;
}

std::string SafeFile::CreateNew(const std::string& folder, const std::string& stem, const std::string& extension,
                                std::string_view bytes, std::string& error) {
  const int dir = OpenFolder(folder, error);
  if (dir < 0) return {};
  const std::string temp = WriteTemporary(dir, bytes, error);
  std::string made;
  for (int n = 1; !temp.empty() && n < 1000; ++n) {
    const std::string name = stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
    // A hard link never replaces what is there; a taken name is simply passed over.
    if (::linkat(dir, temp.c_str(), dir, name.c_str(), 0) == 0) {
      made = (std::filesystem::path(folder) / name).string();
      break;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: a rename that refuses to replace.
    if (::renameat2(dir, temp.c_str(), dir, name.c_str(), RENAME_NOREPLACE) == 0) {
      made = (std::filesystem::path(folder) / name).string();
      break;
    }
    if (errno == EEXIST) continue;
    error = Errno(("cannot name the file in " + folder).c_str());
    break;
  }
  if (!temp.empty()) ::unlinkat(dir, temp.c_str(), 0);
  if (!made.empty()) ::fsync(dir);
  else if (error.empty()) error = "every name is taken in " + folder;
  ::close(dir);
  return made;
}

bool SafeFile::ReadRegular(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
  std::string why;
  std::optional<std::string> text = Read(path, maxBytes, &why);
  if (!text) {
    error = why.empty() ? "cannot open " + path + ": " + std::strerror(ENOENT) : why;
    return false;
  }
  bytes = std::move(*text);
  return true;
}

}  // namespace wobu
