#pragma once
// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput (and may define
// LLVMFuzzerInitialize). Built as libFuzzer programs by scripts/fuzz and as corpus replays that
// CTest runs in every build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace wobu::fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A line per input on stderr would slow the fuzzer to a crawl; the code's own checks stay on.
inline void Quiet() { Log::SetConsoleLevel(LogLevel::Silent); }

// Something the code promises does not hold: a finding, as a crash is.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "fuzz target check failed: %s\n", what);
  std::abort();
}

}  // namespace wobu::fuzz
