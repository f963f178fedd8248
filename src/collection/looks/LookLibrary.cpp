/*
 * Turns JSON look files into look structs and hands out pointers to cached copies. Get checks the
 * asset roots, then the cache, then the failed paths, and only then loads and parses the text and
 * passes it to the Fill overload for the type. Fill reads texts and colours through a Reader,
 * which supplies fallbacks. The cache owns the looks, so a pointer lasts until Clear runs, and Get
 * itself runs Clear when the asset roots have changed.
 */
#include "collection/looks/LookLibrary.h"

#include <nlohmann/json.hpp>

#include "collection/looks/ArtPalette.h"
#include "data/Const.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"  // Resources.h needs the asset types complete
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

using json = nlohmann::json;

// Reads members with one error line per bad value, naming the file.
struct Reader {
  // Held by reference, so the string must outlive the Reader; Get passes its local path, which
  // does.
  const std::string& file;
  // An absent key gives the fallback with no log line; only a value of the wrong type is reported.
  std::string Text(const json& j, const char* key, const std::string& fallback = {}) const {
    if (!j.is_object() || !j.contains(key)) return fallback;
    if (!j[key].is_string()) {
      Log::Error("The look " + file + " has a " + key + " that is not a text.");
      return fallback;
    }
    return j[key].get<std::string>();
  }
  Color Colour(const json& j, const char* key, Color fallback) const {
    if (!j.is_object() || !j.contains(key)) return fallback;
    if (j[key].is_string()) {
      if (auto c = ArtPalette::Parse(j[key].get<std::string>())) return *c;
    }
    Log::Error("The look " + file + " has a colour " + key + " that is not #RRGGBB: " + j[key].dump() + ".");
    return fallback;
  }
  // Bad entries are dropped, not replaced: of three entries with a bad second one, two colours
  // remain and the third moves to index 1. An absent key or a value that is not an array gives an
  // empty list silently.
  std::vector<Color> Colours(const json& j, const char* key) const {
    std::vector<Color> out;
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return out;
    for (const auto& c : j[key]) {
      if (c.is_string()) {
        if (auto v = ArtPalette::Parse(c.get<std::string>())) {
          out.push_back(*v);
          continue;
        }
      }
      Log::Error("The look " + file + " has a colour in " + key + " that is not #RRGGBB: " + c.dump() + ".");
    }
    return out;
  }
  std::vector<AccessoryLook> Accessories(const json& j) const {
    std::vector<AccessoryLook> out;
    if (!j.is_object() || !j.contains("accessories") || !j["accessories"].is_array()) return out;
    // An entry that is not an object is still added, with empty slot and kind and in white,
    // because Text and Colour return their fallbacks for it.
    for (const auto& a : j["accessories"]) {
      AccessoryLook acc;
      acc.slot = Text(a, "slot");
      acc.kind = Text(a, "kind");
      acc.color = Colour(a, "color", Color::white());
      out.push_back(acc);
    }
    return out;
  }
  // An absent section gives one shared empty object, so callers read nested keys without checks
  // and each takes its fallback. The result refers into j, so it is valid only while the document
  // lives.
  const json& Member(const json& j, const char* key) const {
    static const json empty = json::object();
    return j.is_object() && j.contains(key) && j[key].is_object() ? j[key] : empty;
  }
};

void Fill(const Reader& r, const json& j, AvatarLook& a) {
  a.id = j.value("id", 0);
  a.assetName = r.Text(j, "assetName");
  a.name = r.Text(j, "name");
  a.angel = j.value("angel", false);
  const json& pal = r.Member(j, "palette");
  a.skin = r.Colour(pal, "skin", a.skin);
  a.eyes = r.Colour(pal, "eyes", a.eyes);
  a.cheeks = r.Colour(pal, "cheeks", a.cheeks);
  const json& hair = r.Member(j, "hair");
  a.hairStyle = r.Text(hair, "style", "short");
  a.bangs = r.Text(hair, "bangs", "straight");
  a.hair = r.Colour(hair, "color", a.hair);
  const json& outfit = r.Member(j, "outfit");
  a.outfitStyle = r.Text(outfit, "style", "dress");
  a.outfit = r.Colour(outfit, "color", a.outfit);
  a.accent = r.Colour(outfit, "accent", a.accent);
  a.pattern = r.Text(outfit, "pattern", "plain");
  a.patternColor = r.Colour(outfit, "patternColor", a.patternColor);
  const json& bottom = r.Member(j, "bottom");
  a.bottomStyle = r.Text(bottom, "style", "none");
  a.bottom = r.Colour(bottom, "color", a.bottom);
  const json& shoes = r.Member(j, "shoes");
  a.shoesStyle = r.Text(shoes, "style", "sneakers");
  a.shoes = r.Colour(shoes, "color", a.shoes);
  a.accessories = r.Accessories(j);
}

