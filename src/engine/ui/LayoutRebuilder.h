#pragma once

namespace wobu {

class RectTransform;

// Runs the layout of a UI tree: content size fitters from the leaves up (so a fitted parent sees
// its fitted children), then layout groups from the root down (so a group places children inside
// the size it was just given).
class LayoutRebuilder {
 public:
  static void Rebuild(RectTransform* root);
};

}  // namespace wobu
