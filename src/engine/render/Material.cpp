/*
 * Keeps pictures and numbers in two maps by name, stored without asking the shader, and CrossFade
 * reads them back through the getters.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"

namespace wobu {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// True for a shader's own names even while unset, when the getters still give null or 0.
bool Material::HasProperty(const std::string& name) const {
  if (shader_ && shader_->crossFades() && (name == kMainTex || name == kSubTex || name == kTexLerp)) return true;
  if (shader_ && name == kMainTex) return true;
  return textures_.count(name) > 0 || floats_.count(name) > 0;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Sprite> sprite) { textures_[name] = std::move(sprite); }

std::shared_ptr<Sprite> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

// NaN and infinity become 0, so CrossFade clamps a finite number.
void Material::SetFloat(const std::string& name, float value) { floats_[name] = std::isfinite(value) ? value : 0.0f; }

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::CrossFade(const Material* material, std::shared_ptr<Sprite>& sub, float& amount) {
  if (!material || !material->shader_ || !material->shader_->crossFades()) return false;
  // Both outputs are written even if the result is false: a "_TexLerp" of -0.2 gives amount 0 and
  // false, 1.5 gives 1.
  sub = material->GetTexture(kSubTex);
  amount = Mathf::Clamp01(material->GetFloat(kTexLerp));
  return sub && amount > 0.0f;
}

}  // namespace wobu
