#pragma once

namespace wobu {

class SceneManager;

// The gacha's scene "Gacha": the shop (a shopfront backdrop, the counter with the shopkeeper
// behind it and the gift box on it), the coin display, and the controls of both forms.
class GachaScene {
 public:
  static void Register(SceneManager& scenes);
};

}  // namespace wobu
