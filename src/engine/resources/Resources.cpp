/*
 * Turns asset paths into shared objects and remembers each answer, failures included. Load asks
 * Find first, then passes the path through SafePath, Resolve, ReadFile and the type's Decode, and
 * hands the result to Store even when it is empty. Fonts follow a similar route with a longer key,
 * while templates come from their registry and only their misses are remembered. All of this state
 * sits in one Cache, reached through TheCache, which empties it when the asset roots change.
 */
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

struct Cache {
  std::vector<std::string> roots;  // what the entries were resolved against
  // The type is part of the key, so one path can hold both a Sprite and a Texture. It also makes
  // the cast back from void valid, since a value is looked up under the type it was stored with.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> entries;
  // Template paths already reported, so that each is logged once.
  std::set<std::string> missingTemplates;
};

Cache& TheCache() {
  static Cache cache;
  // A change of asset roots (tests, a data folder switch) makes every cached answer stale.
  if (cache.roots != Paths::AssetRoots()) {
    cache.entries.clear();
    cache.missingTemplates.clear();
    cache.roots = Paths::AssetRoots();
  }
  return cache;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The trailing slash is needed because file names are appended directly.
constexpr const char* kSystemFontDir = "/usr/share/fonts/opentype/noto/";

}  // namespace

// ---- loaders ----

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Decode(const std::string& bytes, const std::string& path,
                                                       const std::string& file) {
  // The test looks at the resolved file, not the asset path, because "Sprites/Girl" alone does not
  // say whether an .svg or a .png was found.
  if (EndsWith(Lower(file), ".svg")) {
    auto image = VectorImage::Parse(bytes, path);
    return image ? Sprite::Create(image) : nullptr;
  }
  auto texture = Texture::Decode(bytes, path);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture);
  if (sprite) sprite->SetName(path);
  return sprite;
}

std::shared_ptr<Texture> ResourceLoader<Texture>::Decode(const std::string& bytes, const std::string& path,
                                                         const std::string& file) {
  if (EndsWith(Lower(file), ".svg")) {
    auto image = VectorImage::Parse(bytes, path);
    if (!image) return nullptr;
    // A texture has fixed pixels, so the drawing is made at its natural height, rounded to the
    // nearest whole pixel: 63.6 becomes 64.
    auto texture = Texture::FromSurface(image->Rasterize(static_cast<int>(image->height() + 0.5f)), path);
    if (!texture) Log::Error("The vector image " + path + " could not be rasterised.");
    return texture;
  }
  return Texture::Decode(bytes, path);
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Decode(const std::string& bytes, const std::string& path,
                                                             const std::string&) {
  auto t = std::make_shared<TextAsset>();
  t->name = path;
  t->text = bytes;
  return t;
}

// ---- resources ----

bool Resources::SafePath(const std::string& path) {
  const fs::path p(path);
  bool ok = !path.empty() && !p.is_absolute();
  // Whole path parts are compared, so "a..b/c" is accepted while "a/../c" is refused.
  for (const auto& part : p)
    if (part == "..") ok = false;
  if (!ok) Log::Error("The asset path \"" + path + "\" is refused: it must stay inside the asset folders.");
  return ok;
}

// The order of the roots outweighs the order of the extensions: Girl.png in the first root wins
// over Girl.svg in the second. The error_code overloads make a file that cannot be checked count
// as absent instead of throwing.
std::string Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
  std::error_code ec;
  const std::string lower = Lower(path);
  bool hasKnownExtension = false;
  for (const auto& ext : extensions)
    if (EndsWith(lower, ext)) hasKnownExtension = true;
  for (const auto& root : Paths::AssetRoots()) {
    const std::string base = root + "/" + path;
    // A path with a known extension, or a call with no extensions, is tried only as written.
    if (hasKnownExtension || extensions.empty()) {
      if (fs::is_regular_file(base, ec)) return base;
      continue;
    }
    for (const auto& ext : extensions)
      if (fs::is_regular_file(base + ext, ec)) return base + ext;
    // The bare name comes last, so a text asset "words.csv" is first tried as words.csv.json,
    // words.csv.txt and words.csv.bytes.
    if (fs::is_regular_file(base, ec)) return base;
  }
  return {};
}

bool Resources::ReadFile(const std::string& file, std::string& bytes) {
  try {
    bytes = SafeFile::ReadAll(file, SafeFile::MaxAssetSize);
  } catch (const std::system_error& e) {
    Log::Error("The asset file " + file + " cannot be read: " + e.what());
    return false;
  }
  return true;
}

