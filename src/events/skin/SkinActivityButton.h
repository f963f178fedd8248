#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class ActivityButtons;
class Image;
class Text;

// The skin event's button on the main screen: shown while an event runs or is announced, with
// the time left (short form) under it; it leads to the event screen, or opens the forenotice.
// Its look follows the current event (`icon` takes the event's picture).
class SkinActivityButton : public Behaviour {
 public:
  Ref<ActivityButtons> activityButtons;
  Ref<Text> m_timeText;
  Ref<Image> icon;
  SequenceHandle refreshSequence;

  bool GetActive() const;
  void Start() override;
  void OnEnable() override;
  void OnClick();

 private:
  void Begin();
  void ShowType();
  static Sequence Refresh(Ref<SkinActivityButton> self);
  bool started_ = false;
};

}  // namespace wobu
