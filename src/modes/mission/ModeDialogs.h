#pragma once
#include <string>

#include "framework/scenes/GameScenes.h"

namespace wobu {

// The dialog life cycle the mode dialogs share: load the dialog's scene on top through the
// scene switcher (or the scene manager alone in a bare engine), and unload it.
struct ModeDialogs {
  static void Load(GameScenes scene, const std::string& sceneName);
  static void Unload(GameScenes scene, const std::string& sceneName);
};

}  // namespace wobu
