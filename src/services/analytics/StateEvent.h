#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "services/analytics/EventState.h"

namespace wobu {

class Button;

// Logs a screen part's impressions and clicks without code: each time its object becomes active
// it sends DesignEvent(48, first, second, "impression") (with `stateEventImpression`) and, with
// `stateEventLogClick`, listens to the button on its object for "click".
class StateEvent : public Behaviour {
 public:
  std::string first;
  std::string second;
  bool stateEventLogClick = false;
  bool stateEventImpression = false;
  bool stateSuccess = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClick();
  void OnSuccess();
  void OnState(EventState state);

 private:
  void Unsubscribe();
  Ref<Button> button_;
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu
