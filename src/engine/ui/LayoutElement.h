#pragma once
#include "engine/ui/UIBehaviour.h"

namespace wobu {

// What a layout asks of an element: minimum, preferred and flexible sizes per axis (a negative
// value means "no opinion"). Among the elements on one object the highest priority with an
// opinion wins.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

// Sizes set by hand for a layout group's child, or keeps the child out of the layout.
class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  uint32_t uiRoles() const override { return kLayoutElement; }
  const ILayoutElement* layoutElement() const override { return this; }

  bool ignoreLayout = false;

  void SetMinWidth(float v) { minWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  void SetLayoutPriority(int v) { priority_ = v; }

  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return priority_; }

 private:
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  int priority_ = 1;
};

}  // namespace wobu
