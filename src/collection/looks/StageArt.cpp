#include "collection/looks/StageArt.h"

#include <map>
#include <tuple>

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/WobuArt.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace wobu {
namespace {

constexpr float kTileW = 7.5f;
constexpr float kSeamOverlap = 0.02f;
constexpr float kFarBase = -5.2f, kNearBase = -5.6f;
constexpr Vector3 kCelestialAt{-2.5f, 3.25f, 0};
constexpr float kCelestialScale = 0.78f;

SpriteRenderer* Layered(SpriteRenderer* r, int order) {
  if (r) {
    r->SetSortingLayerName(StageArt::kSortingLayer);
    r->SetSortingOrder(order);
  }
  return r;
}

// Tiles of one art file side by side, their bottom edge on `base`.
void Tiles(Transform* layer, const std::string& path, const ArtPalette& p, int order, float base, int columns,
           int rows = 1, float rowHeight = 0) {
  auto image = ArtLibrary::Shared().Image(path, p);
  if (!image) return;
  const Rect& v = image->viewBox;
  auto sprite = ArtLibrary::SpriteAt(*image, {v.x, v.y + v.height});  // bottom left corner
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      // Each tile reaches a hair over its neighbour: two edges that only meet are each drawn
      // half covered, and the half-and-half pixel shows as a light seam wherever it falls on
      // screen (a letterbox edge, the end-of-run zoom-out). Moved, not stretched, so each tile
      // is still drawn at its own size.
      const float x = (col - columns / 2.0f) * (kTileW - kSeamOverlap);
      const std::string name = rows > 1 ? "Tile_" + std::to_string(col) + "_" + std::to_string(row)
                                        : "Tile_" + std::to_string(col);
      Layered(ArtLibrary::AddSprite(layer, name, sprite, order, {x, base + row * rowHeight, 0}), order);
    }
  }
}

std::string Kind(const std::string& folder, const std::string& kind, const std::string& fallback,
                 const std::string& stage) {
  const std::string path = "Art/Stages/" + folder + "/" + kind + ".svg";
  if (ArtLibrary::Shared().Exists(path)) return path;
  Log::Warning("The stage " + stage + " names a " + folder + " kind \"" + kind + "\" that is not drawn; \"" + fallback +
               "\" is drawn.");
  return "Art/Stages/" + folder + "/" + fallback + ".svg";
}

}  // namespace

ArtPalette StageArt::Palette(const StageLook& look) {
  ArtPalette p;
  p.Set("celestial", look.celestial);
  p.Set("clouds", look.clouds);
  const Color far0 = look.farColors.empty() ? look.skyBottom : look.farColors.front();
  const Color far1 = look.farColors.size() > 1 ? look.farColors[1] : ArtPalette::Shadow(far0);
  p.Set("far0", far0);
  p.Set("far1", far1);
  p.Set("ground", ArtPalette::Shadow(far1));
  for (size_t i = 0; i < 3; ++i) {
    const Color c = look.nearColors.empty() ? far1 : look.nearColors[i % look.nearColors.size()];
    p.Set("near" + std::to_string(i), c);
  }
  p.Set("top", look.tableTop);
  p.Set("side", look.tableSide);
  p.Set("legs", look.tableLegs);
  return p;
}

std::shared_ptr<Sprite> StageArt::Gradient(Color bottom, Color top) {
  static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<Sprite>> cache;
  const auto key = std::make_tuple(bottom.r, bottom.g, bottom.b, top.r, top.g, top.b);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  constexpr int kHeight = 256;
  auto texture = Texture::Create(4, kHeight);
  if (!texture) return nullptr;
  for (int y = 0; y < kHeight; ++y) {
    // Eased so the colour changes most in the lower part of the view.
    const float t = static_cast<float>(y) / (kHeight - 1);
    const Color c = Color::Lerp(bottom, top, t * (2.0f - t));
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c);
  }
  texture->Apply();
  texture->SetName("Sky gradient");
  auto sprite = Sprite::Create(texture, {}, {0.5f, 0.0f}, 4.0f);
  cache.emplace(key, sprite);
  return sprite;
}

void StageArt::BuildBackdrop(GameObject& root, const StageLook& look) {
  const ArtPalette p = Palette(look);
  Transform* r = root.transform();

  // Sky: from below the ground to far above the view; the camera's clear colour goes on.
  constexpr float kSkyBottom = -16.0f, kSkyTop = 39.0f;
  SpriteRenderer* sky = Layered(ArtLibrary::AddSprite(r, "Sky", Gradient(look.skyBottom, look.skyTop), 0,
                                                      {0, kSkyBottom, 0}), 0);
  sky->transform()->SetLocalScale({36.0f, (kSkyTop - kSkyBottom) / 64.0f, 1});

  if (look.celestialKind != "none") {
    const std::string path = Kind("Celestial", look.celestialKind, "sun", look.assetName);
    auto image = ArtLibrary::Shared().Image(path, p);
    if (image) {
      const bool rays = look.celestialKind == "lightRays";
      // A sun, moon or planet hangs on the left, under the top bar: the score and the coins
      // have the top, and the score lines' flags come down on the right.
      SpriteRenderer* body = Layered(ArtLibrary::AddSprite(r, "Celestial", ArtLibrary::SpriteAt(*image, {0, 0}), 1,
                                                           rays ? Vector3{0, 6.67f, 0} : kCelestialAt),
                                     1);
      if (!rays) body->transform()->SetLocalScale({kCelestialScale, kCelestialScale, 1});
    }
  } else {
    GameObject::Create("Celestial", r);
  }

  GameObject* clouds = GameObject::Create("Clouds", r);
  if (look.cloudsKind != "none")
    Tiles(clouds->transform(), Kind("Clouds", look.cloudsKind, "puffy", look.assetName), p, 2, -1.5f, 5, 3, 13.34f);
  GameObject* far = GameObject::Create("Far", r);
  Tiles(far->transform(), Kind("Far", look.farKind, "hills", look.assetName), p, 3, kFarBase, 5);
  GameObject* near = GameObject::Create("Near", r);
  Tiles(near->transform(), Kind("Near", look.nearKind, "flowers", look.assetName), p, 5, kNearBase, 5);

  // Ground below the near layer down to the sky's bottom edge.
  const Color ground = p.Resolve("ground").value_or(Color::white());
  SpriteRenderer* g =
      Layered(ArtLibrary::AddSprite(r, "Ground", Gradient(ground, ground), 4, {0, kSkyBottom, 0}), 4);
  g->transform()->SetLocalScale({36.0f, (kNearBase + 0.2f - kSkyBottom) / 64.0f, 1});
}

void StageArt::BuildTable(GameObject& root, const StageLook& look) {
  const ArtPalette p = Palette(look);
  const std::string path = Kind("Tables", look.tableStyle, "wood", look.assetName);
  ArtLibrary::AddArt(root.transform(), "TableArt", path, p, -2, {0, 0});
  GameObject* pivot = GameObject::Create("DefaultWobuPivot", root.transform());
  GameObject* block = GameObject::Create("Wobu", pivot->transform());
  WobuArt::BuildStageBlock(*block, look, 0, false);
  if (auto* group = block->GetComponent<SortingGroup>()) group->SetSortingOrder(-1);
  if (Transform* c = block->transform()->Find("Collider")) c->gameObject()->SetName("GroundCollider");
}

}  // namespace wobu
