#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "framework/widgets/scroll/PageView.h"

namespace wobu {

class RectTransform;

// A page view turned only by its buttons (the mission select's stages): the `content` strip
// moves page by page, the player cannot drag it. Its own rectangle is the view.
//
//   auto* pages = view->AddComponent<OnlyPageScrollRect>();
//   pages->content = strip;                      // a GridLayoutGroup, one cell per page
//   pages->prevButton = prev; pages->nextButton = next;
//
// Set the fields before the view starts: paging is set up in Start.
class OnlyPageScrollRect : public Behaviour, public PageView {
 public:
  Ref<RectTransform> content;

  void Start() override;

 protected:
  RectTransform* pageContent() const override { return content.Get(); }
  RectTransform* pageView() const override;
  Component* pageOwner() override { return this; }
};

}  // namespace wobu
