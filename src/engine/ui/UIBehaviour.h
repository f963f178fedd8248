#pragma once
#include <cstdint>

#include "engine/object/Component.h"

namespace wobu {

class ILayoutElement;

// Base of the UI's components. The canvas walks its tree several times a frame (layout, drawing,
// ray casts); each component says what it is, so the walks need no type test per role.
class UIBehaviour : public Behaviour {
 public:
  enum Role : uint32_t {
    kGraphic = 1,
    kCanvasGroup = 2,
    kRectMask = 4,
    kLayoutGroup = 8,
    kContentSizeFitter = 16,
    kLayoutElement = 32,
  };
  virtual uint32_t uiRoles() const { return 0; }
  // The layout sizes this component reports, if any.
  virtual const ILayoutElement* layoutElement() const { return nullptr; }
};

}  // namespace wobu

#include "engine/object/GameObject.h"

namespace wobu {

// Calls visit(UIBehaviour&) for each UI component of `go` (its transform skipped), and
// other(Component&) for the rest.
template <typename F, typename G>
void ForEachUiComponent(const GameObject* go, F&& visit, G&& other) {
  const auto& components = go->components();
  for (size_t i = 1; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* ui = dynamic_cast<UIBehaviour*>(c)) {
      visit(*ui);
    } else {
      other(*c);
    }
  }
}

template <typename F>
void ForEachUiComponent(const GameObject* go, F&& visit) {
  ForEachUiComponent(go, std::forward<F>(visit), [](Component&) {});
}

}  // namespace wobu
