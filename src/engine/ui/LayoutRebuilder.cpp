/*
 * Lays out a UI tree in two full walks, one that fits sizes with children handled before their
 * parent, then one that places rectangles and runs the groups with the parent handled first.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace wobu {
namespace {

void Fit(GameObject* go) {
  // An inactive object ends the walk here, so nothing below it is fitted either.
  if (!go->activeInHierarchy()) return;
  const auto& children = go->children();
  for (size_t i = 0; i < children.size(); ++i) Fit(children[i].get());
  ForEachUiComponent(go, [](UIBehaviour& ui) {
    if ((ui.uiRoles() & UIBehaviour::kContentSizeFitter) && ui.enabled()) static_cast<ContentSizeFitter&>(ui).SetLayout();
  });
}

void Arrange(GameObject* go) {
  // Objects made but never touched still sit where they were created: place them first.
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) rt->Apply();
  // The active state decides only whether the object's own groups run. The recursion below still
  // enters inactive subtrees, so their rectangles are applied too.
  if (go->activeInHierarchy()) {
    ForEachUiComponent(go, [](UIBehaviour& ui) {
      if ((ui.uiRoles() & UIBehaviour::kLayoutGroup) && ui.enabled()) static_cast<LayoutGroup&>(ui).SetLayout();
    });
  }
  const auto& children = go->children();
  for (size_t i = 0; i < children.size(); ++i) Arrange(children[i].get());
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root) return;
  GameObject* go = root->gameObject();
  Fit(go);
  Arrange(go);
}

}  // namespace wobu
