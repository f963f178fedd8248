#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace wobu {
namespace {

constexpr int kMaskedCameras = 64;
// Free tree-order numbers left after every object's subtree and every scene's roots by a walk:
// room for about 2^23 objects in 64 bits, and for thousands of appended children per object.
constexpr uint64_t kTreeReserve = uint64_t{1} << 40;

// The live sorting group around what `go` holds: the first live one on it or on the nearest
// object above with one.
SortingGroup* InnerGroup(const GameObject* go) {
  for (; go; go = go->parent())
    for (const auto& owned : go->components())
      if (owned->role() == ComponentRole::SortingGroup && owned->live()) return static_cast<SortingGroup*>(owned.get());
  return nullptr;
}

bool Touches(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace

// Numbers `go`'s subtree in tree order from n + 1 (an object's components, then its children),
// leaving `reserve` free numbers after each object's subtree, and tells each renderer and group
// the live group around it. `batch` marks the objects numbered.
void DrawList::NumberSubtree(GameObject* go, SortingGroup* around, uint64_t& n, uint64_t reserve, uint64_t batch) {
  SortingGroup* own = nullptr;
  for (const auto& owned : go->components()) {
    Component* c = owned.get();
    ++n;
    if (c->role() == ComponentRole::Renderer) {
      static_cast<Renderer*>(c)->treeOrder_ = n;
    } else if (c->role() == ComponentRole::SortingGroup) {
      auto* g = static_cast<SortingGroup*>(c);
      g->treeOrder_ = n;
      g->group_ = around;
      // The object's first enabled group takes its subtree, its own renderers included.
      if (!own && c->live()) own = g;
    }
  }
  SortingGroup* inner = own ? own : around;
  for (const auto& owned : go->components())
    if (owned->role() == ComponentRole::Renderer) static_cast<Renderer*>(owned.get())->group_ = inner;
  for (const auto& child : go->children()) NumberSubtree(child.get(), inner, n, reserve, batch);
  go->treeHasChildren_ = !go->children().empty();
  go->treeBatch_ = batch;
  go->treeNext_ = n + 1;
  n += reserve;
  go->treeLimit_ = n;
}

// The whole tree, scenes in load order (the surviving scene last).
void DrawList::RefreshTreeOrder() {
  ++treeWalks_;
  uint64_t n = 0;
  sceneSpans_.clear();
  for (Scene* scene : SceneManager::Instance().LoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) NumberSubtree(root, nullptr, n, kTreeReserve, 0);
    sceneSpans_.push_back({scene, n + 1, n + kTreeReserve});
    n += kTreeReserve;
  }
}

bool DrawList::NumberAttached(Component* c, uint64_t batch) {
  GameObject* go = c->gameObject();
  // Numbered already, as it stands now, with a new object around it.
  if (go->treeBatch_ == batch) return true;
  if (c == go->transform()) {
    // A new object: its subtree as it is now, in a share of the free numbers after its last
    // sibling's span.
    uint64_t* next = nullptr;
    uint64_t limit = 0;
    GameObject* parent = go->parent();
    if (parent) {
      if (parent->treeLimit_ == 0) return false;
      next = &parent->treeNext_;
      limit = parent->treeLimit_;
      parent->treeHasChildren_ = true;
    } else {
      auto it = std::find_if(sceneSpans_.begin(), sceneSpans_.end(),
                             [&](const SceneSpan& s) { return s.scene == go->scene(); });
      if (it == sceneSpans_.end()) return false;
      next = &it->next;
      limit = it->limit;
    }
    if (*next >= limit) return false;
    const uint64_t free = limit - *next;
    const uint64_t share = free >= 4096 ? free / 256 : free / 2;
    uint64_t objects = 0;
    uint64_t components = 0;
    auto count = [&](auto& self, const GameObject* o) -> void {
      ++objects;
      components += o->components().size();
      for (const auto& child : o->children()) self(self, child.get());
    };
    count(count, go);
    if (share <= components) return false;
    const uint64_t reserve = (share - components) / objects;
    if (reserve < 2) return false;
    uint64_t n = *next - 1;
    NumberSubtree(go, parent ? InnerGroup(parent) : nullptr, n, reserve, batch);
    *next += share;
    return true;
  }
  // After the object's other components: only while no child took numbers after them.
  if (go->treeLimit_ == 0 || go->treeHasChildren_ || go->treeNext_ >= go->treeLimit_) return false;
  const uint64_t number = go->treeNext_++;
  if (c->role() == ComponentRole::Renderer) {
    auto* r = static_cast<Renderer*>(c);
    r->treeOrder_ = number;
    r->group_ = InnerGroup(go);
  } else if (c->role() == ComponentRole::SortingGroup) {
    // Going live is an event of its own, checked after the attaches.
    auto* g = static_cast<SortingGroup*>(c);
    g->treeOrder_ = number;
    g->group_ = InnerGroup(go->parent());
  }
  return true;
}

bool DrawList::TreeOrderStale() {
  ObjectRegistry& registry = ObjectRegistry::Current();
  const uint64_t total = registry.treeEventCount();
  bool stale = registry.treeVersion() != treeVersion_;
  if (!stale) {
    // The loaded scenes, in the same order as at the walk.
    const std::vector<Scene*> scenes = SceneManager::Instance().LoadedScenes();
    stale = scenes.size() != sceneSpans_.size();
    for (size_t i = 0; !stale && i < scenes.size(); ++i) stale = sceneSpans_[i].scene != scenes[i];
  }
  if (!stale && treeEventsSeen_ != total) {
    const auto& events = registry.recentTreeEvents();
    const uint64_t first = total - events.size();
    stale = treeEventsSeen_ < first;
    const size_t from = stale ? 0 : static_cast<size_t>(treeEventsSeen_ - first);
    // Attaches first: each takes the live groups around it as they are now.
    for (size_t i = from; !stale && i < events.size(); ++i)
      if (events[i].kind == ObjectRegistry::TreeEvent::Attached)
        if (Component* c = events[i].component.Get()) stale = !NumberAttached(c, total);
    // A group that went live or not changes the groups of the renderers below it, and a move
    // among siblings their order: both were just numbered as they are now inside an object new
    // in this batch (a spawned block being built).
    for (size_t i = from; !stale && i < events.size(); ++i) {
      const auto& e = events[i];
      GameObject* go = e.object.Get();
      if (e.kind == ObjectRegistry::TreeEvent::Attached || !go) continue;  // gone, with all it held
      if (e.kind == ObjectRegistry::TreeEvent::GroupSwitched)
        stale = !e.component.Get() || go->treeBatch_ != total;
      else
        stale = !go->parent() || go->parent()->treeBatch_ != total;
    }
  }
  treeEventsSeen_ = total;
  registry.ForgetTreeEvents(total);
  return stale;
}

int DrawList::GroupKey(SortingGroup* group) {
  if (group->entryFrame_ != buildCount_) {
    group->entryFrame_ = buildCount_;
    group->entry_ = static_cast<int>(groupKeys_.size());
    groupKeys_.push_back({group->sortingLayerValue(), group->sortingOrder(), group->transform()->position().z,
                          group->treeOrder_});
  }
  return group->entry_;
}

bool DrawList::Before(const Leaf& a, const Leaf& b) const {
  const int n = std::min(a.keyCount, b.keyCount);
  for (int i = 0; i < n; ++i) {
    const Key& x = keys_[static_cast<size_t>(a.firstKey + i)];
    const Key& y = keys_[static_cast<size_t>(b.firstKey + i)];
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.z != y.z) return x.z > y.z;
    if (x.tree != y.tree) return x.tree < y.tree;
  }
  // The same place down to here: one is inside a group the other stands for (cannot happen for
  // two renderers, whose own keys differ); keep them in tree order.
  return a.keyCount < b.keyCount;
}

