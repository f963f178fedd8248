/*
 * Turns template paths into ready-made flying objects. RegisterWobuTemplates ties paths to build
 * functions, and these call BuildRoot, which runs the look first and then adds the component of
 * the kind, the physics, the animator, the collision shape and, for blocks, the board. Stage skins
 * go through a prefix rule that parses the path and checks its number against the look; the other
 * kinds have fixed paths from PathOf. GetWobuTemplates collects the skins of a stage by counting
 * up from 1.
 */
#include "run/blocks/WobuTemplates.h"

#include <memory>
#include <optional>

#include "collection/looks/LookLibrary.h"
#include "collection/looks/WobuArt.h"
#include "data/tables/AvatarData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "run/blocks/AppearGhost.h"
#include "run/blocks/DisappearGhost.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/OverAppearFailGhost.h"
#include "run/blocks/OverDisappearFailGhost.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuAnimatorControllers.h"

namespace wobu {
namespace {

// Asset names come from the catalogue; anything that could step out of the looks folder is refused.
bool SafeAssetName(const std::string& name) {
  // Only ASCII letters, digits, underscore and hyphen pass, so a name with a dot or a slash is
  // refused, as is an empty one.
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// How many block skins a stage's look file has (0 for a stage without a look).
size_t StageBlockCount(const std::string& assetName) {
  // The name is checked before it reaches the library. A count of 0 makes the prefix rule refuse
  // every number, since numbers start at 1.
  if (!SafeAssetName(assetName) || !LookLibrary::HasStage(assetName)) return 0;
  const StageLook* look = LookLibrary::Shared().Stage(assetName);
  return look ? look->blocks.size() : 0;
}

// "<assetName>/Wobu_<n>" after the folder: the asset name and n, or nothing.
std::optional<std::pair<std::string, int>> ParseStagePath(const std::string& path) {
  // Cuts off the length of the folder without comparing, so the path must begin with it. A
  // remainder of "Forest/Wobu_12" gives the asset "Forest" and the number 12.
  const std::string rest = path.substr(WobuTemplates::Folder.size());
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string asset = rest.substr(0, slash);
  const std::string leaf = rest.substr(slash + 1);
  static const std::string prefix = "Wobu_";
  // At least one and at most four characters may follow the prefix; this keeps n at 9999 or below,
  // so the sum cannot overflow.
  if (leaf.rfind(prefix, 0) != 0 || leaf.size() == prefix.size() || leaf.size() > prefix.size() + 4) return std::nullopt;
  int n = 0;
  for (size_t i = prefix.size(); i < leaf.size(); ++i) {
    if (leaf[i] < '0' || leaf[i] > '9') return std::nullopt;
    // For "12" n goes 0, 1, 12. Leading zeros are accepted, so "07" gives 7.
    n = n * 10 + (leaf[i] - '0');
  }
  // Zero is refused because the block index is n - 1.
  if (n < 1) return std::nullopt;
  return std::make_pair(asset, n);
}

int LayerOf(const std::string& name) {
  const int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}

FlyingObject* AddKindComponent(GameObject& root, WobuType kind) {
  switch (kind) {
    case WobuType::FailObject:
    case WobuType::OverFailObject: return root.AddComponent<FailObject>();
    case WobuType::AppearGhost: return root.AddComponent<AppearGhost>();
    case WobuType::DisappearGhost: return root.AddComponent<DisappearGhost>();
    case WobuType::OverAppearFailGhost: return root.AddComponent<OverAppearFailGhost>();
    case WobuType::OverDisappearFailGhost: return root.AddComponent<OverDisappearFailGhost>();
    // Stage blocks and the special blocks share the plain class; only their looks and their type
    // differ.
    default: return root.AddComponent<Wobu>();
  }
}

template <class T>
T* GetOrAdd(GameObject& go) {
  // The look may already have put this component on the object, and then that one is used instead
  // of a second.
  if (T* t = go.GetComponent<T>()) return t;
  return go.AddComponent<T>();
}

GameObject* ChildOrNew(GameObject& root, const std::string& name) {
  if (Transform* t = root.transform()->Find(name)) return t->gameObject();
  return GameObject::Create(name, root.transform());
}

// The art's controller when it has one, else the vocabulary built in code.
void EnsureController(Animator& animator, const std::shared_ptr<AnimatorController>& fallback) {
  // A controller that came with the look is kept unless the flag forces the ones built in code.
  if (WobuTemplates::codeControllersOnly || !animator.runtimeAnimatorController()) animator.SetController(fallback);
}

void RaiseHalfALevel(GameObject& root, const std::string& child) {
  if (Transform* t = root.transform()->Find(child)) {
    Vector3 p = t->localPosition();
    // Adds to the present height, so a second call on the same child would raise it again.
    p.y += WobuTemplates::Height / 2;
    t->SetLocalPosition(p);
  }
}

}  // namespace

std::string WobuTemplates::StagePath(const std::string& assetName, int n) {
  return Folder + assetName + "/Wobu_" + std::to_string(n);
}

std::vector<Template> WobuTemplates::GetWobuTemplates(const std::string& assetName, const TemplateRegistry& registry) {
  std::vector<Template> out;
  // Stops at the first number without a valid template, so the numbering must have no gaps: with
  // 1, 2 and 4 present, only 1 and 2 are returned.
  for (int n = 1;; ++n) {
    Template t = registry.Find(StagePath(assetName, n));
    if (!t.valid()) break;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<Template> WobuTemplates::GetWobuTemplates(const AvatarData& row) {
  return GetWobuTemplates(row.assetName, TemplateRegistry::Current());
}

std::string WobuTemplates::PathOf(WobuType kind) {
  switch (kind) {
    case WobuType::Avatar: return AdRewardWobuPath;
    case WobuType::Rocket: return RocketWobuPath;
    case WobuType::Shield: return ShieldWobuPath;
    case WobuType::PetEgg: return PetEggWobuPath;
    case WobuType::FailObject:
    // Low and high obstacles share a path; the type passed to Initialize tells them apart.
    case WobuType::OverFailObject: return FailObjectPath;
    case WobuType::AppearGhost: return AppearGhostPath;
    case WobuType::DisappearGhost: return DisappearGhostPath;
    case WobuType::OverAppearFailGhost: return OverAppearFailGhostPath;
    case WobuType::OverDisappearFailGhost: return OverDisappearFailGhostPath;
    // Kinds without a fixed path get an empty string; stage blocks are addressed through StagePath
    // instead.
    default: return {};
  }
}

FlyingObject* WobuTemplates::BuildRoot(GameObject& root, WobuType kind, const Visual& visual) {
  // Comes first, because the steps below reuse the children and components it creates and look for
  // its "Visual" child.
  if (visual) visual(root);
  FlyingObject* flying = AddKindComponent(root, kind);
  const bool stackable = WobuTypeExtensions::IsStackable(kind);

  auto* body = GetOrAdd<Rigidbody2D>(root);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  // FailObject::Initialize leaves the gravity scale alone, so this zero stays in force for
  // obstacles. Wobu::Initialize sets its own.
  body->SetGravityScale(0.0f);
  // Moving things slide on x only; Stop freezes or releases the rest.
  body->SetConstraints(RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
  flying->rigidbody = body;

  auto* animator = GetOrAdd<Animator>(root);
  EnsureController(*animator, WobuAnimatorControllers::Block());
  flying->animator = animator;
  flying->sortingGroup = GetOrAdd<SortingGroup>(root);

  GameObject* colliderObject = ChildOrNew(root, FlyingObject::ColliderName);
  if (stackable) {
    colliderObject->SetLayer(LayerOf(BlockLayerName));
    // Without a "Visual" child the box is raised by half its height, which puts its lower edge at
    // the root's origin.
    if (!root.transform()->Find("Visual")) colliderObject->transform()->SetLocalPosition({0.0f, Height / 2, 0.0f});
    colliderObject->AddComponent<BoxCollider2D>()->SetSize({Width, Height});
  } else {
    colliderObject->SetLayer(LayerOf(FailObjectLayerName));
    colliderObject->AddComponent<CircleCollider2D>()->SetRadius(FailObjectRadius);
    // The drawing and the collision shape rise by the same amount, so they stay aligned.
    RaiseHalfALevel(root, "Visual");
    RaiseHalfALevel(root, FlyingObject::ColliderName);
  }

  // Obstacles derive directly from FlyingObject, so the cast gives null for them and they get no
  // board.
  if (auto* block = dynamic_cast<Wobu*>(flying)) {
    block->collider = colliderObject;
    GameObject* board = ChildOrNew(root, Wobu::BoardName);
    auto* boardAnimator = GetOrAdd<Animator>(*board);
    EnsureController(*boardAnimator, WobuAnimatorControllers::Board());
    block->boardAnimator = boardAnimator;
  }
  // Ghost derives from Wobu, so a ghost passes both casts and has a board as well. Without a face
  // child the renderer reference stays empty and Ghost::Landing skips the change of face.
  if (auto* ghost = dynamic_cast<Ghost*>(flying)) {
    if (Transform* face = root.transform()->Find("Visual/" + FaceName)) {
      ghost->faceSpriteRenderer = face->gameObject()->GetComponent<SpriteRenderer>();
    }
    ghost->stopFaceSprite = WobuArt::GhostStopFaceSprite();
  }
  return flying;
}

void RegisterWobuTemplates(TemplateRegistry& registry) {
  registry.RegisterPrefix(WobuTemplates::Folder, [](const std::string& path) -> Template {
    const auto parsed = ParseStagePath(path);
    // A path that does not parse, or a number beyond the skins of the look, gives an empty
    // template: with 3 skins "Wobu_3" is accepted and "Wobu_4" is not.
    if (!parsed || static_cast<size_t>(parsed->second) > StageBlockCount(parsed->first)) return {};
    const std::string asset = parsed->first;
    // Paths count from 1, the blocks of a look from 0.
    const size_t index = static_cast<size_t>(parsed->second - 1);
    // Captures copies, because the build function outlives this call. The look itself is fetched
    // again on each build.
    return Template("Wobu_" + std::to_string(parsed->second), [asset, index](GameObject& root) {
      // Capturing by reference works here because BuildRoot runs the look before it returns.
      WobuTemplates::BuildRoot(root, WobuType::Default, [&](GameObject& r) {
        if (const StageLook* look = LookLibrary::Shared().Stage(asset)) WobuArt::BuildStageBlock(r, *look, index);
      });
    });
  });
  for (WobuType kind : {WobuType::Avatar, WobuType::Rocket, WobuType::Shield, WobuType::PetEgg}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      // The cast needs SpecialWobu to give these four kinds the same numbers as WobuType.
      WobuTemplates::BuildRoot(root, kind,
                               [kind](GameObject& r) { WobuArt::BuildSpecial(r, static_cast<SpecialWobu>(kind)); });
    });
  }
  // The low and the high obstacle share one template: spikes or a bird.
  registry.Register(WobuTemplates::FailObjectPath, [](GameObject& root) {
    // Drawn inside the build function, not at registration, so each build picks its art anew.
    const FailArt art = Random::Shared().NextInt(2) == 0 ? FailArt::Spikes : FailArt::Bird;
    // Built as the low kind in both cases; FailObject::Initialize later stores the type it is
    // given.
    WobuTemplates::BuildRoot(root, WobuType::FailObject, [art](GameObject& r) { WobuArt::BuildFailObject(r, art); });
    if (art == FailArt::Spikes) {
      // BuildRoot has just made sure that the collider child exists, so the result of Find is used
      // without a test. Spikes replace the general obstacle radius with their own.
      if (auto* circle = root.transform()->Find(FlyingObject::ColliderName)->gameObject()->GetComponent<CircleCollider2D>())
        circle->SetRadius(WobuTemplates::SpikesRadius);
    }
  });
  // Both kinds share one look; the component added for the kind decides which way the fade runs.
  for (WobuType kind : {WobuType::AppearGhost, WobuType::DisappearGhost}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      WobuTemplates::BuildRoot(root, kind, [](GameObject& r) { WobuArt::BuildGhost(r); });
    });
  }
  // These add fail ghosts, not Ghost components, so they keep the circular obstacle shape and get
  // neither board nor stopped face.
  for (WobuType kind : {WobuType::OverAppearFailGhost, WobuType::OverDisappearFailGhost}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      WobuTemplates::BuildRoot(root, kind, [](GameObject& r) { WobuArt::BuildFailObject(r, FailArt::Thundercloud); });
    });
  }
}

}  // namespace wobu
