#pragma once
#include <string>
#include <vector>

namespace wobu {

// Where the game's assets folder is. It is one folder with everything the build makes and lays
// out (tables, sounds, art, looks, animations) and the list of its files (Manifest.txt), found
// relative to the running program, so a copied or installed game finds its own files:
//   <prefix>/bin/wobu  ->  <prefix>/share/wobu-tower/
//   build/wobu         ->  build/share/wobu-tower/    (the build tree lays it out there)
// --assets DIR and the environment variable WOBU_ASSETS point elsewhere. Every build of the game
// (desktop, browser) finds its assets here and only here.
class AssetPaths {
 public:
  static constexpr const char* kManifestName = "Manifest.txt";
  // The manifest's first line; every further line is one file, relative to the folder.
  static constexpr const char* kManifestHeader = "# wobu-tower assets";
  static constexpr const char* kEnvironmentVariable = "WOBU_ASSETS";

  struct Located {
    std::string folder;  // absolute, normalised; set also when the folder failed its check
    std::string origin;  // "given by --assets", "given by WOBU_ASSETS" or "beside the program"
    std::string error;   // empty when the folder is complete; else a sentence naming the folder
    bool ok() const { return error.empty(); }
  };

  // The assets folder: `option` (--assets) when not empty, else $WOBU_ASSETS when set and not
  // empty, else the first of Candidates(ProgramFolder()) that exists; then checked (Check). A
  // folder named by the option or the variable is never replaced by another.
  static Located Locate(const std::string& option);
  // Locate(option) with `environment` standing for $WOBU_ASSETS and `programFolder` for the
  // program's own folder (tests give both).
  static Located Locate(const std::string& option, const char* environment, const std::string& programFolder);
  // The same choice without the check of the folder's files (error only when there is none).
  static Located Find(const std::string& option, const char* environment, const std::string& programFolder);

  // Why `folder` cannot serve as the assets folder, in words that follow its name ("does not
  // exist", "is not a folder", "is incomplete: ..."), or empty when it holds every file its
  // manifest lists.
  static std::string Check(const std::string& folder);
  // The relative paths the manifest text lists; false when it is not a manifest or lists a path
  // that leaves the folder.
  static bool ParseManifest(const std::string& text, std::vector<std::string>& files);

  // The folder of the running program, ending in '/' (empty when the platform cannot say).
  static std::string ProgramFolder();
  // Where an assets folder may lie beside a program in `programFolder`, in the order they are
  // tried: the installed layout (<prefix>/bin -> <prefix>/share/wobu-tower) first, then the
  // build tree's (build -> build/share/wobu-tower).
  static std::vector<std::string> Candidates(const std::string& programFolder);
};

}  // namespace wobu
