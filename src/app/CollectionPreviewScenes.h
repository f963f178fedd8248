#pragma once

namespace wobu {

class SceneManager;

// Previews of the collection's dialogs over the title screen, for screenshots; each opens its
// dialog about half a second in: "GetAvatarDialogPreview", "GetBackgroundDialogPreview",
// "GetPetDialogPreview", "AdRewardAvatarDialogPreview", "AdRewardPetDialogPreview".
void RegisterCollectionPreviewScenes(SceneManager& scenes);

}  // namespace wobu
