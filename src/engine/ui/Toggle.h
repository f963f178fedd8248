#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips `isOn`, shows or hides `graphic` (the check mark) and raises
// onValueChanged(isOn). In a group only one toggle is on at a time.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace wobu
