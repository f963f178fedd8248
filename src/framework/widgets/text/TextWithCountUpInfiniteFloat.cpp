#include "framework/widgets/text/TextWithCountUpInfiniteFloat.h"

#include "core/StringFormat.h"
#include "engine/object/GameObject.h"

namespace wobu {

std::string TextWithCountUpInfiniteFloat::NumberText(const InfiniteFloat& v) const {
  if (!isFloat) return isChineseNumerals ? v.ToChineseNumeralsInt() : v.ToStringInt(decimalCount, minUnitIndex);
  return isChineseNumerals ? v.ToChineseNumerals() : v.ToString();
}

void TextWithCountUpInfiniteFloat::ChangeValue(const std::string& format, const InfiniteFloat& v) {
  countUpSequence.Stop();
  value = v;
  SetText(Format(format, NumberText(v)));
}

void TextWithCountUpInfiniteFloat::CountUpAnimation(const std::string& format, const InfiniteFloat& to,
                                                    float duration) {
  if (!gameObject()->activeInHierarchy()) {
    countUpSequence.Stop();
    SetText(Format(format, NumberText(to)));
    return;
  }
  const InfiniteFloat from = value;
  StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
    auto& self = static_cast<TextWithCountUpInfiniteFloat&>(text);
    self.value = t >= 1.0f ? to : InfiniteFloat::Lerp(from, to, t);
    self.SetText(Format(format, self.NumberText(self.value)));
  });
}

void TextWithCountUpInfiniteFloat::CountUpAnimation(const std::string& format, const InfiniteFloat& from,
                                                    const InfiniteFloat& to, float duration) {
  StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
    auto& self = static_cast<TextWithCountUpInfiniteFloat&>(text);
    self.SetText(Format(format, self.NumberText(t >= 1.0f ? to : InfiniteFloat::Lerp(from, to, t))));
  });
}

}  // namespace wobu
