#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collection/looks/ArtPalette.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wobu {

class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
class VectorImage;

// One recoloured art file, ready to draw: the parsed image, its frame and its final text.
struct ArtImage {
  std::shared_ptr<VectorImage> image;
  Rect viewBox;  // SVG pixels, y down
  std::string text;
};

// The art under assets/Art: SVG files painted with palette tokens. Each file is read once,
// recoloured per look by text substitution and parsed; the parsed image is cached by its final
// text, so every look that comes out the same shares one image (and one raster per size).
class ArtLibrary {
 public:
  static ArtLibrary& Shared();

  // The file's text ("Art/Girl/Head.svg"); nothing (logged once) when it is missing.
  const std::string* Source(const std::string& path);
  bool Exists(const std::string& path);
  // The file recoloured with `palette`, with `print` placed at its print marker.
  std::shared_ptr<const ArtImage> Image(const std::string& path, const ArtPalette& palette, std::string_view print = {});
  // Any SVG text (compositions, generated pieces), cached by its text.
  std::shared_ptr<const ArtImage> FromText(std::string text, const std::string& name);

  // A sprite of the image whose pivot lies at `joint` (SVG pixels of the image's frame).
  static std::shared_ptr<Sprite> SpriteAt(const ArtImage& image, Vector2 joint);
  // A sprite pivoted at the image's centre.
  static std::shared_ptr<Sprite> Centered(const ArtImage& image);

  // A child object drawing `sprite` at `order` (in the parent's sorting group).
  static SpriteRenderer* AddSprite(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                                   int order, Vector3 localPosition = {});
  // An art file as a child object whose origin sits at `joint` of the art's frame.
  static SpriteRenderer* AddArt(Transform* parent, const std::string& name, const std::string& path,
                                const ArtPalette& palette, int order, Vector2 joint, std::string_view print = {});
  // A joint of the art frame (SVG pixels, y down) in world units (y up).
  static Vector3 Units(Vector2 svg) { return {svg.x / 100.0f, -svg.y / 100.0f, 0.0f}; }

  size_t cachedImages() const { return images_.size(); }
  void Clear();

 private:
  void CheckRoots();
  std::vector<std::string> roots_;
  std::map<std::string, std::string> sources_;
  std::set<std::string> missing_;
  std::set<std::string> warnedTokens_;
  std::map<std::string, std::shared_ptr<const ArtImage>> images_;  // by final text
};

}  // namespace wobu
