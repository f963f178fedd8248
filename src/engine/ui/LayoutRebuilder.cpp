#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

void Fit(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  const auto& children = go->children();
  for (size_t i = 0; i < children.size(); ++i) Fit(children[i].get());
  for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->SetLayout();
}

void Arrange(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout();
  const auto& children = go->children();
  for (size_t i = 0; i < children.size(); ++i) Arrange(children[i].get());
}

void Place(GameObject* go) {
  // Objects made but never touched still sit where they were created: place them once.
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) rt->Apply();
  const auto& children = go->children();
  for (size_t i = 0; i < children.size(); ++i) Place(children[i].get());
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root) return;
  GameObject* go = root->gameObject();
  Place(go);
  Fit(go);
  Arrange(go);
}

}  // namespace wobu
