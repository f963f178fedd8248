#pragma once
#include <memory>

namespace wobu {

class Texture;

// Tests on pictures loaded back from files.
class TextureExtensions {
 public:
  // The picture stands for a failed load: there is none, or it is the engine's placeholder for a
  // picture that could not be read (Placeholder()).
  static bool isBogus(const std::shared_ptr<Texture>& texture);
  // The two pictures encode to the same PNG bytes.
  static bool Equivalent(const Texture& a, const Texture& b);
  // The fixed 8 x 8 grey-and-magenta check that stands for a picture that could not be read.
  static std::shared_ptr<Texture> Placeholder();
};

}  // namespace wobu
