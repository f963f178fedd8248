/*
 * Chooses the assets folder and decides whether it is complete. Locate gathers the inputs, Find
 * picks one folder by precedence, and Checked hands that folder to Check, which reads the manifest
 * through ParseManifest and looks for each listed file. Failures travel as text, where an empty
 * string means success. Nothing is remembered between calls, so a later call sees the disk as it
 * is then.
 */
#include "engine/platform/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

// A manifest lists a few thousand files at most; anything far bigger is not one.
constexpr size_t kMaxManifestBytes = 8u << 20;
// How many missing files the message names before it only counts them.
constexpr size_t kNamedMissing = 3;

// Works on the text of the path alone, so links are not resolved: "/opt/w/bin/../share/" becomes
// "/opt/w/share". A relative folder is taken from the current directory. The trailing slash goes
// because callers append "/" themselves; a lone "/" is kept.
std::string Normalised(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(folder), ec);
  if (ec) p = fs::path(folder);
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Compares whole path parts, so "a..b/c" passes while "art/../x" is refused even though it would
// end up inside. A NUL is refused because system calls would end the path there.
bool StaysInside(const std::string& relative) {
  if (relative.empty() || relative.find('\0') != std::string::npos) return false;
  const fs::path p(relative);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

AssetPaths::Located Checked(AssetPaths::Located found) {
  // An error from Find already explains that no folder was found; checking the folder would
  // replace it with a less useful message.
  if (!found.ok()) return found;
  const std::string why = AssetPaths::Check(found.folder);
  if (!why.empty()) found.error = "The assets folder " + found.folder + " (" + found.origin + ") " + why + ".";
  return found;
}

}  // namespace

std::string AssetPaths::ProgramFolder() {
  char* base = SDL_GetBasePath();
  // SDL returns null when it cannot tell the path; otherwise the caller owns the buffer, so it is
  // copied before being freed.
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::vector<std::string> AssetPaths::Candidates(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  const fs::path program(programFolder);
  // For "/opt/w/bin/" this gives "/opt/w/share/wobu-tower", then "/opt/w/bin/share/wobu-tower".
  return {Normalised((program / "../share/wobu-tower").string()), Normalised((program / "share/wobu-tower").string())};
}

AssetPaths::Located AssetPaths::Find(const std::string& option, const char* environment,
                                     const std::string& programFolder) {
  Located found;
  if (!option.empty()) {
    found.folder = Normalised(option);
    found.origin = "given by --assets";
    return found;
  }
  if (environment && *environment) {
    found.folder = Normalised(environment);
    found.origin = std::string("given by ") + kEnvironmentVariable;
    return found;
  }
  found.origin = "beside the program";
  const std::vector<std::string> candidates = Candidates(programFolder);
  std::error_code ec;
  for (const std::string& candidate : candidates) {
    // A candidate that cannot be examined counts as absent, since the error code is ignored, and
    // the search moves on.
    if (fs::is_directory(candidate, ec)) {
      found.folder = candidate;
      return found;
    }
  }
  std::string looked;
  for (const std::string& candidate : candidates) looked += (looked.empty() ? "" : " and ") + candidate;
  // The first candidate is reported even on failure, so the result still names a folder whenever
  // the program's own is known.
  found.folder = candidates.empty() ? std::string() : candidates.front();
  found.error = programFolder.empty()
                    ? std::string("The game cannot tell which folder it was started from, so it cannot find its assets "
                                  "folder; name it with --assets DIR or ") + kEnvironmentVariable + "."
                    : "No assets folder was found beside the program in " + programFolder + " (looked for " + looked +
                          "); name it with --assets DIR or " + kEnvironmentVariable + ".";
  return found;
}

AssetPaths::Located AssetPaths::Locate(const std::string& option, const char* environment,
                                       const std::string& programFolder) {
  return Checked(Find(option, environment, programFolder));
}

AssetPaths::Located AssetPaths::Locate(const std::string& option) {
  // With an option given, Find returns before it looks at the program folder, so SDL is not asked
  // for it.
  return Locate(option, std::getenv(kEnvironmentVariable), option.empty() ? ProgramFolder() : std::string());
}

std::string AssetPaths::Check(const std::string& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::exists(status)) return "does not exist";
  if (!fs::is_directory(status)) return "is not a folder";
  std::string error;
  const std::optional<std::string> text = SafeFile::Read(folder + "/" + kManifestName, kMaxManifestBytes, &error);
  // An empty error from the read is taken to mean that there is no manifest, and any other text
  // that it could not be read.
  if (!text) {
    if (error.empty()) return std::string("is incomplete: it has no ") + kManifestName;
    return std::string("is incomplete: its ") + kManifestName + " cannot be read (" + error + ")";
  }
  std::vector<std::string> files;
  if (!ParseManifest(*text, files))
    return std::string("is incomplete: its ") + kManifestName + " is not a list of the game's files";
  std::vector<std::string> missing;
  for (const std::string& file : files)
    if (!fs::is_regular_file(folder + "/" + file, ec)) missing.push_back(file);
  if (missing.empty()) return {};
  std::string named;
  // With five files missing, three are named and ", ..." follows, while the count below still says
  // five.
  for (size_t i = 0; i < missing.size() && i < kNamedMissing; ++i) named += (i ? ", " : "") + missing[i];
  if (missing.size() > kNamedMissing) named += ", ...";
  return "is incomplete: " + std::to_string(missing.size()) + " of its " + std::to_string(files.size()) +
         " files are missing (" + named + ")";
}

bool AssetPaths::ParseManifest(const std::string& text, std::vector<std::string>& files) {
  files.clear();
  std::istringstream in(text);
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    // Lets a manifest with CRLF line ends match the header and yield usable file names.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!header) {
      if (line != kManifestHeader) return false;
      header = true;
      continue;
    }
    if (line.empty()) continue;
    // One bad path rejects the whole list, and clearing it keeps the caller from using the part
    // already read.
    if (!StaysInside(line)) {
      files.clear();
      return false;
    }
    files.push_back(line);
  }
  // Empty text never reaches the header test and so fails here; a header alone is a valid, empty
  // list.
  return header;
}

}  // namespace wobu
