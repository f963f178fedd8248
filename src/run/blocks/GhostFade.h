#pragma once
#include <utility>
#include <vector>

#include "core/ActionExtensions.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Component;
class GameObject;
class ShapeRenderer;
class SpriteRenderer;
struct SpawnDataParent;

// The fade shared by ghosts and fail ghosts: every drawn part is recorded with its own colour,
// and after `fValue1` seconds all parts fade over `fValue2` seconds between that colour and the
// near-invisible one.
class GhostFade {
 public:
  // Flat shapes and sprites, each with its own colour.
  using SpriteMeshList = std::vector<std::pair<Ref<ShapeRenderer>, Color>>;
  using SpriteRendererList = std::vector<std::pair<Ref<SpriteRenderer>, Color>>;

  // White with alpha 0.01: transparent white plus a hundredth of black.
  static Color InvisibleColor() { return Color(1, 1, 1, 0) + Color::black() * 0.01f; }

  // Records the parts under `root` (itself included) and, when `isInvisible`, hides them.
  static void Record(GameObject& root, bool isInvisible, Color invisibleColor, SpriteMeshList& meshes,
                     SpriteRendererList& sprites);
  // Starts the fade on `owner`: the wait, then the sweep. `fadeSequence` always holds whichever
  // of the two is pending, so stopping it cancels the fade.
  static void Start(Component* owner, const SpawnDataParent& spawnData, bool isInvisible, Color invisibleColor,
                    SpriteMeshList* meshes, SpriteRendererList* sprites, SequenceHandle* fadeSequence);
  // Cancels a pending fade and gives every part its own colour back.
  static void Restore(Component* owner, SpriteMeshList& meshes, SpriteRendererList& sprites,
                      SequenceHandle& fadeSequence);
  // Every part at the mix between `from` (0) and `to` (1) at progress t.
  static void Apply(SpriteMeshList& meshes, SpriteRendererList& sprites, bool isInvisible, Color invisibleColor,
                    float t);
};

}  // namespace wobu
