#pragma once

namespace wobu {

class SceneManager;

// Previews of the collection's dialogs over the title screen, for screenshots; each opens its
// dialog about half a second in: "GetAvatarDialogPreview", "GetBackgroundDialogPreview",
// "GetPetDialogPreview", "AdRewardAvatarDialogPreview", "AdRewardPetDialogPreview"; the
// collection browser with some progress: "AvatarDialogPreview", "StageListPreview",
// "PetListPreview", "AvatarDetailPreview", "StageDetailPreview", "PetDetailPreview"; the title with an incubating egg: "EggButtonPreview".
void RegisterCollectionPreviewScenes(SceneManager& scenes);

}  // namespace wobu
