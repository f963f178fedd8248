/*
 * Holds the fixed table of shaders, built on first use and unchanged afterwards, so repeated
 * lookups of one name share one object.
 */
#include "engine/render/Shader.h"

#include <map>

namespace wobu {
namespace {

const std::map<std::string, std::shared_ptr<Shader>>& Known() {
  static const std::map<std::string, std::shared_ptr<Shader>> shaders = [] {
    std::map<std::string, std::shared_ptr<Shader>> m;
    for (const char* plain : {Shader::kSpritesDefault, Shader::kUiDefault})
      m[plain] = std::make_shared<Shader>(plain, false);
    m[Shader::kSpriteCrossFade] = std::make_shared<Shader>(Shader::kSpriteCrossFade, true);
    return m;
  }();
  return shaders;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  const auto& known = Known();
  auto it = known.find(name);
  return it == known.end() ? nullptr : it->second;
}

std::vector<std::string> Shader::Names() {
  std::vector<std::string> out;
  // The map is sorted by key, so the names come out as Sprites/Default, UI/Default,
  // Wobu/SpriteCrossFade, whatever order they were added in.
  for (const auto& [name, shader] : Known()) out.push_back(name);
  return out;
}

}  // namespace wobu
