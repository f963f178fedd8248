#pragma once
#include <string>

namespace wobu {

class RectTransform;
class Transform;

// The sponsored game as the interstitial, the banner and the native card show it: its icon,
// name, rating and the small "Ad" tag, laid out in a rectangle.
class AdCard {
 public:
  static inline const std::string AppName = "Bloopy Blocks!";
  static inline const std::string AppIcon = "UI/AdFilm/AppIcon";

  // The "Ad" tag: a small dark pill with the word.
  static RectTransform* AdTag(Transform* parent, float height);
  // Icon on the left, name and stars beside it, filling `parent` with `inset` around.
  static RectTransform* AppLine(Transform* parent, float inset, int nameSize);
};

}  // namespace wobu
