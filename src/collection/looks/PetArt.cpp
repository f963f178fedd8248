/*
 * Assembles pets and eggs from SVG parts coloured by one palette per look. BuildPet makes a tree
 * of objects with joints for head and tail, while StandingSvg flattens the same parts into one
 * piece of SVG text, so the layer orders and the low-head shifts are written in both and must be
 * changed together. BuildEgg draws the shell with its print. Parts are chosen by putting the
 * look's words into file names, and a part with no drawing is left out or replaced.
 */
#include "collection/looks/PetArt.h"

#include <algorithm>
#include <vector>

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/EffectArt.h"
#include "collection/looks/SvgText.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

// Joints in the pixel space of the SVG art, where y grows downwards, so the neck lies 38 pixels
// above the origin.
const Vector2 kOrigin{0, 0};
const Vector2 kNeck{0, -38};
const Vector2 kTailJoint{14, -18};

// Species whose ears and head accessories are moved down and whose eyes come from the "Low" files.
bool LowHead(const std::string& species) { return species == "chick" || species == "hamster" || species == "penguin"; }

// Joints are given in whole-pet coordinates, and the difference makes the local position. Eyes
// under Head use kNeck for both, which gives zero.
GameObject* Node(Transform* parent, const std::string& name, Vector2 joint, Vector2 parentJoint) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(ArtLibrary::Units({joint.x - parentJoint.x, joint.y - parentJoint.y}));
  return go;
}

void AddAnimator(GameObject& go, const char* path) {
  auto* a = go.AddComponent<Animator>();
  if (Resources::Exists(path)) a->SetController(path);
}

}  // namespace

ArtPalette PetArt::Palette(const PetLook& look) {
  ArtPalette p;
  p.Set("body", look.body);
  p.Set("belly", look.belly);
  p.Set("eyes", look.eyes);
  p.Set("ears", look.ears);
  p.Set("tail", look.tail);
  // Only a starting value: accessories replace "acc" with their own colour in a copy of the
  // palette.
  p.Set("acc", look.body);
  p.Set("egg", look.eggBase);
  p.Set("print", look.eggPatternColor);
  return p;
}

void PetArt::BuildPet(GameObject& root, const PetLook& look) {
  ArtLibrary& art = ArtLibrary::Shared();
  const ArtPalette palette = Palette(look);
  root.AddComponent<SortingGroup>();
  GameObject* visual = GameObject::Create("Visual", root.transform());
  Transform* v = visual->transform();
  std::string species = look.species;
  // An undrawn species becomes "dog" before the body, head and eyes are chosen, so the parts
  // match. The species "none" takes the same route without a warning.
  if (!art.Exists("Art/Pets/Body_" + species + ".svg")) {
    if (species != "none")
      Log::Warning("The pet " + look.assetName + " is a \"" + species + "\", which is not drawn; a puppy is drawn.");
    species = "dog";
  }
  const bool low = LowHead(species);
  if (look.tailKind != "none") {
    GameObject* tail = Node(v, "Tail", kTailJoint, kOrigin);
    const std::string path = "Art/Pets/Tail_" + look.tailKind + ".svg";
    if (art.Exists(path)) {
      ArtLibrary::AddArt(tail->transform(), "TailArt", path, palette, -3, kTailJoint);
    } else {
      Log::Warning("The pet " + look.assetName + " has a tail \"" + look.tailKind + "\" that is not drawn.");
    }
  }
  ArtLibrary::AddArt(v, "Body", "Art/Pets/Body_" + species + ".svg", palette, 0, kOrigin);
  GameObject* head = Node(v, "Head", kNeck, kOrigin);
  Transform* h = head->transform();
  if (look.earsKind != "none") {
    const std::string path = "Art/Pets/Ears_" + look.earsKind + ".svg";
    if (art.Exists(path)) {
      // Floppy ears lie over the head art (3 against 2); other kinds lie behind the body (-1
      // against 0).
      const bool front = look.earsKind == "floppy";
      SpriteRenderer* ears = ArtLibrary::AddArt(h, "Ears", path, palette, front ? 3 : -1, kNeck);
      // Equals the 10 pixels in StandingSvg: 100 pixels make one unit, and y points up here but
      // down in SVG.
      if (low) ears->transform()->SetLocalPosition({0, -0.1f, 0});
    } else {
      Log::Warning("The pet " + look.assetName + " has ears \"" + look.earsKind + "\" that are not drawn.");
    }
  }
  ArtLibrary::AddArt(h, "HeadArt", "Art/Pets/Head_" + species + ".svg", palette, 2, kNeck);
  GameObject* eyes = Node(h, "Eyes", kNeck, kNeck);
  const std::string family = low ? "Low" : "High";
  ArtLibrary::AddArt(eyes->transform(), "Open", "Art/Pets/Eyes_Open" + family + ".svg", palette, 3, kNeck);
  SpriteRenderer* closed =
      ArtLibrary::AddArt(eyes->transform(), "Closed", "Art/Pets/Eyes_Closed" + family + ".svg", palette, 3, kNeck);
  closed->gameObject()->SetActive(false);
  int n = 0;
  for (const auto& a : look.accessories) {
    // A fresh copy for each accessory keeps one item's colour from reaching the next.
    ArtPalette p = palette;
    p.Set("acc", a.color);
    const std::string path = "Art/Pets/Accessories/" + a.kind + ".svg";
    if (!art.Exists(path)) {
      Log::Warning("The pet " + look.assetName + " has an accessory \"" + a.kind + "\" that is not drawn.");
      continue;
    }
    if (a.slot == "head") {
      SpriteRenderer* r = ArtLibrary::AddArt(h, "HeadAccessory", path, p, 5, kNeck);
      if (low) r->transform()->SetLocalPosition({0, -0.12f, 0});
    } else if (a.slot == "back") {
      ArtLibrary::AddArt(v, "Back", path, p, -2, kOrigin);
    } else if (a.slot == "hand") {
      ArtLibrary::AddArt(v, "Item", path, p, 6, kOrigin);
    } else {
      // Any slot other than head, back and hand lands here. The counter gives each such item its
      // own order, 4 and then 5, so later ones lie on top.
      ArtLibrary::AddArt(v, "Neck", path, p, 4 + n++, kOrigin);
    }
  }
  AddAnimator(root, "Animations/Pet/Pet.json");

  // Both effects are built along with the pet but start switched off.
  GameObject* once = GameObject::Create("OnceEffect", root.transform());
  EffectArt::Build(*once, "PetSkill");
  once->SetActive(false);
  GameObject* rocket = GameObject::Create("RocketEffect", root.transform());
  EffectArt::Build(*rocket, "PetRocket");
  rocket->SetActive(false);
}

