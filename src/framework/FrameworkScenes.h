#pragma once

namespace wobu {

class SceneManager;
class TemplateRegistry;

// The framework's own scenes and templates: the start-up scene with the scene switcher, the
// persistent object made at start-up, and the dialogs the framework shows by itself.
void RegisterFrameworkScenes(SceneManager& scenes, TemplateRegistry& templates);

}  // namespace wobu
