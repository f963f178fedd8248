#pragma once

namespace wobu {

class Engine;

// Every scene and template of the game, registered by name. Called once per engine, from
// start-up and from tests that need the real scenes.
void RegisterGameScenes(Engine& engine);

// The first scene the game loads.
inline constexpr const char* kStartupScene = "TransitionManager";

}  // namespace wobu
