#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"

namespace wobu {

// The "rate us" prompt: its look is the resource "Huvren/ReviewView" (a template the framework
// registers), made at scale 1 by Show; "Rate" opens the store review page, "Later" closes it.
// Either way the view goes away and `onClosed` runs once.
class ReviewView : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/ReviewView";

  // Nothing (with an error line, and `onClosed` run at once) when the resource is missing.
  static ReviewView* Show(std::function<void()> onClosed);

  void OnGoReivew();
  void OnCancel();

 private:
  std::function<void()> onClosed_;
};

}  // namespace wobu
