#pragma once
#include <functional>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Image;
class Material;
class Sprite;
class SpriteRenderer;

// Cross-fades the picture of the Image or SpriteRenderer on its object to another one (a stage's
// backdrop, a portrait): the next picture goes into the cross-fade material's "_SubTex" and
// "_TexLerp" rises from where it stands to 1 over `duration` seconds of smoothed time; then the
// new picture becomes "_MainTex" and the renderer's own sprite, "_TexLerp" drops to 0 and the
// callback runs. An object that is not active takes the new picture at once; switching it off
// during a change finishes the change.
//
// The object gets a cross-fade material of its own when it wakes, so images sharing an authored
// material never fade together.
class CustomFadeMaterial : public Behaviour {
 public:
  void Awake() override;
  void OnDisable() override;

  void Change(std::shared_ptr<Sprite> sprite, float duration, std::function<void()> callback = [] {});
  void ChangeImmidiate(std::shared_ptr<Sprite> sprite);
  bool IsChanging() const { return changeSequence_.IsRunning(); }
  const std::shared_ptr<Material>& material() const { return material_; }

 private:
  void Finish();
  void SetSprite(const std::shared_ptr<Sprite>& sprite);

  Ref<Image> image_;
  Ref<SpriteRenderer> spriteRenderer_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Sprite> pending_;
  std::function<void()> pendingCallback_;
  SequenceHandle changeSequence_;
};

}  // namespace wobu
