/*
 * Composes square catalogue icons as SVG text from the same art and palettes as the full looks,
 * then turns them into centred sprites. Avatar, background and pet icons are layered back to front
 * as strings and go through Make, which caches by key; the egg icon is a single art file with a
 * print and keeps its own cache. Unknown asset names give a null sprite. Icon chooses by category
 * number, and Build puts the result under a root.
 */
#include "collection/looks/LookIcons.h"

#include <cstdio>
#include <map>

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/AvatarRig.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/PetArt.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/SvgText.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {
namespace {

// %g drops trailing zeros, so 32.0 is written as "32", and keeps six significant digits, which is
// enough for pixel positions.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string Badge(float x, float y, float size, Color fill) {
  const std::string c = ArtPalette::Hex(fill), o = ArtPalette::Hex(ArtPalette::Outline(fill));
  const std::string h = ArtPalette::Hex(ArtPalette::Highlight(fill));
  return "<rect x=\"" + Num(x + 3) + "\" y=\"" + Num(y + 3) + "\" width=\"" + Num(size - 6) + "\" height=\"" +
         Num(size - 6) + "\" rx=\"" + Num(size * 0.2f) + "\" fill=\"" + c + "\"/>\n<circle cx=\"" +
         Num(x + size * 0.5f) + "\" cy=\"" + Num(y + size * 0.45f) + "\" r=\"" + Num(size * 0.36f) + "\" fill=\"" + h +
         "\"/>\n";
}

// The stroke is 6 wide and centred on the rectangle's edge, so the inset of 3 makes its outer side
// land exactly on the icon's border. Callers add the frame last so that it covers art reaching the
// edge.
std::string Frame(float x, float y, float size, Color fill) {
  const std::string o = ArtPalette::Hex(ArtPalette::Outline(fill));
  return "<rect x=\"" + Num(x + 3) + "\" y=\"" + Num(y + 3) + "\" width=\"" + Num(size - 6) + "\" height=\"" +
         Num(size - 6) + "\" rx=\"" + Num(size * 0.2f) + "\" fill=\"none\" stroke=\"" + o + "\" stroke-width=\"6\"/>\n";
}

// A file's body placed with its viewBox's top-left at (x, y), scaled.
std::string Placed(const ArtImage& image, float x, float y, float scale) {
  // SVG applies the rightmost transform first: the viewBox corner moves to the origin, the drawing
  // is scaled there, and then it is moved to (x, y). In another order the offsets would be scaled
  // as well.
  const Rect& v = image.viewBox;
  return "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(scale) + ") translate(" + Num(-v.x) +
         " " + Num(-v.y) + ")\">\n" + SvgText::Body(image.text) + "</g>\n";
}

// The key alone identifies an icon, so on a hit the given svg is ignored; each kind of icon
// therefore needs its own key prefix. A failed result is cached as null too and is not tried
// again.
std::shared_ptr<Sprite> Make(const std::string& key, const std::string& svg) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto image = ArtLibrary::Shared().FromText(svg, key);
  auto sprite = image ? ArtLibrary::Centered(*image) : nullptr;
  cache.emplace(key, sprite);
  return sprite;
}

}  // namespace

std::shared_ptr<Sprite> LookIcons::AvatarIcon(const std::string& assetName) {
  const AvatarLook* look = LookLibrary::Shared().Avatar(assetName);
  if (!look) return nullptr;
  const Color bg = Color::Lerp(look->outfit, Color::white(), 0.55f);
  // Her origin is between her feet and SVG's y grows downwards, so this window from y -204 to -44
  // shows her upper part and crops her feet.
  const Rect box{-80, -204, 160, 160};
  std::string body = Badge(box.x, box.y, box.width, bg);
  body += AvatarRig::StandingSvg(*look);
  body += Frame(box.x, box.y, box.width, bg);
  return Make("AvatarIcons/" + assetName, SvgText::Document(box, body));
}

std::shared_ptr<Sprite> LookIcons::EggIcon(const std::string& assetName) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(assetName); it != cache.end()) return it->second;
  const PetLook* look = assetName.empty() ? nullptr : LookLibrary::Shared().Pet(assetName);
  // An unknown name returns before the cache is written, so it is looked up again on the next
  // call. Only the empty name may go on without a look.
  if (!look && !assetName.empty()) return nullptr;
  ArtLibrary& art = ArtLibrary::Shared();
  // The empty name: a plain cream egg, the run's own.
  ArtPalette palette;
  if (look) {
    palette = PetArt::Palette(*look);
  } else {
    palette.Set("egg", Color::FromHex("#F6E7B4"));
    palette.Set("print", Color::FromHex("#F2C46D"));
  }
  std::string printPath = "Art/Pets/EggPrints/" + (look ? look->eggPattern : std::string("plain")) + ".svg";
  // A pattern without a file of its own falls back to the plain print.
  if (!art.Exists(printPath)) printPath = "Art/Pets/EggPrints/plain.svg";
  std::string print;
  // The print gets its colours here, before its body is handed to the egg image as a ready
  // fragment.
  if (const std::string* src = art.Source(printPath)) print = SvgText::Body(palette.Apply(*src));
  auto image = art.Image("Art/Pets/Egg.svg", palette, print);
  auto sprite = image ? ArtLibrary::Centered(*image) : nullptr;
  cache.emplace(assetName, sprite);
  return sprite;
}

