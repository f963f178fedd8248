#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace wobu {

class RectTransform;
class Selectable;

// The pressed state of a raised button: while the pointer holds it, its face sinks onto its
// drop shadow by `depth` canvas units (the colour tint of the button darkens it as well).
class PressedOffset : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
 public:
  Ref<RectTransform> face;
  Ref<Selectable> control;
  float depth = 7.0f;

  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void Release();
  bool pressed_ = false;
};

}  // namespace wobu
