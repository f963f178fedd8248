#pragma once
#include <cstdint>
#include <string>

#include "core/InfiniteFloat.h"
#include "framework/widgets/text/TextWithCountUpValue.h"

namespace wobu {

// The counting text of a number beyond a float's range. The number is written as `isFloat`,
// `isChineseNumerals`, `decimalCount` and `minUnitIndex` say: whole numbers as
// ToChineseNumeralsInt or ToStringInt(decimalCount, minUnitIndex), others as ToChineseNumerals or
// the number's own text ("1.5K"); `format` places that text ("{0}"). It steps with
// InfiniteFloat::Lerp; see TextWithCountUpValue for how it counts.
class TextWithCountUpInfiniteFloat : public TextWithCountUpValue<InfiniteFloat, TextWithCountUpInfiniteFloat> {
 public:
  bool isFloat = true;
  bool isChineseNumerals = false;
  uint32_t decimalCount = 1;
  int minUnitIndex = 3;

  using TextWithCountUpValue::CountUpAnimation;
  // From `from` to `to`, storing nothing.
  void CountUpAnimation(const std::string& format, const InfiniteFloat& from, const InfiniteFloat& to, float duration);

  static InfiniteFloat Step(const InfiniteFloat& from, const InfiniteFloat& to, float t) {
    return InfiniteFloat::Lerp(from, to, t);
  }
  // The number as this text writes it.
  std::string Written(const InfiniteFloat& v) const { return NumberText(v); }
  std::string NumberText(const InfiniteFloat& v) const;
};

}  // namespace wobu
