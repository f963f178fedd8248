#include "app/ArtGalleryScene.h"

#include <string>
#include <vector>

#include "collection/looks/LookBuilders.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/WobuArt.h"
#include "engine/render/SortingGroup.h"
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

GameObject* Place(const std::string& name, Vector3 at, float scale = 1.0f) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale({scale, scale, 1});
  return go;
}

void SetOrder(GameObject* go, int order) {
  if (auto* g = go->GetComponent<SortingGroup>()) g->SetSortingOrder(order);
}

// A stage as a run shows it: backdrop, table, a short tower of its blocks, the girl on top and a
// block sliding in with its board.
void StagePage(size_t index, float zoom) {
  const auto names = LookLibrary::CatalogueNames(2);
  if (index >= names.size()) return;
  const StageLook* look = LookLibrary::Shared().Stage(names[index]);
  if (!look) return;
  const Vector3 camera{0, 4.6f + (zoom - 1) * 4, 0};
  GameObject* cam = MakeCamera(camera, 6.67f * zoom, look->skyTop);
  GameObject* backdrop = GameObject::Create("Backdrop", cam->transform());
  backdrop->transform()->SetLocalPosition({0, 0, 10});
  backdrop->transform()->SetLocalScale({zoom, zoom, 1});
  StageArt::BuildBackdrop(*backdrop, *look);
  GameObject* table = Place("Table", {0, 0, 0});
  StageArt::BuildTable(*table, *look);
  float top = 2;
  for (size_t n = 1; n < look->blocks.size(); ++n) {
    GameObject* b = Place("Wobu_" + std::to_string(n + 1), {0, top, 0});
    WobuArt::BuildStageBlock(*b, *look, n, false);
    SetOrder(b, static_cast<int>(n));
    top += 2;
  }
  GameObject* girl = Place("Girl", {0, top, 0});
  BuildAvatarRig(*girl, "wobu_girl");
  SetOrder(girl, 20);
  GameObject* moving = Place("Moving", {2.9f, top, 0});
  WobuArt::BuildStageBlock(*moving, *look, 0, true);
  SetOrder(moving, 10);
}

}  // namespace

void RegisterArtGalleryScenes(SceneManager& scenes) {
  scenes.Register("ArtGallery", [](Scene&) { AvatarPage(0, 12, 4, 1.6f); });
  for (int stage = 0; stage < 12; ++stage) {
    scenes.Register("ArtGalleryStage" + std::to_string(stage + 1),
                    [stage](Scene&) { StagePage(static_cast<size_t>(stage), 1.0f); });
    scenes.Register("ArtGalleryStageFar" + std::to_string(stage + 1),
                    [stage](Scene&) { StagePage(static_cast<size_t>(stage), 6.0f); });
  }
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
