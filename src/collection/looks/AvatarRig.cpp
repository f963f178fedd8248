/*
 * Turns a look into a layered paper doll. MakePlan works out a list of nodes and a list of
 * drawings from the look, the joints in Rig.json and the outfit data, without creating objects.
 * Build turns that plan into game objects with a sorting group and an animator, and StandingSvg
 * turns the same plan into flat SVG content, so both show the same figure. Most choices that have
 * no drawing are replaced by a plain one with a warning, so a faulty look still gives a figure.
 */
#include "collection/looks/AvatarRig.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/SvgPrint.h"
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

using json = nlohmann::json;

// The joints are SVG pixels in the frame shared by the drawings. The outfit data holds, per style,
// the sleeve, the leg mode and the tones of sleeves and cuffs.
struct RigFrame {
  std::map<std::string, Vector2> joints;
  json outfits = json::object();
};

const RigFrame& Frame() {
  static RigFrame frame;
  static bool loaded = false;
  if (!loaded) {
    // The flag is set before loading, so a failed load is not tried again. The data also stays
    // when the asset roots change, unlike the texts in ArtLibrary.
    loaded = true;
    if (auto text = Resources::LoadText("Art/Girl/Rig.json")) {
      // The last two arguments turn exceptions off and allow comments. Malformed text then gives a
      // value that is not an object, and the test below skips it.
      json j = json::parse(*text, nullptr, false, true);
      if (j.is_object()) {
        for (auto& [k, v] : j.items())
          if (v.is_array() && v.size() == 2) frame.joints[k] = {v[0].get<float>(), v[1].get<float>()};
      }
    }
    if (auto text = Resources::LoadText("Art/Girl/Outfits.json")) {
      json j = json::parse(*text, nullptr, false, true);
      if (j.is_object()) frame.outfits = j;
    }
    if (frame.joints.empty()) Log::Error("The girl's joints (Art/Girl/Rig.json) are missing.");
  }
  return frame;
}

// An unknown joint gives (0, 0), so its parts land at the frame's corner instead of stopping the
// build.
Vector2 Joint(const std::string& name) {
  const auto& j = Frame().joints;
  auto it = j.find(name);
  return it == j.end() ? Vector2{} : it->second;
}

// A node at `joint`, placed relative to its parent's joint.
GameObject* Node(Transform* parent, const std::string& name, Vector2 joint, Vector2 parentJoint) {
  GameObject* go = GameObject::Create(name, parent);
  // Only the difference to the parent counts. A joint at (200, 300) under one at (200, 200) gives
  // (0, -1, 0), one unit below it.
  go->transform()->SetLocalPosition(ArtLibrary::Units({joint.x - parentJoint.x, joint.y - parentJoint.y}));
  return go;
}

// Sorting orders of the parts (one sorting group per rig).
enum Order {
  // Lower values lie further back. Further accessories of a slot add 0, 1, 2 to their base, so the
  // gaps are their room: a third head accessory at 6 + 2 already shares the order of the first
  // face accessory.
  kWings = -30, kBackItem = -26, kTail = -24, kAccessoryBack = -22, kHairBack = -20, kLegs = -16, kShoes = -14,
  kBottom = -10, kOutfit = -8, kNeck = -4, kFace = 0, kEyes = 2, kHairFront = 4, kHeadAccessory = 6,
  kFaceAccessory = 8, kItem = -2, kArms = 12
};

// An unknown slot gives an empty text, and MakePlan then draws the plain item in the hand.
std::string FolderOf(const std::string& slot) {
  static const std::map<std::string, std::string> folders = {
      {"head", "Head"}, {"face", "Face"}, {"neck", "Neck"}, {"back", "Back"},
      {"wings", "Wings"}, {"tail", "Tails"}, {"hand", "Items"}};
  auto it = folders.find(slot);
  return it == folders.end() ? std::string() : it->second;
}

}  // namespace

