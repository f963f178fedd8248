#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class GameOverShowNative;
class Transform;

// The lower part of the screen at the end of a run, while the camera shows the whole tower: the
// slot of the native advertisement (the banner makes way for it). Hidden during the run and on
// the title; a continue takes it away again.
class GameOverSide : public Behaviour {
 public:
  Ref<GameOverShowNative> nativeSlot;

  // Built under the run's canvas, hidden.
  static GameOverSide* Build(Transform* ui);

  void Show();
  void Hide();
  bool IsShown() const;
};

}  // namespace wobu
