/*
 * Blends two textures in one material by moving a single value, with the pending sprite marking a
 * change still to be completed. Change sets the second texture and starts the sequence that raises
 * the value; the sequence's end and OnDisable both lead to Finish, which swaps the new sprite in.
 * Awake must run before either change method, since both write to the material it makes.
 */
#include "framework/widgets/color/CustomFadeMaterial.h"

#include <utility>

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace wobu {

void CustomFadeMaterial::Awake() {
  image_ = gameObject()->GetComponent<Image>();
  if (!image_) spriteRenderer_ = gameObject()->GetComponent<SpriteRenderer>();
  std::shared_ptr<Material> authored = image_ ? image_->material : spriteRenderer_ ? spriteRenderer_->sharedMaterial : nullptr;
  // An authored material is copied only if its shader can cross-fade; otherwise a new one is built
  // on the sprite cross-fade shader.
  material_ = authored && authored->shader() && authored->shader()->crossFades()
                  ? std::make_shared<Material>(*authored)
                  : std::make_shared<Material>(Shader::Find(Shader::kSpriteCrossFade));
  if (image_) {
    image_->material = material_;
    material_->SetTexture(Material::kMainTex, image_->sprite());
  } else if (spriteRenderer_) {
    spriteRenderer_->sharedMaterial = material_;
    material_->SetTexture(Material::kMainTex, spriteRenderer_->sprite());
  }
}

void CustomFadeMaterial::SetSprite(const std::shared_ptr<Sprite>& sprite) {
  if (image_) image_->SetSprite(sprite);
  if (spriteRenderer_) spriteRenderer_->SetSprite(sprite);
}

void CustomFadeMaterial::ChangeImmidiate(std::shared_ptr<Sprite> sprite) {
  changeSequence_.Stop();
  pending_.reset();
  pendingCallback_ = nullptr;
  material_->SetTexture(Material::kMainTex, sprite);
  material_->SetTexture(Material::kSubTex, sprite);
  material_->SetFloat(Material::kTexLerp, 0.0f);
  SetSprite(sprite);
}

void CustomFadeMaterial::Change(std::shared_ptr<Sprite> sprite, float duration, std::function<void()> callback) {
  if (!gameObject()->activeInHierarchy()) {
    ChangeImmidiate(std::move(sprite));
    if (callback) callback();
    return;
  }
  changeSequence_.Stop();
  pending_ = sprite;
  pendingCallback_ = std::move(callback);
  material_->SetTexture(Material::kSubTex, sprite);
  // A change that cuts into another goes on from the blend reached: from 0.4, half way through the
  // new run gives 0.4 + 0.6 * 0.5 = 0.7.
  const float from = material_->GetFloat(Material::kTexLerp);
  Ref<CustomFadeMaterial> self = this;
  changeSequence_ = BehaviourExtensions::CallLerpSmooth(
      this, duration,
      [self, from](float t) {
        if (self) self->material_->SetFloat(Material::kTexLerp, from + (1.0f - from) * t);
      },
      [self] {
        if (self) self->Finish();
      });
}

void CustomFadeMaterial::Finish() {
  // With nothing pending there is nothing to complete, so switching the object off after a
  // finished change does not run the callback again.
  if (!pending_) return;
  // Both are taken out before the callback runs, so the callback can start another change without
  // its state being cleared here.
  std::shared_ptr<Sprite> sprite = std::move(pending_);
  std::function<void()> callback = std::exchange(pendingCallback_, nullptr);
  changeSequence_.Stop();
  material_->SetTexture(Material::kMainTex, sprite);
  material_->SetFloat(Material::kTexLerp, 0.0f);
  SetSprite(sprite);
  if (callback) callback();
}

void CustomFadeMaterial::OnDisable() { Finish(); }

}  // namespace wobu
