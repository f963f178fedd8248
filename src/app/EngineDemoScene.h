#pragma once

namespace wobu {

class SceneManager;

// "EngineDemo": a small scene that shows what the engine draws (vector sprites, tint, flips,
// sorting layers and groups, shapes, a camera). Start it with `wobu --scene EngineDemo`.
// Each part is built by its own function in EngineDemoScene.cpp; add a part by writing one
// more and calling it from the builder.
inline constexpr const char* kEngineDemoScene = "EngineDemo";

void RegisterEngineDemoScene(SceneManager& scenes);

}  // namespace wobu
