#pragma once
// Builders the UI benchmarks share.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace wobu::bench {

// A UI rectangle of `size` under `parent`.
inline RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(
      GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent)->transform());
  rt->SetSizeDelta(size);
  return rt;
}

}  // namespace wobu::bench
