/*
 * Supplies a backdrop and a table as templates drawn from embedded SVG text. Each picture is
 * parsed once, on first use, and shared from then on; the template's builder function places it in
 * child objects with fixed positions and sorting orders. The row passed in has no influence on the
 * drawing. The table also brings its own Table component and block pivot, so BackgroundManager
 * does not have to add them.
 */
#include "collection/PlainStage.h"

#include <memory>
#include <string>

#include "collection/Table.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorImage.h"

namespace wobu {
namespace {

std::shared_ptr<Sprite> SvgSprite(const std::string& name, const std::string& svg, Vector2 pivot) {
  auto image = VectorImage::Parse(svg, name);
  // At 100 pixels per unit, the 1600 by 700 hills become 16 by 7 world units. Text that does not
  // parse gives no sprite, and Place then leaves that object out.
  return image ? Sprite::Create(image, pivot, 100.0f) : nullptr;
}

void Place(Transform* parent, const char* name, const std::shared_ptr<Sprite>& sprite, Vector3 at, int order,
           const char* layer = "Background") {
  if (!sprite) return;
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
}

// Two rows of round hills, 16 units wide so they cover the view's sides at the usual zooms.
const std::shared_ptr<Sprite>& Hills() {
  // The pivot is the bottom centre: placed at y = -9, the 7-unit picture reaches up to y = -2.
  static const std::shared_ptr<Sprite> s = SvgSprite("PlainHills", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="700" viewBox="0 0 1600 700">
<path d="M0 300 Q200 120 400 280 T800 260 T1200 250 T1600 290 V700 H0 Z" fill="#8FD694" stroke="#6AA86F" stroke-width="5"/>
<path d="M0 430 Q260 300 520 420 T1040 400 T1600 420 V700 H0 Z" fill="#6CBF75" stroke="#4E9457" stroke-width="5"/>
</svg>)", {0.5f, 0.0f});
  return s;
}

const std::shared_ptr<Sprite>& Cloud() {
  static const std::shared_ptr<Sprite> s = SvgSprite("PlainCloud", R"(<svg xmlns="http://www.w3.org/2000/svg" width="260" height="120" viewBox="0 0 260 120">
<path d="M40 110 Q0 110 10 80 Q20 50 60 60 Q70 15 120 20 Q165 0 185 45 Q240 40 245 80 Q255 110 215 110 Z" fill="#FFFFFF" stroke="#DDEFF7" stroke-width="5"/>
</svg>)", {0.5f, 0.5f});
  return s;
}

const std::shared_ptr<Sprite>& Sun() {
  static const std::shared_ptr<Sprite> s = SvgSprite("PlainSun", R"(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">
<circle cx="90" cy="90" r="80" fill="#FFE27A" stroke="#F4C542" stroke-width="6"/>
</svg>)", {0.5f, 0.5f});
  return s;
}

const std::shared_ptr<Sprite>& TableTop() {
  // The pivot is the top centre, so the 3.3-unit picture hangs down from the height where the
  // block stands.
  static const std::shared_ptr<Sprite> s = SvgSprite("PlainTable", R"(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="330" viewBox="0 0 420 330">
<rect x="50" y="60" width="34" height="266" rx="8" fill="#8A5529" stroke="#5E3A1C" stroke-width="5"/>
<rect x="336" y="60" width="34" height="266" rx="8" fill="#8A5529" stroke="#5E3A1C" stroke-width="5"/>
<rect x="4" y="24" width="412" height="44" rx="10" fill="#B5763D" stroke="#7F5229" stroke-width="5"/>
<rect x="4" y="4" width="412" height="28" rx="10" fill="#D89A5B" stroke="#9C6A3A" stroke-width="5"/>
</svg>)", {0.5f, 1.0f});
  return s;
}

}  // namespace

Template PlainStage::Backdrop(const AvatarData& /*row*/) {
  // No child is named "Sky", so a fever fade tints all of these shapes and does not thin them out.
  return Template("PlainBackdrop", [](GameObject& root) {
    Transform* t = root.transform();
    // The hills stand on the ground line just below the table's top, near the view's bottom.
    Place(t, "Hills", Hills(), {0.0f, -9.0f, 0.0f}, 0);
    Place(t, "Sun", Sun(), {2.3f, 4.4f, 0.0f}, 1);
    const Vector3 clouds[] = {{-2.4f, 3.2f, 0}, {1.6f, 1.2f, 0}, {-1.2f, -1.0f, 0}, {2.6f, 6.8f, 0},
                              {-2.0f, 9.5f, 0}, {1.0f, 12.5f, 0}, {-2.6f, 15.0f, 0}};
    int n = 0;
    // The children are named Cloud0 to Cloud6 and share one sprite.
    for (const Vector3& at : clouds) Place(t, ("Cloud" + std::to_string(n++)).c_str(), Cloud(), at, 2);
  });
}

Template PlainStage::Table(const AvatarData& /*row*/) {
  return Template("PlainTable", [](GameObject& root) {
    // Order -2 is one below the -1 that Table::ReplaceDefaultWobu gives the block.
    Place(root.transform(), "Top", TableTop(), {0.0f, kTableTop, 0.0f}, -2, "Default");
    GameObject* pivot = GameObject::Create("DefaultWobuPivot", root.transform());
    pivot->transform()->SetLocalPosition({0.0f, kTableTop, 0.0f});
    // Inside this class the plain name Table means the method, so the component needs its
    // namespace.
    root.AddComponent<wobu::Table>()->defaultWobuPivot = pivot->transform();
  });
}

}  // namespace wobu