std::shared_ptr<Sprite> LookIcons::BackgroundIcon(const std::string& assetName) {
  const StageLook* look = LookLibrary::Shared().Stage(assetName);
  if (!look) return nullptr;
  const ArtPalette p = StageArt::Palette(*look);
  ArtLibrary& art = ArtLibrary::Shared();
  std::string body = "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                     ArtPalette::Hex(look->skyTop) + "\"/><stop offset=\"1\" stop-color=\"" +
                     ArtPalette::Hex(look->skyBottom) + "\"/></linearGradient></defs>\n";
  body += "<rect x=\"3\" y=\"3\" width=\"154\" height=\"154\" rx=\"32\" fill=\"url(#sky)\"/>\n";
  // Scales art 750 units wide to the card's 154 pixels, a factor of about 0.205.
  const float scale = 154.0f / 750.0f;
  if (look->celestialKind != "none" && look->celestialKind != "lightRays") {
    if (auto c = art.Image("Art/Stages/Celestial/" + look->celestialKind + ".svg", p)) {
      const float s = 0.26f;
      // Cancels the viewBox shift made in Placed, so the drawing's own origin lands at (118, 40)
      // whatever its viewBox. With a viewBox x of -100, x becomes 118 - 26 = 92, and the origin
      // lies 26 further right, at 118.
      body += Placed(*c, 118 - (0 - c->viewBox.x) * s, 40 - (0 - c->viewBox.y) * s, s);
    }
  }
  // Layers are aligned by their bottom edges, the far one at y 132 and the near one at 157, where
  // the card ends. A far layer 300 units high takes up 61.6 pixels and so starts at y 70.4. A
  // layer whose art is not found is left out.
  if (auto far = art.Image("Art/Stages/Far/" + look->farKind + ".svg", p))
    body += Placed(*far, 3, 132 - far->viewBox.height * scale, scale);
  if (auto near = art.Image("Art/Stages/Near/" + look->nearKind + ".svg", p))
    body += Placed(*near, 3, 157 - near->viewBox.height * scale, scale);
  // Only the stage's first block skin appears on the icon, in front of the scenery.
  if (!look->blocks.empty()) {
    const BlockLook& b = look->blocks.front();
    ArtPalette bp;
    bp.Set("face", b.face);
    bp.Set("top", b.top);
    bp.Set("print", b.patternColor);
    std::string print;
    if (const std::string* src = art.Source("Art/Blocks/Prints/" + b.pattern + ".svg")) print = SvgText::Body(bp.Apply(*src));
    if (auto block = art.Image("Art/Blocks/Body.svg", bp, print)) body += Placed(*block, 50, 86, 0.23f);
  }
  const Color frame = Color::Lerp(look->skyTop, Color::black(), 0.1f);
  body += Frame(0, 0, 160, frame);
  return Make("BackgroundIcons/" + assetName, SvgText::Document({0, 0, 160, 160}, body));
}

std::shared_ptr<Sprite> LookIcons::PetIcon(const std::string& assetName) {
  const PetLook* look = LookLibrary::Shared().Pet(assetName);
  if (!look) return nullptr;
  const Color bg = look->species == "none" ? Color::FromBytes(0xF4, 0xF6, 0xFA) : Color::Lerp(look->body, Color::white(), 0.6f);
  // Drawn in a 110 px circle, scaled to the 160 px of every icon.
  const Rect box{-80, -142.5f, 160, 160};
  std::string body = "<g transform=\"scale(1.4545)\">\n<circle cx=\"0\" cy=\"-43\" r=\"52\" fill=\"" + ArtPalette::Hex(bg) + "\" stroke=\"" +
                     ArtPalette::Hex(ArtPalette::Outline(bg)) + "\" stroke-width=\"5\"/>\n";
  body += "<g transform=\"translate(0 -2)\">" + PetArt::StandingSvg(*look) + "</g>\n</g>\n";
  return Make("PetIcons/" + assetName, SvgText::Document(box, body));
}

// Eggs have no category number here, so their icons come only from calling EggIcon directly.
std::shared_ptr<Sprite> LookIcons::Icon(int category, const std::string& assetName) {
  switch (category) {
    case 1: return AvatarIcon(assetName);
    case 2: return BackgroundIcon(assetName);
    case 3: return PetIcon(assetName);
    default: return nullptr;
  }
}

// Nothing is added to the root when there is no sprite, so the caller can react to false with the
// root unchanged.
bool LookIcons::Build(GameObject& root, int category, const std::string& assetName) {
  auto sprite = Icon(category, assetName);
  if (!sprite) return false;
  ArtLibrary::AddSprite(root.transform(), "Icon", sprite, 0);
  return true;
}

}  // namespace wobu
