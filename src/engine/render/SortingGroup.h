#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/render/SortingLayer.h"

namespace wobu {

// Makes its object's subtree sort as one unit: everything under it is ordered among itself
// (by the usual rules) and the whole group takes one place among its neighbours, at the
// group's sorting layer and order, as if it were a single renderer at the group's object.
// A disabled group lets its renderers sort on their own again.
class SortingGroup : public Behaviour {
 public:
  SortingGroup() { SetRole(ComponentRole::SortingGroup); }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  friend class DrawList;
  std::string sortingLayerName_ = SortingLayer::kDefault;
  int sortingOrder_ = 0;
  // Kept by the draw list: the place in tree order, the group around this one, and the
  // frame's sort entry.
  uint64_t treeOrder_ = 0;
  SortingGroup* group_ = nullptr;
  int64_t entryFrame_ = -1;
  int entry_ = -1;
};

}  // namespace wobu
