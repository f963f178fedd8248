#include "app/ArtGalleryScene.h"

#include <string>
#include <vector>

#include "collection/looks/LookBuilders.h"
#include "collection/looks/LookLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace wobu {
namespace {

GameObject* MakeCamera(Vector3 at, float size, Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  go->transform()->SetLocalPosition({at.x, at.y, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographicSize(size);
  cam->SetBackgroundColor(background);
  return go;
}

// A grid of avatars, `columns` wide, starting at `first`.
void AvatarPage(size_t first, size_t count, int columns, float scale) {
  const auto names = LookLibrary::CatalogueNames(1);
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0xDF, 0xF3, 0xFF));
  const float cellW = 7.5f / columns;
  const float cellH = 2.3f * scale;
  for (size_t i = first; i < names.size() && i < first + count; ++i) {
    const size_t k = i - first;
    const float x = -3.75f + cellW * (0.5f + static_cast<float>(k % columns));
    const float y = 6.67f - cellH * (0.5f + static_cast<float>(k / columns)) - 0.9f * scale;
    GameObject* holder = GameObject::Create(names[i]);
    holder->transform()->SetLocalPosition({x, y, 0});
    holder->transform()->SetLocalScale({scale, scale, 1});
    BuildAvatarRig(*holder, names[i]);
  }
}

}  // namespace

void RegisterArtGalleryScenes(SceneManager& scenes) {
  scenes.Register("ArtGallery", [](Scene&) { AvatarPage(0, 12, 4, 1.6f); });
  // Close-ups, four avatars a page, to check the line work.
  for (int page = 0; page < 14; ++page) {
    scenes.Register("ArtGalleryClose" + std::to_string(page + 1),
                    [page](Scene&) { AvatarPage(static_cast<size_t>(page) * 4, 4, 2, 3.2f); });
  }
  for (int page = 0; page < 5; ++page) {
    scenes.Register("ArtGallery" + std::to_string(page + 1),
                    [page](Scene&) { AvatarPage(static_cast<size_t>(page) * 12, 12, 4, 1.6f); });
  }
}

}  // namespace wobu
