/*
 * Builds the node trees of blocks, ghosts and fail objects under a root from the caller. Every
 * block begins with BlockFrame, which makes the shared parts and returns the Visual node; BodyArt
 * then puts the body first among that node's children, and an emblem or face may follow. Fail
 * objects have a smaller tree of their own with the same "Visual" and "Collider" names. Components
 * and children are added on each call, so a root should be built only once.
 */
#include "collection/looks/WobuArt.h"

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/SvgText.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

// Higher orders are drawn over lower ones. The emblem stays under the gleam and sparkle, and the
// board covers them all.
constexpr int kBodyOrder = 0, kFaceOrder = 1, kEmblemOrder = 2, kGleamOrder = 5, kSparkleOrder = 6, kBoardOrder = 8;
const Vector2 kBottom{0, 0};

void AddAnimator(GameObject& go, const char* path) {
  auto* a = go.AddComponent<Animator>();
  // The Animator is added even when its file does not exist; it is then left without a controller.
  if (Resources::Exists(path)) a->SetController(path);
}

// The common block tree around a body drawn by `body`.
Transform* BlockFrame(GameObject& root, bool withBoard) {
  root.AddComponent<SortingGroup>();
  GameObject* visual = GameObject::Create("Visual", root.transform());
  const ArtPalette none;
  SpriteRenderer* gleam = ArtLibrary::AddArt(visual->transform(), "Gleam", "Art/Blocks/Gleam.svg", none, kGleamOrder, kBottom);
  // Fully transparent at rest but still active, so raising the alpha is enough to show it; the
  // sparkle below is switched off as an object instead.
  gleam->SetColor({1, 1, 1, 0});
  SpriteRenderer* sparkle =
      ArtLibrary::AddArt(visual->transform(), "Sparkle", "Art/Blocks/Sparkle.svg", none, kSparkleOrder, {0, 0});
  sparkle->gameObject()->transform()->SetLocalPosition({-0.86f, 1.66f, 0});
  sparkle->gameObject()->SetActive(false);
  if (withBoard) {
    GameObject* board = GameObject::Create("Board", root.transform());
    ArtLibrary::AddArt(board->transform(), "Plank", "Art/Blocks/Board.svg", none, kBoardOrder, kBottom);
    // The board has an Animator of its own beside the one on the root, so it can be moved apart
    // from the block.
    AddAnimator(*board, WobuArt::kBoardControllerPath);
  }
  // An empty node that marks the place, one unit above the block's bottom. StageArt::BuildTable
  // finds it by this name to rename it, so the two have to agree.
  GameObject* collider = GameObject::Create("Collider", root.transform());
  collider->transform()->SetLocalPosition({0, 1, 0});
  AddAnimator(root, WobuArt::kControllerPath);
  return visual->transform();
}

SpriteRenderer* BodyArt(Transform* visual, const std::string& path, const ArtPalette& p, std::string_view print = {}) {
  SpriteRenderer* r = ArtLibrary::AddArt(visual, "Body", path, p, kBodyOrder, kBottom, print);
  // The gleam and sparkle are drawn over the body: keep the body first among the children.
  r->gameObject()->transform()->SetSiblingIndex(0);
  return r;
}

// Gives null when the image cannot be had, and the two ghost face getters pass that on to their
// callers.
std::shared_ptr<Sprite> Plain(const std::string& path, Vector2 joint) {
  auto image = ArtLibrary::Shared().Image(path, ArtPalette{});
  return image ? ArtLibrary::SpriteAt(*image, joint) : nullptr;
}

}  // namespace

void WobuArt::BuildStageBlock(GameObject& root, const StageLook& stage, size_t index, bool withBoard) {
  Transform* visual = BlockFrame(root, withBoard);
  // The frame already stands at this point, so a stage without skins still yields a block with
  // collider and Animator, only without a body. Returning here also keeps the modulo below from
  // dividing by zero.
  if (stage.blocks.empty()) {
    Log::Error("The stage " + stage.assetName + " has no block skins.");
    return;
  }
  // Skins repeat when the index runs past the list: with three skins, index 4 takes the second
  // one.
  const BlockLook& b = stage.blocks[index % stage.blocks.size()];
  ArtPalette p;
  p.Set("face", b.face);
  p.Set("top", b.top);
  p.Set("print", b.patternColor);
  std::string print;
  const std::string printPath = "Art/Blocks/Prints/" + b.pattern + ".svg";
  if (const std::string* src = ArtLibrary::Shared().Source(printPath)) {
    // The skin's colours are filled in first, then the root tags come off, leaving a fragment to
    // hand on with the body. A print without a file leaves this empty, and the body is drawn
    // plain.
    print = SvgText::Body(p.Apply(*src));
  } else {
    Log::Warning("The stage " + stage.assetName + " has a block print \"" + b.pattern + "\" that is not drawn.");
  }
  BodyArt(visual, "Art/Blocks/Body.svg", p, print);
}

