#pragma once
#include <map>
#include <memory>
#include <string>

namespace wobu {

class Shader;
class Sprite;

// What a renderer (Renderer::sharedMaterial) or a UI graphic (Graphic::material) draws with: a
// shader and its named properties, pictures ("_MainTex", "_SubTex") and numbers ("_TexLerp").
// Shared by everything that holds it, so changing it changes all of them.
//
//   auto m = std::make_shared<Material>(Shader::Find(Shader::kSpriteCrossFade));
//   image->material = m;
//   m->SetTexture("_SubTex", next);  m->SetFloat("_TexLerp", 0.5f);   // half way to `next`
class Material {
 public:
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kSubTex = "_SubTex";
  static constexpr const char* kTexLerp = "_TexLerp";

  explicit Material(std::shared_ptr<Shader> shader = nullptr);

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  // The shader's properties (a cross-fade has the three above); set values count too.
  bool HasProperty(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Sprite> sprite);
  std::shared_ptr<Sprite> GetTexture(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // For a cross-fading material: the picture faded in and how far (0 when nothing shows).
  static bool CrossFade(const Material* material, std::shared_ptr<Sprite>& sub, float& amount);

 private:
  std::shared_ptr<Shader> shader_;
  std::map<std::string, std::shared_ptr<Sprite>> textures_;
  std::map<std::string, float> floats_;
};

}  // namespace wobu
