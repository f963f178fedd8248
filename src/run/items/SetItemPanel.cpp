/*
 * Keeps one item panel alive and runs its round trip: Show activates it and registers a back
 * entry, OnClose goes through that entry, and Finish hides the panel and calls the opener's
 * callback. A video result takes another way out: on success the item is stored, the panel gives
 * way to the GetItemPanel, and closing that calls Show again with the same callback and camera.
 * The opener's callback therefore waits for a real close.
 */
#include "run/items/SetItemPanel.h"

#include "core/Saturating.h"
#include "data/GameDataManager.h"
#include "core/ResourcePopup.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "run/controller/RunWords.h"
#include "run/items/GetItemPanel.h"
#include "run/items/SelectItemButton.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {
namespace {
Ref<SetItemPanel>& Current() {
  static Ref<SetItemPanel> panel;
  return panel;
}
}  // namespace

SetItemPanel* SetItemPanel::Existing() { return Current().Get(); }

SetItemPanel* SetItemPanel::Instance() {
  // Also makes a new panel after the old one was destroyed, since OnDestroy empties the reference.
  if (!Current()) Current() = InstantiateResourcePopup<SetItemPanel>(ResourcePath);
  return Current().Get();
}

void SetItemPanel::Awake() {
  Ref<SetItemPanel> self = this;
  if (rocket_video) rocket_video->onClick.AddListener([self] {
    if (self) self->OnVideoClick(ItemManager::Type::Roket);
  });
  if (shield_video) shield_video->onClick.AddListener([self] {
    if (self) self->OnVideoClick(ItemManager::Type::Shield);
  });
  // Two no-break spaces indent the first line.
  if (desText) desText->SetText("\xC2\xA0\xC2\xA0" + RunWords::Term(DesTerm));
}

void SetItemPanel::OnDestroy() {
  // Only the registered panel clears the reference, so destroying another copy leaves the current
  // one in place.
  if (Current().Get() == this) Current() = Ref<SetItemPanel>();
}

bool SetItemPanel::isShown() const { return gameObject()->activeSelf(); }

void SetItemPanel::Show(Action closeCallback, Camera* uiCamera) {
  m_UICamera = uiCamera;
  // A second Show while the panel is open replaces just the camera and the callback; pushing again
  // would give one panel two back entries.
  if (!isShown()) {
    gameObject()->SetActive(true);
    Ref<SetItemPanel> self = this;
    back_ = BackEntry();
    back_.Push(this, [self] {
      if (self) self->Finish();
    });
  }
  close_call_back = closeCallback ? std::move(closeCallback) : ActionExtensions::EmptyAction();
}

void SetItemPanel::Hide() { gameObject()->SetActive(false); }

void SetItemPanel::Finish() {
  // Hidden first, so a callback that calls Show finds the panel closed and gets a fresh back
  // entry.
  Hide();
  if (close_call_back) close_call_back();
}

void SetItemPanel::OnClose() {
  if (isShown()) back_.Close();
}

void SetItemPanel::OnVideoClick(ItemManager::Type type) {
  const std::string place = std::string("Prop") + ItemManager::TypeName(type);
  Ref<SetItemPanel> self = this;
  HuvrenAdManager::Instance().ShowVideo(
      [self, type](HuvrenVideoStatus status) {
        // The answer comes later; the screen may be gone by then, and the reward still counts.
        if (self) {
          self->OnVideoResult(type, status);
        } else if (status == HuvrenVideoStatus::SUCCESS) {
          Saturating::Raise(GameDataManager::GameData().adCount);
          ItemManager::AddNum(type);
        }
      },
      HuvrenVideoPlace(place));
}

void SetItemPanel::OnVideoResult(ItemManager::Type type, HuvrenVideoStatus status) {
  if (status == HuvrenVideoStatus::SUCCESS) {
    Saturating::Raise(GameDataManager::GameData().adCount);
    ItemManager::AddNum(type);
    SelectItemButton* card = type == ItemManager::Type::Roket ? roketItemButton.Get() : shieldItemButton.Get();
    if (card) card->UpdateUI();
    back_.Spend();
    // Hide and not Finish, because close_call_back has to wait: it is handed to Show again below.
    Hide();
    Ref<SetItemPanel> self = this;
    if (GetItemPanel* got = GetItemPanel::Instance()) {
      got->Show(type, m_UICamera.Get(), [self] {
        if (self) self->Show(self->close_call_back, self->m_UICamera.Get());
      });
    } else {
      Show(close_call_back, m_UICamera.Get());
    }
    return;
  }
  // A status without a term ends quietly, with no pop-up.
  const char* term = FailureNoticeTerm(status);
  if (!term) return;
  HuvrenUtils::ShowPopView(nullptr, 0, RunWords::Term(term), 1, 0);
}

}  // namespace wobu