// The body and its emblem are separate sprites under Visual, so they move together with it while
// the emblem can still be animated alone.
void WobuArt::BuildSpecial(GameObject& root, SpecialWobu kind) {
  Transform* visual = BlockFrame(root, true);
  const ArtPalette none;
  switch (kind) {
    case SpecialWobu::Rocket: {
      BodyArt(visual, "Art/Blocks/Items/Rocket.svg", none);
      SpriteRenderer* ship =
          ArtLibrary::AddArt(visual, "Emblem", "Art/Blocks/Items/RocketShip.svg", none, kEmblemOrder, kBottom);
      // As a child of the ship the flame follows it. One order lower puts it behind the ship but
      // still in front of the body.
      SpriteRenderer* flame = ArtLibrary::AddArt(ship->transform(), "Flame", "Art/Blocks/Items/RocketFlame.svg", none,
                                                 kEmblemOrder - 1, {0, -44});
      // Makes up for the joint above: 44 pixels up in the art, where y points down, against 0.44
      // units up here. The flame keeps its place and turns or scales about that point.
      flame->transform()->SetLocalPosition({0, 0.44f, 0});
      AddAnimator(*flame->gameObject(), "Animations/Effects/Flicker.json");
      break;
    }
    case SpecialWobu::Shield:
      BodyArt(visual, "Art/Blocks/Items/Shield.svg", none);
      ArtLibrary::AddArt(visual, "Emblem", "Art/Blocks/Items/ShieldEmblem.svg", none, kEmblemOrder, kBottom);
      break;
    case SpecialWobu::Avatar:
      BodyArt(visual, "Art/Blocks/Items/Gift.svg", none);
      ArtLibrary::AddArt(visual, "Emblem", "Art/Blocks/Items/GiftBow.svg", none, kEmblemOrder, kBottom);
      break;
    case SpecialWobu::PetEgg: {
      BodyArt(visual, "Art/Blocks/Items/EggCrate.svg", none);
      ArtPalette egg;
      egg.Set("egg", Color::FromBytes(0xFF, 0xF6, 0xE5));
      egg.Set("eggPrint", Color::FromBytes(0x7E, 0xC8, 0xF2));
      SpriteRenderer* nest =
          ArtLibrary::AddArt(visual, "Emblem", "Art/Blocks/Items/EggNest.svg", egg, kEmblemOrder, kBottom);
      AddAnimator(*nest->gameObject(), "Animations/Effects/Wobble.json");
      break;
    }
  }
}

void WobuArt::BuildGhost(GameObject& root) {
  Transform* visual = BlockFrame(root, true);
  SpriteRenderer* body = BodyArt(visual, "Art/Blocks/Ghost/Body.svg", ArtPalette{});
  // The face below gets a higher alpha than this, 0.9 against 0.72, so it stands out from the
  // see-through body.
  body->SetColor({1, 1, 1, 0.72f});
  SpriteRenderer* face = ArtLibrary::AddSprite(visual, "Face", GhostFaceSprite(), kFaceOrder);
  face->SetColor({1, 1, 1, 0.9f});
  // Right behind the body, which BodyArt has put at index 0; this has to come after that call.
  face->transform()->SetSiblingIndex(1);
}

// Both faces use the joint that BuildGhost uses for "Face", so one can replace the other there
// without an offset.
std::shared_ptr<Sprite> WobuArt::GhostFaceSprite() { return Plain("Art/Blocks/Ghost/Face.svg", kBottom); }
std::shared_ptr<Sprite> WobuArt::GhostStopFaceSprite() { return Plain("Art/Blocks/Ghost/StopFace.svg", kBottom); }

void WobuArt::BuildFailObject(GameObject& root, FailArt kind) {
  root.AddComponent<SortingGroup>();
  GameObject* visual = GameObject::Create("Visual", root.transform());
  Transform* v = visual->transform();
  const ArtPalette none;
  // The spikes keep this controller; the other cases replace it before it is set at the end.
  const char* controller = "Animations/Fail/Spikes.json";
  switch (kind) {
    case FailArt::Spikes:
      ArtLibrary::AddArt(v, "Body", "Art/Fail/Spikes.svg", none, 0, {0, 0});
      break;
    case FailArt::Bird:
      ArtLibrary::AddArt(v, "WingDown", "Art/Fail/BirdWingDown.svg", none, -1, {10, 0});
      ArtLibrary::AddArt(v, "Body", "Art/Fail/Bird.svg", none, 0, {0, 0});
      ArtLibrary::AddArt(v, "WingUp", "Art/Fail/BirdWingUp.svg", none, 1, {10, 0});
      // The wings' joint is 10 pixels to the right of the art's origin, and 0.1 units here puts
      // them back in place, so they flap about the shoulder. One wing lies behind the body and one
      // in front.
      for (const char* w : {"WingDown", "WingUp"}) v->Find(w)->SetLocalPosition({0.1f, 0, 0});
      controller = "Animations/Fail/Bird.json";
      break;
    case FailArt::Thundercloud: {
      SpriteRenderer* bolt = ArtLibrary::AddArt(v, "Bolt", "Art/Fail/Bolt.svg", none, -1, {0, 40});
      // The same pairing with y turned over: a joint 40 pixels down in the art is -0.4 units in
      // the scene. Order -1 hides the top of the bolt behind the cloud.
      bolt->transform()->SetLocalPosition({0, -0.4f, 0});
      ArtLibrary::AddArt(v, "Body", "Art/Fail/Cloud.svg", none, 0, {0, 0});
      controller = "Animations/Fail/Thundercloud.json";
      break;
    }
  }
  // Left at the root's origin, unlike a block's, which sits one unit up.
  GameObject::Create("Collider", root.transform());
  AddAnimator(root, controller);
}

}  // namespace wobu
