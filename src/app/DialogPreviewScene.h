#pragma once

namespace wobu {

class SceneManager;

// Previews of the framework's dialogs and the outside services' screens over a stage, for
// screenshots: "DialogPreview" (a stage with the scene switcher; `--press-back-at FRAME` then
// opens the exit confirmation as the back key does), "VideoAdPreview", "InterstitialPreview",
// "NativeAdPreview", "PopViewPreview", "SaveFailedDialogPreview", "ReviewViewPreview", "LeaderboardPreview" (each
// opens its piece about half a second in).
void RegisterDialogPreviewScenes(SceneManager& scenes);

}  // namespace wobu
