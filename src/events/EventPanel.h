#pragma once
#include <string>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "events/EventNavigation.h"
#include "framework/input/BackButtonManager.h"

namespace wobu {

// Base of the events' pop-up panels (T is the panel, with its `ResourcePath`): one open at a
// time, made from its resource on first use at scale 1 and forgotten when destroyed; while it is
// open the back key closes it; closing plays the dialog motion's "Hide" and destroys it at the
// clip's "OnHided".
template <typename T>
class EventPanel : public Behaviour, public AnimationEventListener {
 public:
  Ref<Animator> animator;

  EventPanel() { RegisterAnimationEvent("OnHided", [this] { OnHided(); }); }

  // The open panel, or a new one from the resource; nothing (with an error line) without it.
  static T* Instance() {
    if (Open() && !Open()->closing_) return Open().Get();
    Template look = TemplateRegistry::Current().Find(T::ResourcePath);
    if (!look) {
      Log::Error("The resource " + T::ResourcePath + " is missing.");
      return nullptr;
    }
    GameObject* go = look.Instantiate();
    go->transform()->SetLocalScale({1, 1, 1});
    T* panel = go->template GetComponent<T>();
    if (!panel) panel = go->template AddComponent<T>();
    Open() = panel;
    return panel;
  }
  static bool IsOpen() { return Open() && !Open()->closing_ && Open()->gameObject()->activeSelf(); }

  void Start() override {
    // The dialog motion's animator sits on a child: its closing event must reach us as well.
    if (animator && animator->gameObject() != gameObject()) {
      animator->AddEventHandler("OnHided", [self = Ref<EventPanel>(this)](const AnimationEvent&) {
        if (self) self->OnHided();
      });
    }
  }
  void OnDestroy() override {
    if (static_cast<EventPanel*>(Open().Get()) == this) Open() = nullptr;
  }

  void OnClose() {
    if (closing_) return;
    closing_ = true;
    if (backEntry_ && BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyOneAction();
    backEntry_ = false;
    if (animator && animator->isActiveAndEnabled()) {
      animator->SetTrigger("Hide");
      return;
    }
    OnHided();
  }

 protected:
  // Shows the panel and gives the back key to it.
  void Opened() {
    closing_ = false;
    gameObject()->SetActive(true);
    if (backEntry_ || !BackButtonManager::ExistsInstance()) return;
    backEntry_ = true;
    BackButtonManager::Instance()->SetAction([self = Ref<EventPanel>(this)] {
      if (!self) return;
      self->backEntry_ = false;
      self->OnClose();
    });
  }
  // The panel's button to the event: it goes with the screen it was on.
  void LeaveFor(GameScenes scene) {
    closing_ = true;
    backEntry_ = false;
    gameObject()->SetActive(false);
    EventNavigation::GoTo(scene);
    Destroy(gameObject());
  }
  bool closing() const { return closing_; }
  // The pages are hidden as the panel goes.
  virtual void HidePages() {}

 private:
  void OnHided() {
    HidePages();
    Destroy(gameObject());
  }
  static Ref<T>& Open() {
    static Ref<T> open;
    return open;
  }
  bool closing_ = false;
  bool backEntry_ = false;
};

}  // namespace wobu
