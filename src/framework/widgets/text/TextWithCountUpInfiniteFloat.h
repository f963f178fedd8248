#pragma once
#include <cstdint>
#include <string>

#include "core/InfiniteFloat.h"
#include "framework/widgets/text/TextWithCountUp.h"

namespace wobu {

// The counting text of a number beyond a float's range. The number is written as `isFloat`,
// `isChineseNumerals`, `decimalCount` and `minUnitIndex` say: whole numbers as
// ToChineseNumeralsInt or ToStringInt(decimalCount, minUnitIndex), others as ToChineseNumerals or
// the number's own text ("1.5K"); `format` places that text ("{0}"). Otherwise the same rules as
// TextWithCountUpInt, stepping with InfiniteFloat::Lerp.
class TextWithCountUpInfiniteFloat : public TextWithCountUp {
 public:
  bool isFloat = true;
  bool isChineseNumerals = false;
  uint32_t decimalCount = 1;
  int minUnitIndex = 3;
  InfiniteFloat value;

  using TextWithCountUp::CountUpAnimation;
  void ChangeValue(const std::string& format, const InfiniteFloat& v);
  void CountUpAnimation(const std::string& format, const InfiniteFloat& to, float duration);
  // From `from` to `to`, storing nothing.
  void CountUpAnimation(const std::string& format, const InfiniteFloat& from, const InfiniteFloat& to, float duration);

  // The number as this text writes it.
  std::string NumberText(const InfiniteFloat& v) const;
};

}  // namespace wobu
