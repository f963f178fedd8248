#pragma once

namespace wobu {

class SceneManager;

// The gravity and mission screens with their dialogs.
void RegisterModeScenes(SceneManager& scenes);

}  // namespace wobu
