/*
 * Recognises pictures that failed to load by comparing their PNG encoding with that of a
 * placeholder built once and shared.
 */
#include "services/sharing/TextureExtensions.h"

#include <string>

#include "engine/render/Texture.h"

namespace wobu {

std::shared_ptr<Texture> TextureExtensions::Placeholder() {
  static const std::shared_ptr<Texture> placeholder = [] {
    auto t = Texture::Create(8, 8);
    // Squares of 4 x 4 alternate: (5, 1) gives 1 + 0, odd, so magenta; (5, 6) gives 1 + 1, even,
    // so grey.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        t->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color::FromBytes(255, 0, 255) : Color::FromBytes(128, 128, 128));
    t->SetName("Placeholder");
    return t;
  }();
  return placeholder;
}

bool TextureExtensions::Equivalent(const Texture& a, const Texture& b) {
  const std::string pa = a.EncodePng();
  const std::string pb = b.EncodePng();
  // Two pictures that both fail to encode are not taken as equal.
  return !pa.empty() && pa.size() == pb.size() && pa == pb;
}

bool TextureExtensions::isBogus(const std::shared_ptr<Texture>& texture) {
  return !texture || Equivalent(*texture, *Placeholder());
}

}  // namespace wobu
