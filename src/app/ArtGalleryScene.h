#pragma once

namespace wobu {

class SceneManager;

// The art preview: "ArtGallery" (an overview) and its pages "ArtGallery1" ... (every avatar,
// stage and pet), started with `wobu --scene ArtGallery`.
void RegisterArtGalleryScenes(SceneManager& scenes);

}  // namespace wobu
