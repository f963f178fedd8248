#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace wobu {
namespace {

std::string& DataDirStorage() {
  static std::string dir;
  return dir;
}

std::vector<std::string>& Roots() {
  static std::vector<std::string> roots = {WOBU_BUILD_ASSETS, WOBU_SOURCE_ASSETS};
  return roots;
}

}  // namespace

std::string Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wobu-tower";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wobu-tower";
  return "wobu-tower-data";
}

const std::string& Paths::DataDir() {
  std::string& dir = DataDirStorage();
  if (dir.empty()) dir = DefaultDataDir();
  return dir;
}

void Paths::SetDataDir(const std::string& dir) { DataDirStorage() = dir; }

bool Paths::EnsureDataDir() {
  std::error_code ec;
  std::filesystem::create_directories(DataDir(), ec);
  if (ec) {
    // Every writer asks; the player needs to hear it once per folder.
    static std::string reported;
    if (reported != DataDir()) {
      reported = DataDir();
      Log::Error("Cannot create the data folder " + DataDir() + ": " + ec.message());
    }
    return false;
  }
  return true;
}

const std::vector<std::string>& Paths::AssetRoots() { return Roots(); }

void Paths::SetAssetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }

std::string Paths::FindAsset(const std::string& relative) {
  std::error_code ec;
  for (const auto& root : Roots()) {
    std::string candidate = root + "/" + relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace wobu
