/*
 * Connects resource paths to the code that builds their objects. Fixed paths are registered one by
 * one with a ready builder, while per-row paths are registered by prefix and resolved when a path
 * is asked for, so their look files are checked then and not at registration. Resolving yields a
 * Template that holds a name and a builder; the look itself is fetched from LookLibrary when the
 * builder runs on a root object.
 */
#include "collection/looks/LookTemplates.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include "collection/looks/AvatarRig.h"
#include "collection/looks/DisplayArt.h"
#include "collection/looks/EffectArt.h"
#include "collection/looks/LookIcons.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/PetArt.h"
#include "collection/looks/StageArt.h"
#include "collection/looks/WobuArt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"

namespace wobu {
namespace {

using Builder = std::function<void(GameObject&)>;

// Source of both the registration and FixedLookTemplatePaths, so an entry added here reaches the
// two together. The list is built anew on each call.
std::vector<std::pair<std::string, Builder>> Fixed() {
  std::vector<std::pair<std::string, Builder>> t = {
      {"Wobus/Avatar", [](GameObject& r) { WobuArt::BuildSpecial(r, SpecialWobu::Avatar); }},
      {"Wobus/Rocket", [](GameObject& r) { WobuArt::BuildSpecial(r, SpecialWobu::Rocket); }},
      {"Wobus/Shield", [](GameObject& r) { WobuArt::BuildSpecial(r, SpecialWobu::Shield); }},
      {"Wobus/PetEgg", [](GameObject& r) { WobuArt::BuildSpecial(r, SpecialWobu::PetEgg); }},
      {"Wobus/AppearGhost", [](GameObject& r) { WobuArt::BuildGhost(r); }},
      {"Wobus/DisappearGhost", [](GameObject& r) { WobuArt::BuildGhost(r); }},
      {"Wobus/FailObject", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Spikes); }},
      {"Wobus/FailObject/Spikes", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Spikes); }},
      {"Wobus/FailObject/Bird", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Bird); }},
      {"Wobus/FailObject/Thundercloud", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Thundercloud); }},
      {"Wobus/OverAppearFailGhost", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Thundercloud); }},
      {"Wobus/OverDisappearFailGhost", [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Thundercloud); }},
      {"Displays/Score", [](GameObject& r) { DisplayArt::BuildScore(r); }},
      {"Displays/Bonus", [](GameObject& r) { DisplayArt::BuildBonus(r); }},
      {"Displays/ScoreLine", [](GameObject& r) { DisplayArt::BuildScoreLine(r); }},
      {"Displays/HighScoreLine", [](GameObject& r) { DisplayArt::BuildHighScoreLine(r); }},
  };
  // The builder copies the name, because it runs long after the loop variable is gone.
  for (const auto& name : EffectArt::Names())
    t.push_back({"Effects/" + name, [name](GameObject& r) { EffectArt::Build(r, name); }});
  return t;
}

// "Prefix/<name>" for rows whose look file exists.
void PerRow(TemplateRegistry& registry, const std::string& prefix, bool (*exists)(const std::string&),
            std::function<void(GameObject&, const std::string&)> build) {
  // The handler gets the whole path and cuts the prefix off: "Pets/x" gives "x". An empty name, a
  // further slash or a missing look file gives an empty Template. The lambdas capture copies,
  // since they outlive this call.
  registry.RegisterPrefix(prefix, [prefix, exists, build](const std::string& path) -> Template {
    const std::string name = path.substr(prefix.size());
    if (name.empty() || name.find('/') != std::string::npos || !exists(name)) return {};
    return Template(name, [build, name](GameObject& root) { build(root, name); });
  });
}

}  // namespace

const std::vector<std::string>& FixedLookTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const auto& [path, b] : Fixed()) out.push_back(path);
    return out;
  }();
  return paths;
}

void RegisterLookTemplates(TemplateRegistry& registry) {
  for (auto& [path, build] : Fixed()) registry.Register(path, build);

  // The file may exist and still fail to parse; Avatar then returns null and the root is left as
  // it was. The rows below guard their looks in the same way.
  PerRow(registry, "Avatars/", &LookLibrary::HasAvatar, [](GameObject& r, const std::string& n) {
    if (const AvatarLook* look = LookLibrary::Shared().Avatar(n)) AvatarRig::Build(r, *look);
  });
  PerRow(registry, "Backgrounds/", &LookLibrary::HasStage, [](GameObject& r, const std::string& n) {
    if (const StageLook* look = LookLibrary::Shared().Stage(n)) StageArt::BuildBackdrop(r, *look);
  });
  // Tables, backdrops and stage icons share one look file, so the same name works under all three
  // prefixes.
  PerRow(registry, "Tables/", &LookLibrary::HasStage, [](GameObject& r, const std::string& n) {
    if (const StageLook* look = LookLibrary::Shared().Stage(n)) StageArt::BuildTable(r, *look);
  });
  PerRow(registry, "Pets/", &LookLibrary::HasPet, [](GameObject& r, const std::string& n) {
    if (const PetLook* look = LookLibrary::Shared().Pet(n)) PetArt::BuildPet(r, *look);
  });
  PerRow(registry, "Eggs/", &LookLibrary::HasPet, [](GameObject& r, const std::string& n) {
    if (const PetLook* look = LookLibrary::Shared().Pet(n)) PetArt::BuildEgg(r, *look);
  });
  PerRow(registry, "AvatarIcons/", &LookLibrary::HasAvatar,
         [](GameObject& r, const std::string& n) { LookIcons::Build(r, 1, n); });
  PerRow(registry, "BackgroundIcons/", &LookLibrary::HasStage,
         [](GameObject& r, const std::string& n) { LookIcons::Build(r, 2, n); });
  PerRow(registry, "PetIcons/", &LookLibrary::HasPet,
         [](GameObject& r, const std::string& n) { LookIcons::Build(r, 3, n); });

  // Wobus/<stage>/Wobu_<n>: n from 1 up to the stage's number of skins.
  registry.RegisterPrefix("Wobus/", [](const std::string& path) -> Template {
    // 6 is the length of "Wobus/". Fixed paths under this prefix do not match here: "Wobus/Rocket"
    // has no second slash, and the leaf of "Wobus/FailObject/Bird" does not begin with Wobu_.
    const std::string rest = path.substr(6);
    const size_t slash = rest.find('/');
    if (slash == std::string::npos) return {};
    const std::string stage = rest.substr(0, slash), leaf = rest.substr(slash + 1);
    // 5 is the length of "Wobu_", so at least one character must follow it. HasStage comes before
    // Stage so that an unknown stage is turned down without an error line.
    if (leaf.rfind("Wobu_", 0) != 0 || leaf.size() <= 5 || !LookLibrary::HasStage(stage)) return {};
    char* end = nullptr;
    const long n = std::strtol(leaf.c_str() + 5, &end, 10);
    // Trailing characters are refused, as in "Wobu_2a". Testing n < 1 first keeps a negative
    // number from becoming a huge size_t in the next check; a number too big for long is capped by
    // strtol and fails that check.
    if (*end != '\0' || n < 1) return {};
    const StageLook* look = LookLibrary::Shared().Stage(stage);
    if (!look || static_cast<size_t>(n) > look->blocks.size()) return {};
    // Captures the stage's name and not the look pointer, which would dangle if the library were
    // cleared before the builder runs. Wobu_2 builds blocks[1].
    return Template(leaf, [stage, n](GameObject& root) {
      if (const StageLook* l = LookLibrary::Shared().Stage(stage))
        WobuArt::BuildStageBlock(root, *l, static_cast<size_t>(n - 1));
    });
  });
}

}  // namespace wobu