std::string PetArt::StandingSvg(const PetLook& look) {
  ArtLibrary& art = ArtLibrary::Shared();
  const ArtPalette palette = Palette(look);
  // Unlike BuildPet, no puppy is put in here: a species without a body drawing gives the NoPet
  // picture, or an empty string if that has no image. SVG scales first and then moves, so the
  // point (10, 20) lands at (7, -31).
  if (!art.Exists("Art/Pets/Body_" + look.species + ".svg")) {
    auto paw = art.Image("Art/Pets/NoPet.svg", palette);
    return paw ? "<g transform=\"translate(0 -45) scale(0.7)\">" + SvgText::Body(paw->text) + "</g>" : std::string();
  }
  const bool low = LowHead(look.species);
  struct Layer {
    int order;
    std::string path;
    ArtPalette palette;
    float dy;
  };
  std::vector<Layer> layers;
  if (look.tailKind != "none") layers.push_back({-3, "Art/Pets/Tail_" + look.tailKind + ".svg", palette, 0});
  if (look.earsKind != "none")
    layers.push_back({look.earsKind == "floppy" ? 3 : -1, "Art/Pets/Ears_" + look.earsKind + ".svg", palette, low ? 10.0f : 0});
  layers.push_back({0, "Art/Pets/Body_" + look.species + ".svg", palette, 0});
  layers.push_back({2, "Art/Pets/Head_" + look.species + ".svg", palette, 0});
  layers.push_back({3, std::string("Art/Pets/Eyes_Open") + (low ? "Low" : "High") + ".svg", palette, 0});
  for (const auto& a : look.accessories) {
    ArtPalette p = palette;
    p.Set("acc", a.color);
    const int order = a.slot == "head" ? 5 : (a.slot == "back" ? -2 : (a.slot == "hand" ? 6 : 4));
    layers.push_back({order, "Art/Pets/Accessories/" + a.kind + ".svg", p, a.slot == "head" && low ? 12.0f : 0});
  }
  // SVG paints in document order, so ascending order runs from back to front. The sort must be
  // stable: floppy ears and eyes share order 3, and the eyes stay on top because they were added
  // later.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::string body;
  for (const auto& l : layers) {
    // Undrawn parts are skipped without a warning here.
    if (!art.Exists(l.path)) continue;
    auto image = art.Image(l.path, l.palette);
    if (!image) continue;
    body += l.dy != 0 ? "<g transform=\"translate(0 " + std::to_string(l.dy) + ")\">" + SvgText::Body(image->text) + "</g>"
                      : SvgText::Body(image->text);
  }
  return body;
}

void PetArt::BuildEgg(GameObject& root, const PetLook& look) {
  ArtLibrary& art = ArtLibrary::Shared();
  const ArtPalette palette = Palette(look);
  root.AddComponent<SortingGroup>();
  GameObject* visual = GameObject::Create("Visual", root.transform());
  std::string print;
  std::string printPath = "Art/Pets/EggPrints/" + look.eggPattern + ".svg";
  if (!art.Exists(printPath)) {
    Log::Warning("The pet " + look.assetName + " has an egg print \"" + look.eggPattern + "\" that is not drawn.");
    printPath = "Art/Pets/EggPrints/plain.svg";
  }
  // The print is coloured first and then handed to AddArt as extra content for the egg's own
  // image, so egg and print form one sprite. With no source the print stays empty and the egg is
  // still built.
  if (const std::string* src = art.Source(printPath)) print = SvgText::Body(palette.Apply(*src));
  ArtLibrary::AddArt(visual->transform(), "Egg", "Art/Pets/Egg.svg", palette, 0, kOrigin, print);
  SpriteRenderer* shine =
      ArtLibrary::AddArt(visual->transform(), "Shine", "Art/Effects/Sparkle.svg", ArtPalette{}, 1, kOrigin);
  shine->transform()->SetLocalPosition({0.16f, 0.66f, 0});
  shine->transform()->SetLocalScale({0.5f, 0.5f, 1});
  // The shine sits one order above the egg and starts hidden.
  shine->gameObject()->SetActive(false);
  AddAnimator(root, "Animations/Pet/Egg.json");
}

}  // namespace wobu