bool DrawList::Sees(const Item& item, int index) const {
  if (index < kMaskedCameras) return (item.cameras >> index) & 1u;
  const Camera* camera = cameras_[static_cast<size_t>(index)];
  if (!camera->Sees(item.renderer->gameObject()->layer())) return false;
  return !item.bounded || Touches(item.bounds, views_[static_cast<size_t>(index)]);
}

void DrawList::Build(const std::vector<Camera*>& cameras) {
  ObjectRegistry& registry = ObjectRegistry::Current();
  if (TreeOrderStale()) {
    RefreshTreeOrder();
    treeVersion_ = registry.treeVersion();
  }
  ++buildCount_;
  cameras_.assign(cameras.begin(), cameras.end());
  views_.clear();
  for (const Camera* camera : cameras_) views_.push_back(camera->worldRect());
  items_.clear();
  overlays_.clear();
  culled_ = 0;

  for (Component* c : registry.Live(ComponentRole::Renderer)) {
    auto* r = static_cast<Renderer*>(c);
    if (r->renderSpace() == RenderSpace::ScreenOverlay) {
      overlays_.push_back(r);
      continue;
    }
    Item item;
    item.renderer = r;
    item.bounded = r->CachedWorldBounds(item.bounds);
    const int layer = r->gameObject()->layer();
    bool seen = false;
    for (size_t i = 0; i < cameras_.size(); ++i) {
      if (!cameras_[i]->Sees(layer)) continue;
      if (item.bounded && !Touches(item.bounds, views_[i])) {
        ++culled_;
        continue;
      }
      seen = true;
      if (i < kMaskedCameras) item.cameras |= uint64_t{1} << i;
    }
    if (seen) items_.push_back(item);
  }

  // Each leaf's place: the keys of the groups around it, outermost first, then its own.
  leaves_.clear();
  keys_.clear();
  groupKeys_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    Renderer* r = items_[i].renderer;
    chain_.clear();
    for (SortingGroup* g = r->group_; g; g = g->group_) chain_.push_back(g);
    Leaf leaf;
    leaf.item = static_cast<int>(i);
    leaf.firstKey = static_cast<int>(keys_.size());
    leaf.keyCount = static_cast<int>(chain_.size()) + 1;
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) keys_.push_back(groupKeys_[static_cast<size_t>(GroupKey(*it))]);
    keys_.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform()->position().z, r->treeOrder_});
    leaves_.push_back(leaf);
  }
  std::sort(leaves_.begin(), leaves_.end(), [this](const Leaf& a, const Leaf& b) { return Before(a, b); });
  world_.clear();
  for (const Leaf& leaf : leaves_) world_.push_back(items_[static_cast<size_t>(leaf.item)]);

  std::sort(overlays_.begin(), overlays_.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingLayerValue() != b->sortingLayerValue()) return a->sortingLayerValue() < b->sortingLayerValue();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->treeOrder_ < b->treeOrder_;
  });
}

}  // namespace wobu