bool AvatarRig::HidesHair(const std::string& kind) {
  // A kind must end in "Hood" and have something before it: "catHood" counts, "Hood" alone does
  // not. The knight's helmet is the one exception by name.
  return kind.size() > 4 && kind.compare(kind.size() - 4, 4, "Hood") == 0 ? true : kind == "knightHelmet";
}

ArtPalette AvatarRig::Palette(const AvatarLook& look) {
  ArtPalette p;
  p.Set("skin", look.skin);
  p.Set("eyes", look.eyes);
  p.Set("cheeks", look.cheeks);
  p.Set("hair", look.hair);
  p.Set("outfit", look.outfit);
  p.Set("accent", look.accent);
  p.Set("pattern", look.patternColor);
  p.Set("bottom", look.bottom);
  p.Set("shoes", look.shoes);
  // This is a default; MakePlan copies the palette for each accessory and puts its own colour
  // here.
  p.Set("acc", look.accent);
  const json& meta = Frame().outfits.contains(look.outfitStyle) ? Frame().outfits[look.outfitStyle] : json::object();
  // Tones are token names such as "outfit.s", resolved against the colours set above, so those
  // must come first. A name that does not resolve falls back to the outfit's colour.
  auto tone = [&](const char* key, const char* fallback) {
    std::string t = meta.is_object() && meta.contains(key) ? meta[key].get<std::string>() : std::string(fallback);
    return p.Resolve(t).value_or(look.outfit);
  };
  p.Set("sleeve", tone("sleeveTone", "outfit"));
  p.Set("cuff", tone("cuffTone", "accent"));
  // Legs take the outfit's colour for a suit, the bottom's for pants or tights, and otherwise the
  // skin.
  const std::string legs = meta.is_object() ? meta.value("legs", std::string("bottom")) : std::string("bottom");
  if (legs == "outfit") {
    p.Set("legs", look.outfit);
  } else if (legs == "bottom" && (look.bottomStyle == "pants" || look.bottomStyle == "tights")) {
    p.Set("legs", look.bottom);
  } else {
    p.Set("legs", look.skin);
  }
  return p;
}

