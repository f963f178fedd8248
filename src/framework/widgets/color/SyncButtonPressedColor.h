#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/EventHandlers.h"

namespace wobu {

class Graphic;
class Selectable;

// Lets a button's other graphics darken with it while it is held: on a press (or when the held
// pointer comes back over it) each graphic fades to its own colour times the button's pressed
// colour; on release (or when the held pointer leaves) back to its own colour. Each fade takes
// `fadeDuration` seconds of smoothed time. Put it on the button's object.
class SyncButtonPressedColor : public Behaviour,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IPointerEnterHandler,
                               public IPointerExitHandler {
 public:
  float fadeDuration = 0.1f;

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  bool held() const { return held_; }

 private:
  struct Remembered {
    Ref<Graphic> graphic;
    Color color;
  };
  void FadePressed(bool pressed);

  Ref<Selectable> button_;
  std::vector<Remembered> graphics_;
  bool held_ = false;
  bool inside_ = false;
  SequenceHandle fadeSequence_;
};

}  // namespace wobu
