#pragma once

namespace wobu {

class SceneManager;

// The main screen's own dialogs over the real main screen, for screenshots on screens of any
// shape (where the top bar may lie outside the reference frame that --tap-at addresses):
// "SettingsDialogPreview" opens the settings dialog as its button does, about half a second in,
// and "SettingsLanguagePreview" then turns to its language page.
void RegisterMainScreenPreviewScenes(SceneManager& scenes);

}  // namespace wobu
