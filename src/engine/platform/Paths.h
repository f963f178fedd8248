#pragma once
#include <string>
#include <vector>

namespace wobu {

// Where the game keeps its progress and settings, and where it finds its assets.
class Paths {
 public:
  // --data-dir, else $XDG_DATA_HOME/wobu-tower, else ~/.local/share/wobu-tower.
  static const std::string& DataDir();
  static void SetDataDir(const std::string& dir);
  static std::string DefaultDataDir();
  // Makes the data folder (and its parents) if missing; false when it cannot (logged once per
  // folder, however often it is asked).
  static bool EnsureDataDir();

  // The player's pictures folder (what `xdg-user-dir PICTURES` names), or empty when there is
  // none set up (xdg-user-dir missing, or naming the home folder itself).
  static std::string PicturesDir();
  // Tests point it elsewhere; empty asks xdg-user-dir again.
  static void SetPicturesDir(const std::string& dir);

  // Asset roots in the order they are searched: the assets folder (AssetPaths) unless set.
  static const std::vector<std::string>& AssetRoots();
  static void SetAssetRoots(std::vector<std::string> roots);
  // The first existing file for an asset path ("Sprites/Girl.svg"), or empty.
  static std::string FindAsset(const std::string& relative);
};

}  // namespace wobu
