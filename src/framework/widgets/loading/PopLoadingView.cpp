/*
 * Keeps one card in a static Ref, builds it when Show finds none, and otherwise just switches its
 * object on and off.
 */
#include "framework/widgets/loading/PopLoadingView.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

Ref<PopLoadingView>& Instance() {
  static Ref<PopLoadingView> instance;
  return instance;
}

}  // namespace

PopLoadingView* PopLoadingView::Show() {
  Ref<PopLoadingView>& instance = Instance();
  // Also taken when the card has been destroyed since the last call; a new one is then built.
  if (!instance) {
    Template t = Resources::LoadTemplate(ResourcePath);
    if (!t) return nullptr;
    GameObject* go = t.Instantiate();
    DontDestroyOnLoad(go);
    instance = go->GetComponent<PopLoadingView>();
    if (!instance) return nullptr;
  }
  instance->gameObject()->SetActive(true);
  return instance.Get();
}

void PopLoadingView::Close() {
  // Closing before the first Show does nothing and does not build a card.
  if (PopLoadingView* view = Instance().Get()) view->gameObject()->SetActive(false);
}

bool PopLoadingView::IsShowing() {
  PopLoadingView* view = Instance().Get();
  return view && view->gameObject()->activeInHierarchy();
}

}  // namespace wobu
