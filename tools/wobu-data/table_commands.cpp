#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "DataCommands.h"
#include "data/TableValidator.h"
#include "engine/crypto/StringCipher.h"

namespace wobu::tools {

std::string ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw std::runtime_error(path + ": no such file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error(path + ": cannot be read");
  return text.str();
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::filesystem::remove(temp, ec);
      throw std::runtime_error(path + ": cannot be written");
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw std::runtime_error(path + ": cannot be replaced: " + ec.message());
  }
}

void AddTableCommands(CLI::App& app, int& status) {
  auto* encipher = app.add_subcommand("encipher", "Encipher a plain table (or any text) as the game ships it");
  static std::string source, target;
  encipher->add_option("SRC", source, "Plain file")->required();
  encipher->add_option("DST", target, "Enciphered file to write")->required();
  encipher->callback([&status] {
    try {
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
      const std::optional<std::string> plain = StringCipher::Decrypt(ReadFile(file));
      if (!plain) throw std::runtime_error(file + ": does not decipher (damaged, or enciphered with another key)");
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
    if (!report.ok()) status = 1;
  });
}

}  // namespace wobu::tools
