/*
 * Shows which item was received and runs a callback once the panel is dismissed. Show picks the
 * picture and title and registers a back entry; Close goes through that entry, whose action is
 * Finish. A single shared reference tracks the panel, which Instance creates on demand and
 * Existing merely looks up.
 */
#include "run/items/GetItemPanel.h"

#include "core/ResourcePopup.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {
Ref<GetItemPanel>& Current() {
  static Ref<GetItemPanel> panel;
  return panel;
}
}  // namespace

GetItemPanel* GetItemPanel::Existing() { return Current().Get(); }

GetItemPanel* GetItemPanel::Instance() {
  if (!Current()) Current() = InstantiateResourcePopup<GetItemPanel>(ResourcePath);
  return Current().Get();
}

void GetItemPanel::OnDestroy() {
  // Clears the shared reference just when it still points here, so a late destroy cannot drop a
  // newer panel.
  if (Current().Get() == this) Current() = Ref<GetItemPanel>();
}

bool GetItemPanel::isShown() const { return gameObject()->activeSelf(); }

void GetItemPanel::Show(ItemManager::Type type, Camera* uiCamera, Action callback) {
  Show(static_cast<int>(type), uiCamera, std::move(callback));
}

void GetItemPanel::Show(int type, Camera* uiCamera, Action callback) {
  gameObject()->SetActive(true);
  closeCallBack = callback ? std::move(callback) : ActionExtensions::EmptyAction();
  if (uiCamera && canvas) {
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
  }
  if (type == static_cast<int>(ItemManager::Type::Shield)) {
    if (shield) shield->SetActive(true);
    if (rocket) rocket->SetActive(false);
    if (title) title->SetText(RunWords::Term("Prop/Shield"));
  } else if (type == static_cast<int>(ItemManager::Type::Roket)) {
    if (shield) shield->SetActive(false);
    if (rocket) rocket->SetActive(true);
    if (title) title->SetText(RunWords::Term("Prop/roket"));
  } else {
    Log::Error("no this type " + std::to_string(type));
    return;
  }
  // Showing an already open panel swaps its content and callback but must not push a second back
  // entry.
  if (!entryLive_) {
    entryLive_ = true;
    Ref<GetItemPanel> self = this;
    back_ = BackEntry();
    back_.Push(this, [self] {
      if (self) self->Finish();
    });
  }
}

void GetItemPanel::Close() {
  if (isShown()) back_.Close();
}

void GetItemPanel::Finish() {
  entryLive_ = false;
  Action callback = closeCallBack;
  // Emptied before the call, so one showing cannot run its callback twice.
  closeCallBack = ActionExtensions::EmptyAction();
  if (callback) callback();
  gameObject()->SetActive(false);
}

}  // namespace wobu
