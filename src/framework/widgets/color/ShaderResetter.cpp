/*
 * Looks up one shader per target and writes it into the materials that target lists, with a flag
 * that keeps the work from being repeated.
 */
#include "framework/widgets/color/ShaderResetter.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

namespace wobu {
namespace {

// Takes the material slot by reference, so one made here stays with the renderer or graphic that
// had none.
void SetShader(std::shared_ptr<Material>& material, const std::shared_ptr<Shader>& shader) {
  if (!material) material = std::make_shared<Material>();
  material->SetShader(shader);
}

}  // namespace

void ShaderResetter::Reset() {
  if (reseted) return;
  reseted = true;
  for (ResetTarget& target : resetTargets) {
    std::shared_ptr<Shader> shader = Shader::Find(target.shaderName);
    if (!shader) {
      Log::Warning(target.shaderName + " not exists shader.");
      continue;
    }
    for (auto& r : target.renderers)
      if (r) SetShader(r->sharedMaterial, shader);
    for (auto& g : target.graphics)
      if (g) SetShader(g->material, shader);
  }
}

void ShaderResetter::Awake() {
  // If Reset was already called before the component wakes, this call returns at once and only the
  // removal is left.
  Reset();
  Destroy(this);
}

}  // namespace wobu
