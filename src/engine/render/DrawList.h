#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace wobu {

class Camera;
class Component;
class GameObject;
class Renderer;
class SortingGroup;

// The frame's renderers in drawing order, found without searching the scenes: the engine's live
// list of renderers is culled by every camera's view (a renderer out of every view is never
// sorted or drawn), and only what some camera sees is sorted, by sorting layer, order in layer,
// distance (larger z first) and tree order, a sorting group's subtree sorted inside its one
// place (docs/engine.md, "Draw order"). Tree order is walked again only when the tree changed
// other than by attaching: every object keeps a span of free numbers after its subtree, so a
// new component or child (a spawned block) takes the next free number of its object or parent.
class DrawList {
 public:
  struct Item {
    Renderer* renderer = nullptr;
    uint64_t cameras = 0;  // bit i: seen by cameras[i] (of the first 64)
    Rect bounds;
    bool bounded = false;  // false: not culled
  };

  // `cameras` are the ones that draw this frame, in drawing order.
  void Build(const std::vector<Camera*>& cameras);

  // World renderers some camera sees, back to front.
  const std::vector<Item>& world() const { return world_; }
  // Whether camera `index` of the last Build draws the item.
  bool Sees(const Item& item, int index) const;
  // Screen-overlay renderers, by sorting layer, then order, then tree order.
  const std::vector<Renderer*>& overlays() const { return overlays_; }
  // Renderers skipped by a camera that sees their layer but not their bounds, summed over cameras.
  int culledCount() const { return culled_; }
  // How many times the tree order was walked (tests watch it).
  int64_t treeWalks() const { return treeWalks_; }

 private:
  // One level of a renderer's place in the sort: its own, or that of a group around it.
  struct Key {
    int layer = 0;
    int order = 0;
    float z = 0;
    uint64_t tree = 0;
  };
  // A loaded scene's free numbers after its roots' spans, as the object's.
  struct SceneSpan {
    const void* scene = nullptr;
    uint64_t next = 0;
    uint64_t limit = 0;
  };
  struct Leaf {
    int item = 0;
    int firstKey = 0;  // outermost group first, the renderer's own key last
    int keyCount = 0;
  };
  void RefreshTreeOrder();
  void NumberSubtree(GameObject* go, SortingGroup* around, uint64_t& n, uint64_t reserve, uint64_t batch);
  // Whether tree order must be walked again; if not, the attaches since the last Build are numbered.
  bool TreeOrderStale();
  // Numbers a component just attached, from its object's (or a new object's parent's) free span;
  // false when that cannot be done (a walk is due). `batch` marks the objects it numbers anew.
  bool NumberAttached(Component* c, uint64_t batch);
  int GroupKey(SortingGroup* group);
  bool Before(const Leaf& a, const Leaf& b) const;

  std::vector<const Camera*> cameras_;
  std::vector<Rect> views_;
  std::vector<Item> items_;
  std::vector<Item> world_;
  std::vector<Renderer*> overlays_;
  std::vector<Leaf> leaves_;
  std::vector<Key> keys_;
  std::vector<Key> groupKeys_;
  std::vector<SortingGroup*> chain_;
  uint64_t treeVersion_ = 0;
  uint64_t treeEventsSeen_ = 0;
  std::vector<SceneSpan> sceneSpans_;
  int64_t buildCount_ = 0;
  int64_t treeWalks_ = 0;
  int culled_ = 0;
};

}  // namespace wobu
