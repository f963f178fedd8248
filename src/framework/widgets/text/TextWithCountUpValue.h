#pragma once
#include <string>

#include "core/StringFormat.h"
#include "engine/object/GameObject.h"
#include "framework/widgets/text/TextWithCountUp.h"

namespace wobu {

// What the counting texts that remember their number share: counts go from the stored `value`,
// each step is stored as it is shown, and an inactive element shows the target at once and keeps
// its old stored value, so the next count still starts from what was last counted. `Derived`
// says how a step between two values is taken (Step) and how a value is written (Written).
template <typename T, typename Derived>
class TextWithCountUpValue : public TextWithCountUp {
 public:
  T value{};

  using TextWithCountUp::CountUpAnimation;
  // Stops a running count, stores and shows `v`.
  void ChangeValue(const std::string& format, const T& v) {
    countUpSequence.Stop();
    value = v;
    Show(format, v);
  }
  // From the stored value to `to` over `duration` seconds.
  void CountUpAnimation(const std::string& format, const T& to, float duration) {
    if (!gameObject()->activeInHierarchy()) {
      countUpSequence.Stop();
      Show(format, to);
      return;
    }
    const T from = value;
    StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
      auto& self = static_cast<Derived&>(text);
      self.value = t >= 1.0f ? to : Derived::Step(from, to, t);
      self.Show(format, self.value);
    });
  }

 protected:
  void Show(const std::string& format, const T& v) { SetText(Format(format, static_cast<Derived*>(this)->Written(v))); }
};

}  // namespace wobu
