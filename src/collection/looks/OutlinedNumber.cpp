/*
 * Lays a text out as a row of glyph sprites, one child object per drawn character. Each setter
 * stores its value and calls Rebuild, which measures the whole row first, then places the children
 * from left to right. Children are reused by index, and surplus ones are switched off, not
 * destroyed.
 */
#include "collection/looks/OutlinedNumber.h"

#include <vector>

#include "collection/looks/ArtLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {
namespace {

// Glyph file and advance (SVG pixels at height 64) of a character; empty for others.
std::pair<std::string, float> GlyphOf(char c) {
  if (c >= '0' && c <= '9') return {std::string("Art/Digits/") + c + ".svg", c == '1' ? 38.0f : 46.0f};
  if (c == '+') return {"Art/Digits/Plus.svg", 46.0f};
  if (c == 'x') return {"Art/Digits/Times.svg", 46.0f};
  return {};
}

}  // namespace

void OutlinedNumber::SetText(const std::string& text) {
  // The child check lets a first call through even when the text equals the initial empty one.
  if (text == text_ && gameObject()->transform()->childCount() > 0) return;
  text_ = text;
  Rebuild();
}

void OutlinedNumber::SetHeight(float units) {
  height_ = units > 0 ? units : 0.64f;
  Rebuild();
}

void OutlinedNumber::SetColors(Color fill, Color edge) {
  fill_ = fill;
  edge_ = edge;
  Rebuild();
}

void OutlinedNumber::SetAlignment(int alignment) {
  alignment_ = alignment < 0 ? -1 : (alignment > 0 ? 1 : 0);
  Rebuild();
}

void OutlinedNumber::SetSorting(const std::string& layer, int order) {
  layer_ = layer;
  order_ = order;
  Rebuild();
}

void OutlinedNumber::Rebuild() {
  Transform* t = gameObject()->transform();
  ArtPalette palette;
  palette.Set("fill", fill_);
  palette.Set("edge", edge_);
  const float scale = height_ / 0.64f;
  struct Glyph {
    std::shared_ptr<Sprite> sprite;
    float advance;
  };
  std::vector<Glyph> glyphs;
  float total = 0;
  for (char c : text_) {
    auto [path, advance] = GlyphOf(c);
    if (path.empty()) continue;
    auto image = ArtLibrary::Shared().Image(path, palette);
    // The glyph's own box runs 0..44 across; its pivot is the middle of its advance.
    glyphs.push_back({image ? ArtLibrary::SpriteAt(*image, {22, 32}) : nullptr, advance / 100.0f * scale});
    total += advance / 100.0f * scale;
  }
  width_ = total;
  // Centred "10" at height 0.64 is 0.38 + 0.46 = 0.84 wide and starts at -0.42, which puts the
  // glyph middles at -0.23 and 0.19.
  float x = alignment_ == 0 ? -total / 2 : (alignment_ < 0 ? 0 : -total);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Children are taken by position, so other objects parented here would be used as glyphs or
    // switched off.
    GameObject* go = i < static_cast<size_t>(t->childCount()) ? t->GetChild(static_cast<int>(i))->gameObject()
                                                               : GameObject::Create("Glyph" + std::to_string(i), t);
    auto* r = go->GetComponent<SpriteRenderer>();
    if (!r) r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(glyphs[i].sprite);
    r->SetSortingLayerName(layer_);
    r->SetSortingOrder(order_);
    go->transform()->SetLocalPosition({x + glyphs[i].advance / 2, 0, 0});
    go->transform()->SetLocalScale({scale, scale, 1});
    // A shorter text may have switched this child off earlier.
    go->SetActive(true);
    x += glyphs[i].advance;
  }
  for (int i = static_cast<int>(glyphs.size()); i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

}  // namespace wobu
