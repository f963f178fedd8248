#pragma once
#include <memory>
#include <string>
#include <vector>

namespace wobu {

// A way of drawing that materials name. The engine draws through SDL, so its shaders are a fixed
// set of drawing programs known by name:
//   "Sprites/Default", "UI/Default"  the sprite, tinted (what renderers do without a material)
//   "Wobu/SpriteCrossFade"           the sprite ("_MainTex") with "_SubTex" over it at the alpha
//                                    "_TexLerp" (0..1): a cross-fade from one picture to the next
// Find gives the shared shader of a name, or nothing for a name the engine does not know.
class Shader {
 public:
  static constexpr const char* kSpritesDefault = "Sprites/Default";
  static constexpr const char* kUiDefault = "UI/Default";
  static constexpr const char* kSpriteCrossFade = "Wobu/SpriteCrossFade";

  static std::shared_ptr<Shader> Find(const std::string& name);
  static std::vector<std::string> Names();

  const std::string& name() const { return name_; }
  bool crossFades() const { return crossFades_; }

  Shader(std::string name, bool crossFades) : name_(std::move(name)), crossFades_(crossFades) {}

 private:
  std::string name_;
  bool crossFades_;
};

}  // namespace wobu
