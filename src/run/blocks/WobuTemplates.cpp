#include "run/blocks/WobuTemplates.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "data/tables/AvatarData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Paths.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "run/blocks/AppearGhost.h"
#include "run/blocks/DisappearGhost.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/OverAppearFailGhost.h"
#include "run/blocks/OverDisappearFailGhost.h"
#include "run/blocks/PlainWobuLooks.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuAnimatorControllers.h"

namespace wobu {
namespace {

struct BlockLook {
  Color face;
  Color top;
};

// Asset names come from the catalogue; anything that could step out of the looks folder is refused.
bool SafeAssetName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The block skins of a stage's look file, read once per process.
const std::vector<BlockLook>& StageBlockLooks(const std::string& assetName) {
  static std::map<std::string, std::vector<BlockLook>> cache;
  if (auto it = cache.find(assetName); it != cache.end()) return it->second;
  std::vector<BlockLook>& looks = cache[assetName];
  if (!SafeAssetName(assetName)) {
    Log::Warning("No block skins for the stage name \"" + assetName + "\".");
    return looks;
  }
  const std::string path = Paths::FindAsset("Looks/Backgrounds/" + assetName + ".json");
  if (path.empty()) return looks;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("blocks") || !doc["blocks"].is_array()) {
    Log::Warning("The stage look " + path + " has no readable block list.");
    return looks;
  }
  for (const auto& b : doc["blocks"]) {
    const std::string face = b.is_object() ? b.value("face", std::string()) : std::string();
    const std::string top = b.is_object() ? b.value("top", face) : std::string();
    looks.push_back({Color::FromHex(face.c_str()), Color::FromHex(top.c_str())});
  }
  return looks;
}

// "<assetName>/Wobu_<n>" after the folder: the asset name and n, or nothing.
std::optional<std::pair<std::string, int>> ParseStagePath(const std::string& path) {
  const std::string rest = path.substr(WobuTemplates::Folder.size());
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string asset = rest.substr(0, slash);
  const std::string leaf = rest.substr(slash + 1);
  static const std::string prefix = "Wobu_";
  if (leaf.rfind(prefix, 0) != 0 || leaf.size() == prefix.size() || leaf.size() > prefix.size() + 4) return std::nullopt;
  int n = 0;
  for (size_t i = prefix.size(); i < leaf.size(); ++i) {
    if (leaf[i] < '0' || leaf[i] > '9') return std::nullopt;
    n = n * 10 + (leaf[i] - '0');
  }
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
    default: return root.AddComponent<Wobu>();
  }
}

}  // namespace

std::string WobuTemplates::StagePath(const std::string& assetName, int n) {
  return Folder + assetName + "/Wobu_" + std::to_string(n);
}

std::vector<Template> WobuTemplates::GetWobuTemplates(const std::string& assetName, const TemplateRegistry& registry) {
  std::vector<Template> out;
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
    case WobuType::OverFailObject: return FailObjectPath;
    case WobuType::AppearGhost: return AppearGhostPath;
    case WobuType::DisappearGhost: return DisappearGhostPath;
    case WobuType::OverAppearFailGhost: return OverAppearFailGhostPath;
    case WobuType::OverDisappearFailGhost: return OverDisappearFailGhostPath;
    default: return {};
  }
}

FlyingObject* WobuTemplates::BuildRoot(GameObject& root, WobuType kind, const Visual& visual) {
  if (visual) visual(root);
  FlyingObject* flying = AddKindComponent(root, kind);
  const bool stackable = WobuTypeExtensions::IsStackable(kind);

  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetGravityScale(0.0f);
  // Moving things slide on x only; Stop freezes or releases the rest.
  body->SetConstraints(RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
  flying->rigidbody = body;

  auto* animator = root.AddComponent<Animator>();
  animator->SetController(WobuAnimatorControllers::Block());
  flying->animator = animator;
  auto* group = root.AddComponent<SortingGroup>();
  flying->sortingGroup = group;

  GameObject* colliderObject = GameObject::Create(FlyingObject::ColliderName, root.transform());
  colliderObject->SetLayer(LayerOf(stackable ? BlockLayerName : FailObjectLayerName));
  colliderObject->AddComponent<BoxCollider2D>()->SetSize({Width, Height});

  if (auto* block = dynamic_cast<Wobu*>(flying)) {
    block->collider = colliderObject;
    GameObject* board = GameObject::Create(Wobu::BoardName, root.transform());
    board->transform()->SetLocalPosition({0.0f, -Height / 2 - 0.12f, 0.0f});
    PlainWobuLooks::Board(*board);
    auto* boardAnimator = board->AddComponent<Animator>();
    boardAnimator->SetController(WobuAnimatorControllers::Board());
    block->boardAnimator = boardAnimator;
  }
  if (auto* ghost = dynamic_cast<Ghost*>(flying)) {
    GameObject* face = GameObject::Create(FaceName, root.transform());
    auto* renderer = face->AddComponent<SpriteRenderer>();
    renderer->SetSortingOrder(5);
    ghost->faceSpriteRenderer = renderer;
  }
  return flying;
}

void RegisterWobuTemplates(TemplateRegistry& registry) {
  registry.RegisterPrefix(WobuTemplates::Folder, [](const std::string& path) -> Template {
    const auto parsed = ParseStagePath(path);
    if (!parsed) return {};
    const std::vector<BlockLook>& looks = StageBlockLooks(parsed->first);
    if (parsed->second > static_cast<int>(looks.size())) return {};
    const BlockLook look = looks[static_cast<size_t>(parsed->second - 1)];
    return Template("Wobu_" + std::to_string(parsed->second), [look](GameObject& root) {
      WobuTemplates::BuildRoot(root, WobuType::Default,
                               [look](GameObject& r) { PlainWobuLooks::Block(r, look.face, look.top); });
    });
  });
  for (WobuType kind : {WobuType::Avatar, WobuType::Rocket, WobuType::Shield, WobuType::PetEgg}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      WobuTemplates::BuildRoot(root, kind, [kind](GameObject& r) { PlainWobuLooks::Special(r, kind); });
    });
  }
  registry.Register(WobuTemplates::FailObjectPath, [](GameObject& root) {
    WobuTemplates::BuildRoot(root, WobuType::FailObject, [](GameObject& r) { PlainWobuLooks::Obstacle(r, false); });
  });
  for (WobuType kind : {WobuType::AppearGhost, WobuType::DisappearGhost}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      WobuTemplates::BuildRoot(root, kind, [](GameObject& r) { PlainWobuLooks::Ghost(r); });
    });
  }
  for (WobuType kind : {WobuType::OverAppearFailGhost, WobuType::OverDisappearFailGhost}) {
    registry.Register(WobuTemplates::PathOf(kind), [kind](GameObject& root) {
      WobuTemplates::BuildRoot(root, kind, [](GameObject& r) { PlainWobuLooks::Obstacle(r, true); });
    });
  }
}

}  // namespace wobu
