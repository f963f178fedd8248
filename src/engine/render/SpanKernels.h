#pragma once
#include <cstdint>

namespace wobu {

// A tint (RGBA bytes), spread once per draw into the lanes the vector loops multiply by.
struct SpanTint {
  explicit SpanTint(const uint8_t rgba[4]);
  uint8_t rgba[4];
  alignas(32) uint16_t lanes[16];  // b g r a, four times
};

// The inner loops of the offscreen target's drawing, over one run of ARGB8888 pixels. Chosen
// once for the machine: AVX2 where the processor has it, else SSE2, else plain loops; every
// choice gives the same pixels to the bit.
struct SpanKernels {
  // src, tinted, over dst: c = (s c * m c) / 255, then d = (c a + d (255 - a)) / 255 with a the
  // tinted alpha; the target's alpha becomes a + da (255 - a) / 255 (divisions round down).
  void (*blend)(const uint32_t* src, uint32_t* dst, int n, const SpanTint& tint);
  // The same with one source pixel for the whole run (an image drawn many times its size).
  void (*blendOne)(uint32_t src, uint32_t* dst, int n, const SpanTint& tint);
  // Opaque src under an opaque tint: what `blend` gives when every alpha is 255, without
  // reading the target.
  void (*tint)(const uint32_t* src, uint32_t* dst, int n, const SpanTint& tint);
  // A colour (RGBA bytes) over dst, as SDL's software renderer fills:
  // d = c a / 255 + d (255 - a) / 255 (each part rounded down); alpha a + da (255 - a) / 255.
  void (*fill)(uint32_t* dst, int n, const uint8_t color[4]);
  // Writes one pixel value n times.
  void (*splat)(uint32_t* dst, int n, uint32_t value);

  // The kernels for this machine.
  static const SpanKernels& Best();
  // The plain loops (tests compare the others with them).
  static const SpanKernels& Plain();
  // "avx2", "sse2" or "plain".
  static const char* BestName();
};

}  // namespace wobu
