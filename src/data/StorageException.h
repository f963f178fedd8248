#pragma once
#include <string>
#include <system_error>

namespace wobu {

// An error of the file storage. `code()` carries the errno of a failed file operation
// (ENOSPC, EDQUOT for a full disk; EIO, EACCES, ...); `kind()` says what went wrong.
class StorageException : public std::system_error {
 public:
  enum class Kind {
    Io,          // a file could not be read or written
    Format,      // a file or an entry is not the storage JSON
    MissingTag,  // no entry (or backup) under the tag
    WrongType,   // the entry holds another type than the one asked for
  };

  StorageException(Kind kind, std::error_code code, const std::string& what)
      : std::system_error(code, what), kind_(kind), message_(what) {}
  StorageException(Kind kind, const std::string& what)
      : StorageException(kind, std::make_error_code(std::errc::invalid_argument), what) {}

  Kind kind() const { return kind_; }
  // The message alone (std::system_error would append the code's text, which for a format
  // error says nothing; for a file error the message already holds it).
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Kind kind_;
  std::string message_;
};

}  // namespace wobu
