/*
 * Leads a drawing from its path to something on the screen: the file's text is read, recoloured,
 * given its print, parsed, and wrapped in a sprite with a chosen pivot. Texts, failed paths,
 * logged tokens and parsed images are remembered in one shared object. They all belong to the
 * current asset roots and are dropped together when those change.
 */
#include "collection/looks/ArtLibrary.h"

#include "collection/looks/SvgText.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorImage.h"
#include "engine/resources/Resources.h"

namespace wobu {

ArtLibrary& ArtLibrary::Shared() {
  static ArtLibrary library;
  return library;
}

void ArtLibrary::CheckRoots() {
  // Tests point the asset roots elsewhere; what was read under other roots is stale then.
  if (roots_ != Paths::AssetRoots()) {
    Clear();
    roots_ = Paths::AssetRoots();
  }
}

void ArtLibrary::Clear() {
  sources_.clear();
  missing_.clear();
  warnedTokens_.clear();
  images_.clear();
}

// The pointer leads into sources_. Later insertions leave it valid, but Clear, which also runs
// when the roots change, does not.
const std::string* ArtLibrary::Source(const std::string& path) {
  CheckRoots();
  if (auto it = sources_.find(path); it != sources_.end()) return &it->second;
  if (missing_.count(path)) return nullptr;
  auto text = Resources::LoadText(path);
  if (!text) {
    missing_.insert(path);
    return nullptr;
  }
  return &sources_.emplace(path, std::move(*text)).first->second;
}

// Looks for the file without reading it, so asking does not mark a path as missing.
bool ArtLibrary::Exists(const std::string& path) {
  CheckRoots();
  if (sources_.count(path)) return true;
  return !Paths::FindAsset(path).empty();
}

std::shared_ptr<const ArtImage> ArtLibrary::Image(const std::string& path, const ArtPalette& palette,
                                                  std::string_view print) {
  const std::string* source = Source(path);
  if (!source) return nullptr;
  std::vector<std::string> unknown;
  std::string text = palette.Apply(*source, &unknown);
  for (const auto& token : unknown) {
    // The insertion succeeds once for each pair of path and token, which keeps repeated builds
    // from logging it again.
    if (warnedTokens_.insert(path + "#" + token).second)
      Log::Error("The art " + path + " paints with {" + token + "}, which its look does not give.");
  }
  if (!print.empty()) text = SvgText::InsertPrint(text, print);
  return FromText(std::move(text), path);
}

std::shared_ptr<const ArtImage> ArtLibrary::FromText(std::string text, const std::string& name) {
  CheckRoots();
  if (auto it = images_.find(text); it != images_.end()) return it->second;
  auto art = std::make_shared<ArtImage>();
  const auto box = SvgText::ViewBox(text);
  // Without a viewBox the frame is 1 by 1, so SpriteAt still has a size to divide by.
  art->viewBox = box.value_or(Rect{0, 0, 1, 1});
  art->image = VectorImage::Parse(text, name);
  if (!art->image) return nullptr;
  // The text is copied here because the next line moves it into the map as the key.
  art->text = text;
  images_.emplace(std::move(text), art);
  return art;
}

// SVG counts y downwards and the pivot upwards. In a frame 0 0 200 300 the joint (100, 225) gives
// (0.5, 0.25). The 100 pixels per unit must match Units().
std::shared_ptr<Sprite> ArtLibrary::SpriteAt(const ArtImage& image, Vector2 joint) {
  const Rect& v = image.viewBox;
  const Vector2 pivot{(joint.x - v.x) / v.width, (v.y + v.height - joint.y) / v.height};
  return Sprite::Create(image.image, pivot, 100.0f);
}

std::shared_ptr<Sprite> ArtLibrary::Centered(const ArtImage& image) { return Sprite::Create(image.image, {0.5f, 0.5f}); }

SpriteRenderer* ArtLibrary::AddSprite(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                                      int order, Vector3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

SpriteRenderer* ArtLibrary::AddArt(Transform* parent, const std::string& name, const std::string& path,
                                   const ArtPalette& palette, int order, Vector2 joint, std::string_view print) {
  // A drawing that cannot be loaded still yields a child with an empty renderer, so callers need
  // no null test.
  auto image = Shared().Image(path, palette, print);
  return AddSprite(parent, name, image ? SpriteAt(*image, joint) : nullptr, order);
}

}  // namespace wobu
