#pragma once
#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"

namespace wobu {

class PopView;

// Draws the publisher's message pop-ups on the persistent object, one at a time in the order
// they were asked for, above the dialogs; it works at time scale 0 (real-time motion).
class PopViewPresenter : public SceneSingleton<PopViewPresenter> {
 public:
  void Awake() override;
  void Update() override;

  PopView* current() const { return view_.Get(); }

 private:
  void Open();
  Ref<PopView> view_;
  bool duplicate_ = false;
};

}  // namespace wobu
