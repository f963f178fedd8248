#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Button;

// Base of the small buttons that open an outside page: binds the Button on the object to the
// click handler and shows the object only on the channels (or settings) it is meant for.
class LinkButton : public Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  // The channel the publisher's bridge reports.
  static const std::string& Channel();

 protected:
  // Whether the button belongs on this build; false hides it at start.
  virtual bool Visible() const { return true; }
  // What a click does.
  virtual void Clicked() {}

 private:
  Ref<Button> button_;
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu
