/*
 * Registers the commands that encipher, decipher and validate table files, and defines the
 * whole-file helpers they share with the save commands. The callbacks run during parsing, after
 * AddTableCommands has returned, and touch status only to set it to 1, so the caller must start it
 * at its success value. Encipher and decipher turn exceptions into a message on stderr; validate
 * prints its findings to stdout.
 */
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "DataCommands.h"
#include "data/KemriStorageManager.h"
#include "data/TableValidator.h"
#include "engine/crypto/StringCipher.h"
#include "engine/files/SafeFile.h"

namespace wobu::tools {

std::string ReadFile(const std::string& path) {
  try {
    // Without blocking on a FIFO, and only a regular file of a size the game would read.
    return SafeFile::ReadAll(path, KemriStorageManager::MaxFileSize);
  } catch (const std::system_error& e) {
    throw std::runtime_error(e.what());
  }
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::filesystem::path target(path);
  std::error_code ec;
  // A bare file name has no parent to create. The error code is not looked at, since a folder that
  // could not be made shows up as a failure of the write below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  try {
    SafeFile::ReplaceAtomically(path, text);
  } catch (const std::system_error& e) {
    throw std::runtime_error(path + ": cannot be written: " + e.what());
  }
}

// The Base64 text without the line breaks and spaces an editor or a mail adds (a trailing newline,
// lines wrapped at 76), which are no part of it.
std::string WithoutWhitespace(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Dropped anywhere in the text, not just at its ends, so lines wrapped at 76 join up again.
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

void AddTableCommands(CLI::App& app, int& status) {
  auto* encipher = app.add_subcommand("encipher", "Encipher a plain table (or any text) as the game ships it");
  // Static because the options and the callback use these strings after this function has
  // returned; the lambda therefore needs to capture only status.
  static std::string source, target;
  encipher->add_option("SRC", source, "Plain file")->required();
  encipher->add_option("DST", target, "Enciphered file to write")->required();
  encipher->callback([&status] {
    try {
      // The source is read and enciphered in full before the target is opened, so a failed read
      // leaves an existing target as it was.
      WriteFileAtomically(target, StringCipher::Encrypt(ReadFile(source)));
    } catch (const std::exception& e) {
      std::cerr << "wobu-data encipher: " << e.what() << "\n";
      status = 1;
    }
  });

  auto* decipher = app.add_subcommand("decipher", "Print the plain text of an enciphered table or record");
  static std::string file;
  decipher->add_option("FILE", file, "Enciphered file")->required();
  decipher->callback([&status] {
    try {
      const std::optional<std::string> plain = StringCipher::Decrypt(WithoutWhitespace(ReadFile(file)));
      if (!plain) throw std::runtime_error(file + ": does not decipher (damaged, or enciphered with another key)");
      // No newline is added, so redirected output holds exactly the deciphered text.
      std::cout << *plain;
    } catch (const std::exception& e) {
      std::cerr << "wobu-data decipher: " << e.what() << "\n";
      status = 1;
    }
  });

  auto* validate = app.add_subcommand("validate", "Check the plain tables (DIR/<table>.json) as the game uses them");
  static std::string dir;
  validate->add_option("DIR", dir, "Folder of the plain tables (assets/DecryptData)")->required();
  validate->callback([&status] {
    const ValidationReport report = TableValidator::ValidateDirectory(dir);
    for (const auto& w : report.warnings) std::cout << "warning: " << w << "\n";
    for (const auto& e : report.errors) std::cout << "error: " << e << "\n";
    std::cout << dir << ": " << report.errors.size() << " error(s), " << report.warnings.size() << " warning(s)\n";
    // Warnings are printed and counted, but the exit status depends on the report's ok() alone.
    if (!report.ok()) status = 1;
  });
}

}  // namespace wobu::tools
