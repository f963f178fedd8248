/*
 * Leaves paging to PageView and offers its own transform as the view rectangle.
 */
#include "framework/widgets/scroll/OnlyPageScrollRect.h"

#include "engine/ui/RectTransform.h"

namespace wobu {

void OnlyPageScrollRect::Start() { SetUpPaging(); }

RectTransform* OnlyPageScrollRect::pageView() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace wobu
