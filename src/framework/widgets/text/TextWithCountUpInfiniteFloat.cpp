/*
 * Chooses how a large number is written from two flags, and counts between two given values by
 * passing each step to Show.
 */
#include "framework/widgets/text/TextWithCountUpInfiniteFloat.h"

namespace wobu {

std::string TextWithCountUpInfiniteFloat::NumberText(const InfiniteFloat& v) const {
  // Only the plain whole-number form takes decimalCount and minUnitIndex.
  if (!isFloat) return isChineseNumerals ? v.ToChineseNumeralsInt() : v.ToStringInt(decimalCount, minUnitIndex);
  return isChineseNumerals ? v.ToChineseNumerals() : v.ToString();
}

void TextWithCountUpInfiniteFloat::CountUpAnimation(const std::string& format, const InfiniteFloat& from,
                                                    const InfiniteFloat& to, float duration) {
  StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
    auto& self = static_cast<TextWithCountUpInfiniteFloat&>(text);
    // The end shows the target itself, not a computed step.
    self.Show(format, t >= 1.0f ? to : Step(from, to, t));
  });
}

}  // namespace wobu
