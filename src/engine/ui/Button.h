#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

// A control that raises `onClick` when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  // Clicks it from code (as the pointer would), if it is active and interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace wobu