// Parents must be listed before their children, because Build looks each parent up while going
// through the list. The nodes are the same for every look; only the pieces differ.
AvatarRig::Plan AvatarRig::MakePlan(const AvatarLook& look) {
  ArtLibrary& art = ArtLibrary::Shared();
  const RigFrame& frame = Frame();
  const ArtPalette palette = Palette(look);
  Plan plan;
  auto node = [&](const std::string& path, Vector2 joint, Vector2 parentJoint) {
    plan.nodes.push_back({path, joint, parentJoint});
  };
  auto piece = [&](const std::string& nodePath, const std::string& name, const std::string& artPath,
                   const ArtPalette& p, int order, Vector2 joint, std::string print = {}, bool active = true) {
    plan.pieces.push_back({nodePath, name, artPath, p, order, joint, std::move(print), active});
  };

  const std::string& outfitStyle = look.outfitStyle;
  // An unknown style leaves a null value here, which the next test treats like a missing drawing.
  json meta = frame.outfits.contains(outfitStyle) ? frame.outfits[outfitStyle] : json();
  std::string outfitPath = "Art/Girl/Outfits/" + outfitStyle + ".svg";
  if (!meta.is_object() || !art.Exists(outfitPath)) {
    Log::Warning("The avatar " + look.assetName + " wears an outfit \"" + outfitStyle +
                 "\" that has no drawing; the plain dress is drawn.");
    outfitPath = "Art/Girl/Outfits/dress.svg";
    meta = frame.outfits.contains("dress") ? frame.outfits["dress"] : json::object();
  }
  const std::string sleeve = meta.value("sleeve", std::string("long"));
  const std::string legsMode = meta.value("legs", std::string("bottom"));

  const Vector2 origin{0, 0};
  const Vector2 middle = Joint("Spin");
  node("Rig", origin, origin);
  // Spin turns her about her middle (fever flips, hits); everything hangs from it.
  node("Rig/Spin", middle, origin);
  const std::string spin = "Rig/Spin";

  // Legs and shoes.
  std::string legKind = "bare";
  // Tights keep the "bare" drawing; they differ from bare skin only through the "legs" colour that
  // Palette sets.
  if (legsMode == "outfit") legKind = "suit";
  else if (legsMode == "bottom" && look.bottomStyle == "pants") legKind = "pants";
  std::string shoes = look.shoesStyle;
  // The right shoe is tested for both, so shoes must come as a pair of files.
  if (!art.Exists("Art/Girl/Shoes/" + shoes + "_R.svg")) {
    Log::Warning("The avatar " + look.assetName + " wears shoes \"" + shoes + "\" that have no drawing; sneakers are drawn.");
    shoes = "sneakers";
  }
  for (const char* side : {"L", "R"}) {
    const std::string s = side;
    const Vector2 j = Joint("Leg" + s);
    node(spin + "/Leg" + s, j, middle);
    piece(spin + "/Leg" + s, "Leg", "Art/Girl/Legs/" + legKind + "_" + s + ".svg", palette, kLegs, j);
    piece(spin + "/Leg" + s, "Shoe", "Art/Girl/Shoes/" + shoes + "_" + s + ".svg", palette, kShoes, j);
  }

  // Body at the hips.
  const Vector2 hips = Joint("Body");
  const std::string body = spin + "/Body";
  node(body, hips, middle);
  std::string print;
  // A print needs a known pattern and an outfit whose root names its pattern area. Without the
  // area the outfit is drawn plain and nothing is logged.
  if (look.pattern != "plain") {
    if (!SvgPrint::IsKnown(look.pattern)) {
      Log::Warning("The avatar " + look.assetName + " has a print \"" + look.pattern + "\" that is not drawn.");
    } else if (const std::string* src = art.Source(outfitPath)) {
      if (auto area = SvgText::RootAttribute(*src, "data-pattern-area"))
        print = SvgPrint::Make(look.pattern, ArtPalette::Hex(look.patternColor), SvgText::Areas(*area));
    }
  }
  piece(body, "Outfit", outfitPath, palette, kOutfit, hips, print);
  // A bottom is drawn only when the outfit leaves the legs to it, so a suit or a long dress can
  // rule it out. At -10 it lies under the outfit at -8.
  if (legsMode == "bottom" && look.bottomStyle != "none") {
    const std::string path = "Art/Girl/Bottoms/" + look.bottomStyle + ".svg";
    if (art.Exists(path)) {
      piece(body, "Bottom", path, palette, kBottom, hips);
    } else {
      Log::Warning("The avatar " + look.assetName + " wears a bottom \"" + look.bottomStyle + "\" that has no drawing.");
    }
  }
  const Vector2 backJ = Joint("Back"), wingsJ = Joint("Wings"), tailJ = Joint("Tail");
  // Back, wings and tail get their nodes even when she wears nothing there, so the one controller
  // used in Build meets the same paths in each rig.
  node(body + "/Back", backJ, hips);
  node(body + "/Wings", wingsJ, hips);
  // The wings turn about points 5 pixels, or 0.05 units, to either side of the middle.
  const Vector2 wingRoots[2] = {{wingsJ.x - 5, wingsJ.y}, {wingsJ.x + 5, wingsJ.y}};
  node(body + "/Wings/WingL", wingRoots[0], wingsJ);
  node(body + "/Wings/WingR", wingRoots[1], wingsJ);
  node(body + "/Tail", tailJ, hips);

  // Head at the neck.
  const Vector2 neck = Joint("Head");
  const std::string head = body + "/Head";
  node(head, neck, hips);
  bool hideHair = false;
  for (const auto& a : look.accessories)
    if (a.slot == "head" && HidesHair(a.kind)) hideHair = true;
  // A hood or helmet drops the back hair only; the front hair is still added below.
  if (!hideHair) piece(head, "HairBack", "Art/Girl/Hair/Back_" + look.hairStyle + ".svg", palette, kHairBack, neck);
  piece(head, "Face", "Art/Girl/Head.svg", palette, kFace, neck);
  const Vector2 faceJ = Joint("Face");
  node(head + "/Eyes", faceJ, neck);
  // Every expression is built at once, and only "Open" here and "Smile" below start active.
  // Changing her face is then a matter of switching objects, without loading art.
  for (const char* e : {"Open", "Closed", "Happy", "Hurt", "Wide"})
    piece(head + "/Eyes", e, std::string("Art/Girl/Eyes_") + e + ".svg", palette, kEyes, faceJ, {},
          std::string(e) == "Open");
  node(head + "/Mouth", faceJ, neck);
  for (const char* m : {"Smile", "Open", "Grin", "Wavy"})
    piece(head + "/Mouth", m, std::string("Art/Girl/Mouth_") + m + ".svg", palette, kEyes, faceJ, {},
          std::string(m) == "Smile");
  std::string front = "Art/Girl/Hair/Front_" + look.hairStyle + "_" + look.bangs + ".svg";
  if (!art.Exists(front)) {
    Log::Warning("The avatar " + look.assetName + " has hair \"" + look.hairStyle + "/" + look.bangs +
                 "\" that has no drawing; short hair is drawn.");
    front = "Art/Girl/Hair/Front_short_straight.svg";
  }
  piece(head, "HairFront", front, palette, kHairFront, neck);

  // Arms at the shoulders; the item in the right hand.
  for (const char* side : {"L", "R"}) {
    const std::string s = side;
    const Vector2 j = Joint("Arm" + s);
    node(body + "/Arm" + s, j, hips);
    piece(body + "/Arm" + s, "Arm", "Art/Girl/Arms/" + sleeve + "_" + s + ".svg", palette, kArms, j);
  }
  const Vector2 handJ = Joint("Item");
  const std::string item = body + "/ArmR/Item";
  // The item hangs from the right arm and so follows its swing; its place is therefore measured
  // from that arm's joint.
  node(item, handJ, Joint("ArmR"));

  // Accessories by slot, in list order within a slot.
  std::vector<AccessoryLook> accessories = look.accessories;
  bool hasWings = false;
  for (const auto& a : accessories) hasWings |= a.slot == "wings";
  // An angel without wings of her own gets white feather wings. They go into the copied list, so
  // the look itself stays unchanged.
  if (look.angel && !hasWings) accessories.push_back({"wings", "feather", Color::white()});
  std::map<std::string, int> perSlot;
  for (const auto& a : accessories) {
    const std::string folder = FolderOf(a.slot);
    // A new slot starts at 0. The reference counts up at the end of the pass, and the number
    // serves both the piece names and the sorting order.
    int& n = perSlot[a.slot];
    ArtPalette p = palette;
    p.Set("acc", a.color);
    std::string path = "Art/Girl/" + folder + "/" + a.kind + ".svg";
    // Wings exist as a left and a right file without a plain name, so the left one counts as proof
    // too.
    const bool known =
        !folder.empty() && (art.Exists(path) || art.Exists("Art/Girl/" + folder + "/" + a.kind + "_L.svg"));
    if (!known) {
      Log::Warning("The avatar " + look.assetName + " has an accessory \"" + a.slot + "/" + a.kind +
                   "\" that has no drawing; a plain one is drawn.");
      path = "Art/Girl/Plain/" + (folder.empty() ? std::string("Items") : folder) + ".svg";
    }
    // Extra pieces beside the main drawing: behind the head, or in front of the body.
    const std::string backPath = path.substr(0, path.size() - 4) + "_back.svg";
    // The last four characters are ".svg": "Art/Girl/Back/bag.svg" gives
    // "Art/Girl/Back/bag_front.svg".
    const std::string frontPath = path.substr(0, path.size() - 4) + "_front.svg";
    const std::string k = std::to_string(n);
    if (a.slot == "head") {
      piece(head, "HeadAccessory" + k, path, p, kHeadAccessory + n, neck);
      if (known && art.Exists(backPath)) piece(head, "HeadAccessoryBack" + k, backPath, p, kAccessoryBack + n, neck);
    } else if (a.slot == "face") {
      piece(head, "FaceAccessory" + k, path, p, kFaceAccessory + n, neck);
    } else if (a.slot == "neck") {
      piece(body, "Neck" + k, path, p, kNeck + n, hips);
    } else if (a.slot == "back") {
      piece(body + "/Back", a.kind, path, p, kBackItem + n, backJ);
      // The front part lies at -7, just over the outfit at -8 and under a neck accessory at -4.
      if (known && art.Exists(frontPath)) piece(body + "/Back", a.kind + "Front", frontPath, p, kOutfit + 1, backJ);
    } else if (a.slot == "wings") {
      // Known wings are two pieces that can move apart; the plain replacement is a single drawing
      // on their shared node.
      if (known) {
        piece(body + "/Wings/WingL", a.kind, "Art/Girl/Wings/" + a.kind + "_L.svg", p, kWings + n, wingRoots[0]);
        piece(body + "/Wings/WingR", a.kind, "Art/Girl/Wings/" + a.kind + "_R.svg", p, kWings + n, wingRoots[1]);
      } else {
        piece(body + "/Wings", a.kind, path, p, kWings + n, wingsJ);
      }
    } else if (a.slot == "tail") {
      piece(body + "/Tail", a.kind, path, p, kTail + n, tailJ);
    } else {
      // Slots that match no branch above end up in the hand, like "hand" itself.
      piece(item, a.kind, path, p, kItem + n, handJ);
    }
    ++n;
  }
  node(spin + "/PetPivot", Joint("PetPivot"), middle);
  return plan;
}

