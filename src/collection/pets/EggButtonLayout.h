#pragma once

namespace wobu {

class EggInformationManager;
class Transform;

// The main screen's egg button: a round button with the incubating egg, its time left under it
// and a badge; `parent` is the screen's column it stands in (a layout places it), which carries
// the manager and stays active while the button shows and hides.
class EggButtonLayout {
 public:
  static constexpr float kDiameter = 112.0f;
  static EggInformationManager* Build(Transform* parent);
};

}  // namespace wobu