void Resources::LogMissing(const char* kind, const std::string& path) {
  std::string roots;
  for (const auto& r : Paths::AssetRoots()) roots += (roots.empty() ? "" : ", ") + r;
  Log::Error(std::string("The ") + kind + " " + path + " is missing (looked in " + roots + ").");
}

// A null result means not tried yet, while a pointer to an empty shared_ptr means a known failure.
// The pointer leads into the map and holds only until that entry is erased, so callers copy the
// value at once.
const std::shared_ptr<void>* Resources::Find(std::type_index type, const std::string& path) {
  Cache& c = TheCache();
  auto it = c.entries.find({type, path});
  return it == c.entries.end() ? nullptr : &it->second;
}

void Resources::Store(std::type_index type, const std::string& path, std::shared_ptr<void> value) {
  TheCache().entries[{type, path}] = std::move(value);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto t = Load<TextAsset>(path);
  if (!t) return std::nullopt;
  return t->text;
}

std::string Resources::SystemFontFile(FontFace face) {
  return std::string(kSystemFontDir) + (face == FontFace::Bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
}

std::shared_ptr<Font> Resources::LoadFont(FontFace face, int pixelSize, FontScript script, int outline) {
  const std::string name = face == FontFace::Bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
  std::string file = Paths::FindAsset("Fonts/" + name);
  if (file.empty()) file = SystemFontFile(face);
  return LoadFontFile(file, pixelSize, Font::CollectionIndex(script), outline);
}

std::shared_ptr<Font> Resources::LoadFontFile(const std::string& path, int pixelSize, int faceIndex, int outline) {
  const std::type_index type(typeid(Font));
  // Everything that shapes the opened font is in the key, such as "Fonts/A.ttc#0@24+2" for face 0,
  // 24 pixels and outline 2. Leaving one out would return a font made with other settings.
  const std::string key = path + "#" + std::to_string(faceIndex) + "@" + std::to_string(pixelSize) + "+" +
                          std::to_string(outline);
  if (const std::shared_ptr<void>* hit = Find(type, key)) return std::static_pointer_cast<Font>(*hit);
  std::shared_ptr<Font> font;
  std::string file;
  // Absolute paths are accepted here, unlike in Load, because the system font fallback is one.
  if (fs::path(path).is_absolute()) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) file = path;
  } else if (SafePath(path)) {
    file = Resolve(path, {});
  }
  if (file.empty()) {
    Log::Error("The font " + path + " is missing.");
  } else {
    font = Font::Open(file, pixelSize, faceIndex, outline);
  }
  // An empty font is stored too, so the next call returns it without searching or logging again.
  Store(type, key, font);
  return font;
}

Template Resources::LoadTemplate(const std::string& path) {
  Template t = TemplateRegistry::Current().Find(path);
  // insert().second is true only for a path not yet in the set. The registry is still asked on
  // every call, so a template registered later is found.
  if (!t.valid() && TheCache().missingTemplates.insert(path).second)
    Log::Error("There is no template " + path + ".");
  return t;
}

bool Resources::Exists(const std::string& path) {
  if (TemplateRegistry::Current().Exists(path)) return true;
  // Applies the same limits as SafePath but without its log line, since merely asking is no error.
  if (path.empty() || fs::path(path).is_absolute()) return false;
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  std::error_code ec;
  const fs::path rel(path);
  const std::string stem = rel.filename().string();
  for (const auto& root : Paths::AssetRoots()) {
    const fs::path full = fs::path(root) / rel;
    if (fs::is_regular_file(full, ec)) return true;
    // Without an extension: any file of that name with one.
    const fs::path dir = full.parent_path();
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const std::string name = entry.path().filename().string();
      // The name must be the stem, a dot and at least one more character: for "Girl", "Girl.svg"
      // counts but "Girl2.svg" and "Girl." do not.
      if (name.size() > stem.size() + 1 && name.compare(0, stem.size(), stem) == 0 && name[stem.size()] == '.' &&
          entry.is_regular_file(ec))
        return true;
    }
  }
  return false;
}

void Resources::UnloadUnusedAssets() {
  Cache& c = TheCache();
  for (auto it = c.entries.begin(); it != c.entries.end();) {
    // A use count of 1 means only the cache holds the asset. Empty entries are remembered
    // failures.
    if (!it->second || it->second.use_count() == 1) {
      it = c.entries.erase(it);
    } else {
      ++it;
    }
  }
  c.missingTemplates.clear();
}

// Assets held elsewhere stay alive, but loading one again makes a second object.
void Resources::Clear() {
  Cache& c = TheCache();
  c.entries.clear();
  c.missingTemplates.clear();
}

// Remembered failures are counted as well.
size_t Resources::cachedCount() { return TheCache().entries.size(); }

}  // namespace wobu
