// The composite formatter's patterns, as word tables hold them: any pattern with an integer, a
// real, a float and a text formats or is reported, never a crash.
#include <cstring>

#include "FuzzSupport.h"
#include "core/StringFormat.h"

using namespace wobu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The pattern, then (after a zero byte) the bytes of the arguments.
  const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  const size_t patternSize = end ? static_cast<size_t>(end - data) : size;
  const std::string pattern = fuzz::Text(data, patternSize);
  const uint8_t* rest = data + patternSize;
  size_t left = size - patternSize;
  auto take = [&](void* out, size_t n) {
    std::memset(out, 0, n);
    const size_t k = left < n ? left : n;
    std::memcpy(out, rest, k);
    rest += k;
    left -= k;
  };
  int64_t whole = 0;
  double real = 0;
  float single = 0;
  take(&whole, sizeof whole);
  take(&real, sizeof real);
  take(&single, sizeof single);
  const FormatArg args[] = {FormatArg(whole), FormatArg(real), FormatArg(single), FormatArg(static_cast<int32_t>(whole)),
                            FormatArg(static_cast<uint64_t>(whole)), FormatArg(fuzz::Text(rest, left))};
  (void)FormatArgs(pattern, args);
  return 0;
}
