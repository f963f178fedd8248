#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wobu {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace wobu
