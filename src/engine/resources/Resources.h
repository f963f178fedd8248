#pragma once
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object/Template.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace wobu {


// A text file as loaded (data tables, word lists, looks).
struct TextAsset {
  std::string name;
  std::string text;
};

// How one kind of asset is found and read. Specialise it beside the asset type to make
// Resources::Load<T> work for it (audio clips do this in engine/audio):
//   template <> struct ResourceLoader<AudioClip> {
//     static constexpr const char* kKind = "sound";
//     static std::vector<std::string> Extensions() { return {".wav", ".ogg"}; }
//     // Logs its own one line when the bytes are broken.
//     static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& path,
//                                              const std::string& file);
//   };
template <typename T>
struct ResourceLoader;

template <>
struct ResourceLoader<Sprite> {
  static constexpr const char* kKind = "sprite";
  static std::vector<std::string> Extensions() { return {".svg", ".png"}; }
  static std::shared_ptr<Sprite> Decode(const std::string& bytes, const std::string& path, const std::string& file);
};

template <>
struct ResourceLoader<Texture> {
  static constexpr const char* kKind = "texture";
  static std::vector<std::string> Extensions() { return {".png", ".svg"}; }
  static std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string& path, const std::string& file);
};

template <>
struct ResourceLoader<TextAsset> {
  static constexpr const char* kKind = "text";
  static std::vector<std::string> Extensions() { return {".json", ".txt", ".bytes"}; }
  static std::shared_ptr<TextAsset> Decode(const std::string& bytes, const std::string& path, const std::string& file);
};

// Assets by path under the asset roots (Paths::AssetRoots(), searched in order), with or
// without the extension: "Sprites/Girl" finds Sprites/Girl.svg or .png. Everything loaded is
// cached per type and path until UnloadUnusedAssets or Clear. A missing or broken asset gives
// nothing and one log line, once: the game goes on without it. Paths that leave the roots
// ("..", absolute) are refused.
class Resources {
 public:
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& path);

  static std::shared_ptr<Sprite> LoadSprite(const std::string& path) { return Load<Sprite>(path); }
  static std::shared_ptr<Texture> LoadTexture(const std::string& path) { return Load<Texture>(path); }
  static std::optional<std::string> LoadText(const std::string& path);
  // The game's font: Noto Sans CJK in a face, pixel size and script (collection index), with an
  // optional outline in pixels. Looked for under Fonts/ in the asset roots, then in the system's
  // font folder (fonts-noto-cjk).
  static std::shared_ptr<Font> LoadFont(FontFace face, int pixelSize, FontScript script = FontScript::Japanese,
                                        int outline = 0);
  // Any font file by asset path or absolute path.
  static std::shared_ptr<Font> LoadFontFile(const std::string& path, int pixelSize, int faceIndex = 0,
                                            int outline = 0);
  // A registered template ("Avatars/Girl01"); an empty one (logged once) when there is none.
  static Template LoadTemplate(const std::string& path);

  // Whether a template is registered at `path` or an asset file exists for it (any extension).
  static bool Exists(const std::string& path);
  // The file an asset path resolves to, trying `extensions` when the path has none of them;
  // empty when there is none.
  static std::string Resolve(const std::string& path, const std::vector<std::string>& extensions);

  // Drops cached assets nobody else holds (and forgets failures, so they are tried again).
  static void UnloadUnusedAssets();
  static void Clear();
  static size_t cachedCount();

  // Where the system's Noto Sans CJK files are.
  static std::string SystemFontFile(FontFace face);

 private:
  static bool SafePath(const std::string& path);
  // Cached value (may be an empty pointer for a known failure), or nothing when not tried yet.
  static const std::shared_ptr<void>* Find(std::type_index type, const std::string& path);
  static void Store(std::type_index type, const std::string& path, std::shared_ptr<void> value);
  static bool ReadFile(const std::string& file, std::string& bytes);
  static void LogMissing(const char* kind, const std::string& path);
};

template <typename T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
  const std::type_index type(typeid(T));
  if (const std::shared_ptr<void>* hit = Find(type, path)) return std::static_pointer_cast<T>(*hit);
  std::shared_ptr<T> value;
  if (SafePath(path)) {
    const std::string file = Resolve(path, ResourceLoader<T>::Extensions());
    std::string bytes;
    if (file.empty()) {
      LogMissing(ResourceLoader<T>::kKind, path);
    } else if (ReadFile(file, bytes)) {
      value = ResourceLoader<T>::Decode(bytes, path, file);
    }
  }
  Store(type, path, value);
  return value;
}

}  // namespace wobu
