#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class ActivityButtons;
class Text;

// The pet event's button on the main screen: shown while the event runs, with the time left
// under it; it leads to the pet event's screen.
class PetActivityButton : public Behaviour {
 public:
  Ref<ActivityButtons> activityButtons;
  Ref<Text> m_timeText;
  SequenceHandle refreshSequence;

  bool GetActive() const;
  void Start() override;
  void OnEnable() override;
  void OnClick();

 private:
  void Begin();
  static Sequence Refresh(Ref<PetActivityButton> self);
  bool started_ = false;
};

}  // namespace wobu
