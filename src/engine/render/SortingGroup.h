#pragma once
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
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string sortingLayerName_ = SortingLayer::kDefault;
  int sortingOrder_ = 0;
};

}  // namespace wobu
