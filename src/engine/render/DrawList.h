#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace wobu {

class Camera;
class Renderer;
class SortingGroup;

// The frame's renderers in drawing order, found without searching the scenes: the engine's live
// list of renderers is culled by every camera's view (a renderer out of every view is never
// sorted or drawn), and only what some camera sees is sorted, by sorting layer, order in layer,
// distance (larger z first) and tree order, a sorting group's subtree sorted inside its one
// place (docs/engine.md, "Draw order"). Tree order is walked again only when the tree changed.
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
    uint32_t tree = 0;
  };
  struct Leaf {
    int item = 0;
    int firstKey = 0;  // outermost group first, the renderer's own key last
    int keyCount = 0;
  };
  void RefreshTreeOrder();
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
  int64_t buildCount_ = 0;
  int64_t treeWalks_ = 0;
  int culled_ = 0;
};

}  // namespace wobu
