#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"

namespace wobu {

// A number on a Text that counts to its new value (the coin display): the text shows `format`
// with the number as {0}, digits grouped ("1,234"). Counting runs on real time, so it also
// moves while the game's time is stopped.
class CountUpText : public Behaviour {
 public:
  Ref<Text> text;
  std::string format = "{0}";
  int value = 0;
  int shown = 0;

  void Awake() override;
  void SetValue(int v);
  void CountTo(int v, float duration);
  bool IsCounting() const { return counting_.IsRunning(); }
  std::string TextFor(int v) const;

 private:
  void Show(int v);
  SequenceHandle counting_;
};

}  // namespace wobu