void Fill(const Reader& r, const json& j, StageLook& s) {
  s.id = j.value("id", 0);
  s.assetName = r.Text(j, "assetName");
  s.name = r.Text(j, "name");
  const json& sky = r.Member(j, "sky");
  s.skyTop = r.Colour(sky, "top", s.skyTop);
  s.skyBottom = r.Colour(sky, "bottom", s.skyBottom);
  const json& cel = r.Member(j, "celestial");
  s.celestialKind = r.Text(cel, "kind", "none");
  s.celestial = r.Colour(cel, "color", s.celestial);
  const json& clouds = r.Member(j, "clouds");
  s.cloudsKind = r.Text(clouds, "kind", "none");
  s.clouds = r.Colour(clouds, "color", s.clouds);
  const json& far = r.Member(j, "far");
  s.farKind = r.Text(far, "kind", "hills");
  s.farColors = r.Colours(far, "colors");
  const json& near = r.Member(j, "near");
  s.nearKind = r.Text(near, "kind", "flowers");
  s.nearColors = r.Colours(near, "colors");
  const json& table = r.Member(j, "table");
  s.tableStyle = r.Text(table, "style", "wood");
  s.tableTop = r.Colour(table, "top", s.tableTop);
  s.tableSide = r.Colour(table, "side", s.tableSide);
  s.tableLegs = r.Colour(table, "legs", s.tableLegs);
  // Each array element adds a block, even a malformed one, so positions match the file. The
  // templates address skins by place: Wobu_1 reads blocks[0].
  if (j.contains("blocks") && j["blocks"].is_array()) {
    for (const auto& b : j["blocks"]) {
      BlockLook block;
      block.name = r.Text(b, "name");
      block.face = r.Colour(b, "face", block.face);
      block.top = r.Colour(b, "top", block.top);
      block.pattern = r.Text(b, "pattern", "plain");
      block.patternColor = r.Colour(b, "patternColor", block.patternColor);
      s.blocks.push_back(block);
    }
  }
}

void Fill(const Reader& r, const json& j, PetLook& p) {
  p.id = j.value("id", 0);
  p.assetName = r.Text(j, "assetName");
  p.name = r.Text(j, "name");
  p.species = r.Text(j, "species", "none");
  const json& pal = r.Member(j, "palette");
  p.body = r.Colour(pal, "body", p.body);
  p.belly = r.Colour(pal, "belly", p.belly);
  p.eyes = r.Colour(pal, "eyes", p.eyes);
  const json& ears = r.Member(j, "ears");
  p.earsKind = r.Text(ears, "kind", "none");
  // Ears and tail fall back to the body colour, so the palette must be read before them; read
  // earlier, they would take the default body colour instead of the file's.
  p.ears = r.Colour(ears, "color", p.body);
  const json& tail = r.Member(j, "tail");
  p.tailKind = r.Text(tail, "kind", "none");
  p.tail = r.Colour(tail, "color", p.body);
  p.accessories = r.Accessories(j);
  const json& egg = r.Member(j, "egg");
  p.eggBase = r.Colour(egg, "base", p.eggBase);
  p.eggPattern = r.Text(egg, "pattern", "plain");
  p.eggPatternColor = r.Colour(egg, "patternColor", p.eggPatternColor);
}

}  // namespace

LookLibrary& LookLibrary::Shared() {
  static LookLibrary library;
  return library;
}

// Frees the looks, so pointers handed out before dangle. It also forgets failed paths, so those
// files are tried again.
void LookLibrary::Clear() {
  avatars_.clear();
  stages_.clear();
  pets_.clear();
  failed_.clear();
}

template <typename T>
const T* LookLibrary::Get(std::map<std::string, std::unique_ptr<T>>& cache, const std::string& folder,
                          const std::string& name) {
  // The same name may lead to another file under other roots, so all three caches and the failures
  // go together. The cache reference stays valid, as Clear empties the maps without replacing
  // them.
  if (roots_ != Paths::AssetRoots()) {
    Clear();
    roots_ = Paths::AssetRoots();
  }
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  const std::string path = "Looks/" + folder + "/" + name + ".json";
  // Keyed by full path, so a failed Looks/Pets/x.json does not block the avatar x. A repeated
  // request ends here without reading or logging again.
  if (failed_.count(path)) return nullptr;
  auto text = Resources::LoadText(path);
  if (!text) {
    failed_.insert(path);
    return nullptr;
  }
  // The third argument turns exceptions off, so bad syntax gives a discarded value; the fourth
  // allows comments in the files.
  json doc = json::parse(*text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("The look " + path + " is not a JSON object.");
    failed_.insert(path);
    return nullptr;
  }
  auto look = std::make_unique<T>();
  Reader reader{path};
  Fill(reader, doc, *look);
  // The map key below is the requested name, even when the file states a different assetName.
  if (look->assetName.empty()) look->assetName = name;
  return cache.emplace(name, std::move(look)).first->second.get();
}

const AvatarLook* LookLibrary::Avatar(const std::string& n) { return Get(avatars_, "Avatars", n); }
const StageLook* LookLibrary::Stage(const std::string& n) { return Get(stages_, "Backgrounds", n); }
const PetLook* LookLibrary::Pet(const std::string& n) { return Get(pets_, "Pets", n); }

// Looks for the file without reading it, so a true result does not promise a look: for a broken
// file Avatar still returns null.
bool LookLibrary::HasAvatar(const std::string& n) { return !Paths::FindAsset("Looks/Avatars/" + n + ".json").empty(); }
bool LookLibrary::HasStage(const std::string& n) { return !Paths::FindAsset("Looks/Backgrounds/" + n + ".json").empty(); }
bool LookLibrary::HasPet(const std::string& n) { return !Paths::FindAsset("Looks/Pets/" + n + ".json").empty(); }

// Reads and parses the sheet on each call and keeps duplicate names. Text that does not parse to
// an array gives an empty list without a log line.
std::vector<std::string> LookLibrary::CatalogueNames(int category) {
  std::vector<std::string> names;
  std::string text;
  try {
    text = SpreadsheetDataManager::LoadData(Const::AvatarDataSheet);
  } catch (const TableResourceError& e) {
    Log::Error(std::string("The catalogue cannot be read: ") + e.what());
    return names;
  }
  json doc = json::parse(text, nullptr, false, true);
  if (!doc.is_array()) return names;
  for (const auto& row : doc) {
    if (row.is_object() && row.value("category", 0) == category && row.contains("assetName") &&
        row["assetName"].is_string())
      names.push_back(row["assetName"].get<std::string>());
  }
  return names;
}

}  // namespace wobu
