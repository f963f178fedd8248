#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace wobu {

class Graphic;

// The tints of a control's states, multiplied over its target graphic's colour.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color selectedColor = Color::FromBytes(245, 245, 245);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1.0f;
  // Seconds (real time) to fade from one tint to the next.
  float fadeDuration = 0.1f;
};

// Base of the controls (buttons, toggles, sliders): whether it can be used (its own flag and every
// CanvasGroup above it), and the colour-tint transition of its target graphic between the
// normal, highlighted (pointer over), pressed and disabled states.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the tint goes on (the Image on the same object when left empty).
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  // Fades to the disabled (or back to the normal) tint.
  void SetInteractable(bool value);
  // Its own flag and every CanvasGroup above it allow use.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  // A CanvasGroup above changed its interactable flag.
  void OnCanvasGroupChanged() { DoStateTransition(false); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  // Shows the current state's tint, faded or at once.
  void DoStateTransition(bool instant);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasShown_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace wobu
