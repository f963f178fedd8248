// wobu-art: writes the game's generated art (SVG parts with palette tokens) and animation
// controllers into an assets folder. Run it after changing a drawing, then commit the files:
//   build/wobu-art assets
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Art.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::printf("usage: wobu-art ASSETS_DIR\nWrites the generated art and animations under ASSETS_DIR.\n");
    return argc == 2 ? 0 : 2;
  }
  const std::string root = argv[1];
  if (!std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "wobu-art: %s is not a folder\n", root.c_str());
    return 2;
  }
  try {
    using namespace wobu::art;
    WriteGirlBase(root);
    WriteHair(root);
    WriteOutfits(root);
    WriteAccessories(root);
    WriteBlocks(root);
    WriteStages(root);
    WritePets(root);
    WriteEffects(root);
    WriteDisplays(root);
    WriteAnimations(root);
    std::printf("wobu-art: %d files, %d changed\n", writtenFiles(), changedFiles());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wobu-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