void AvatarRig::Build(GameObject& root, const AvatarLook& look) {
  const Plan plan = MakePlan(look);
  // The group keeps the negative orders inside the figure, so the whole rig sorts as one against
  // the scene.
  root.AddComponent<SortingGroup>();
  std::map<std::string, Transform*> nodes;
  for (const auto& n : plan.nodes) {
    const size_t slash = n.path.rfind('/');
    // A path without a slash hangs from the root. For the others the part before the last slash
    // must already be in the map: "Rig/Spin/Body" looks up "Rig/Spin" and is named "Body".
    Transform* parent = slash == std::string::npos ? root.transform() : nodes[n.path.substr(0, slash)];
    GameObject* go = Node(parent, slash == std::string::npos ? n.path : n.path.substr(slash + 1), n.joint, n.parentJoint);
    nodes[n.path] = go->transform();
  }
  for (const auto& p : plan.pieces) {
    // The pivot is the node's own joint, so the joint offsets cancel out and each drawing lands
    // where it lies in the frame.
    SpriteRenderer* r = ArtLibrary::AddArt(nodes[p.node], p.name, p.art, p.palette, p.order, p.joint, p.print);
    // Hidden expressions are created and then switched off, so they can be switched on later.
    if (!p.active) r->gameObject()->SetActive(false);
  }
  auto* animator = root.AddComponent<Animator>();
  // The animator comes last, when the nodes are in place. Without the controller file it is still
  // there for callers, just without animations.
  if (Resources::Exists(kControllerPath)) animator->SetController(kControllerPath);
}

// The result is the inner content without an svg element around it, so the caller supplies the
// frame. No offsets are needed, since the pieces already share one frame.
std::string AvatarRig::StandingSvg(const AvatarLook& look) {
  Plan plan = MakePlan(look);
  // SVG paints in text order, so the lowest order must come first. The stable sort keeps the
  // plan's order among equals, such as the eyes and the mouth, which share kEyes.
  std::stable_sort(plan.pieces.begin(), plan.pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.order < b.order; });
  std::string body;
  for (const auto& p : plan.pieces) {
    if (!p.active) continue;
    if (auto image = ArtLibrary::Shared().Image(p.art, p.palette, p.print)) body += SvgText::Body(image->text);
  }
  return body;
}

}  // namespace wobu
