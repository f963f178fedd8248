#pragma once

namespace wobu {

class SceneManager;
class TemplateRegistry;

// The collection's scenes (the grant and offer dialogs, the gacha, the collection browser) and
// its part in the run: the run's offers open the offer dialogs, the main screen runs the
// acquisition check, and egg changes refresh the main screen's egg button.
void RegisterCollectionScenes(SceneManager& scenes, TemplateRegistry& templates);
// The run's hooks only (tests that build the run without the whole registry).
void InstallCollectionHooks();

}  // namespace wobu
