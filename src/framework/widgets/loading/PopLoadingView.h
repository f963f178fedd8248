#pragma once
#include <string>

#include "engine/object/Component.h"

namespace wobu {

// A small "Loading" card over everything, kept for the whole process: Show() makes it the first
// time (from the resource) and shows it, Close() hides it again. Taps under it are caught while
// it shows.
class PopLoadingView : public Behaviour {
 public:
  static inline const std::string ResourcePath = "Huvren/PopLoadingView";

  static PopLoadingView* Show();
  static void Close();
  static bool IsShowing();
};

}  // namespace wobu
