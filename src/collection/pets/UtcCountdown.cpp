#include "collection/pets/UtcCountdown.h"

#include <cmath>

#include "core/FloatExtentions.h"
#include "engine/object/Component.h"

namespace wobu {
namespace {

Sequence Run(DateTime endUtc, std::function<void(double)> tick, Action done) {
  for (;;) {
    const double left = (endUtc - DateTime::UtcNow()).TotalSeconds();
    if (left <= 0.0) break;
    if (tick) tick(left);
    co_await NextFrame();
  }
  if (done) done();
}

}  // namespace

SequenceHandle UtcCountdown::Start(Component* owner, DateTime endUtc, std::function<void(double)> tick, Action done) {
  return owner->StartSequence(Run(endUtc, std::move(tick), std::move(done)));
}

std::string UtcCountdown::EggText(double seconds) {
  // Whole seconds rounded up, so the text never shows ":60" and reads "0" only once the egg is
  // ready; the unit text of the seconds is a space, cut off at the end.
  const double whole = std::ceil(std::max(0.0, seconds));
  std::string text = FloatExtentions::ToTimeString(static_cast<float>(whole), " ", ":", ":", "", true);
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string UtcCountdown::TimerText(double seconds) {
  return FloatExtentions::ToTimerString(static_cast<float>(std::max(0.0, seconds)) + 1.0f);
}

}  // namespace wobu
