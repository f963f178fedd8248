#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Animator;

// Lets an animated object pick up where it was after being switched off and on (an animator
// starts over when it comes back): Save() notes, for each layer, the state playing and how far
// into it, and the values of the parameters named in `parameterAsset` (floats, ints and bools);
// whenever the object becomes active again, the states are replayed from there and the
// parameters set back.
//
//   ResumeAnimator::RestoreAnimator(panel);   // before switching the panel off
class ResumeAnimator : public Behaviour {
 public:
  Ref<Animator> animator;
  std::vector<std::string> parameterAsset;

  void Awake() override;
  void OnEnable() override;
  void Save();
  bool saved() const { return saved_; }

  // Save() on every ResumeAnimator on `target` and under it.
  static void RestoreAnimator(GameObject* target);

 private:
  struct LayerState {
    std::string state;
    float normalizedTime = 0.0f;
  };
  struct ParameterValue {
    std::string name;
    int type = 0;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  std::vector<LayerState> layers_;
  std::vector<ParameterValue> parameters_;
  bool saved_ = false;
};

}  // namespace wobu
