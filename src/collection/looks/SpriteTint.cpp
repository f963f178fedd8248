/*
 * Passes colour reads and writes on to the sprite renderer of the same object, looked up anew on
 * each call; without one, reads give white and writes do nothing.
 */
#include "collection/looks/SpriteTint.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {

Color SpriteTint::color() const {
  const auto* r = gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr;
  return r ? r->color() : Color::white();
}

void SpriteTint::SetColor(Color c) {
  if (auto* r = gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr) r->SetColor(c);
}

}  // namespace wobu
