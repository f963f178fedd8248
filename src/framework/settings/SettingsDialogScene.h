#pragma once

namespace wobu {

class Scene;

// The scene "SettingsDialog": its two pages on the dialog kit, wired to SettingsDialogManager.
void BuildSettingsDialog(Scene& scene);

}  // namespace wobu
