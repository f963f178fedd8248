/*
 * Picks digits from integers and turns them into display texts, each function standing on its own.
 * The CJK text is built from the last digit backwards, while the metric one is cut out of the
 * comma-grouped text.
 */
#include "core/IntExtensions.h"

#include <array>
#include <string_view>

#include "core/StringFormat.h"

namespace wobu {
namespace IntExtensions {

int RandomPlusMinus(Random& random) { return random.NextInt(2) == 0 ? -1 : 1; }

int PickUp(int64_t value, int i) {
  if (i <= 0) return 0;
  // Negated as unsigned, since the lowest int64_t has no positive counterpart. For -472 and i = 2
  // the loop leaves 47, which gives 7.
  uint64_t v = value < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  for (int k = 1; k < i; ++k) {
    if (v == 0) return 0;
    v /= 10;
  }
  return static_cast<int>(v % 10);
}

std::string ToStringWithDigitCommas(int64_t value) { return Format("{0:#,0}", value); }

// Minutes are not carried into hours: 3725 gives "62:05".
std::string ToTimeString(int value) { return Format("{0:D2}:{1:D2}", value / 60, value % 60); }

std::string ToChineseNumerals(int64_t number) {
  if (number < 0) return std::to_string(number);
  if (number == 0) return "〇";
  static constexpr std::array<std::string_view, 10> kDigits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static constexpr std::array<std::string_view, 4> kPlaces{"", "十", "百", "千"};
  static constexpr std::array<std::string_view, 5> kGroups{"", "万", "億", "兆", "京"};
  std::string text;
  int position = 0;
  while (number > 0) {
    const int place = position % 4;
    // Text grows at the front, so the group word goes in before its digits. A group of four zeros
    // gets no word: 100000001 is 一億一.
    if (place == 0 && number % 10000 != 0) text.insert(0, kGroups[static_cast<size_t>(position / 4)]);
    const int digit = static_cast<int>(number % 10);
    if (digit != 0) {
      // 10 is 十 and 1000 is 千, but 1 and 10000 keep their 一.
      const std::string word = (digit == 1 && place != 0)
                                   ? std::string(kPlaces[static_cast<size_t>(place)])
                                   : std::string(kDigits[static_cast<size_t>(digit)]) +
                                         std::string(kPlaces[static_cast<size_t>(place)]);
      text.insert(0, word);
    }
    number /= 10;
    ++position;
  }
  return text;
}

std::string ToMetricPrefix(int64_t value, int /*decimalPoint*/) {
  static constexpr std::array<std::string_view, 9> kPrefixes{"", "k", "M", "G", "T", "P", "E", "Z", "Y"};
  const std::string text = Format("{0:#,0}", value);
  if (text.size() < 4) return text;
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return text;  // "-999": nothing to shorten
  // Each comma stands for one factor of a thousand, so their count picks the prefix. "12,345,678"
  // has two and becomes "12.3M", cut off rather than rounded.
  size_t commas = 0;
  for (const char c : text)
    if (c == ',') ++commas;
  std::string shortened = text.substr(0, comma) + "." + text.substr(comma + 1, 1);
  return shortened + std::string(kPrefixes[commas < kPrefixes.size() ? commas : kPrefixes.size() - 1]);
}

}  // namespace IntExtensions
}  // namespace wobu
