#pragma once
#include <cstdint>

#include "engine/render/Graphics.h"

struct SDL_Surface;

namespace wobu {

class PixelRuns;

// Integer rectangle in surface pixels (origin top left).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// The offscreen target's own drawing. SDL's software blitters turn slow as soon as a colour or
// alpha tint is set (and every sprite of a stage is tinted), and its triangles are slower
// still, so on the offscreen surface sprites are drawn by these loops: ARGB8888 source onto
// ARGB8888 target, nearest sampling, tinted by `mod` (RGBA bytes), blended, within `clip`.
// With the source's `runs` (nothing: every pixel is blended) transparent runs are skipped and
// opaque ones copied, which gives the same pixels as blending them.

// An axis-aligned copy of `from` onto `to` (scaled when the sizes differ). With `under`, the
// target's part (within `clip`) is not drawn yet and stands for that one pixel value: every
// pixel of it is written, as if it had been filled first (needs the runs).
void SoftwareBlit(const SDL_Surface* source, const PixelRuns* runs, PixelRect from, SDL_Surface* target, PixelRect to,
                  PixelRect clip, const uint8_t mod[4], BlendMode mode, const uint32_t* under = nullptr);

// The source rectangle `from` carried onto the target by an affine map of source pixel
// coordinates (u right, v down, over the whole source surface) to target pixels:
// x = m[0] u + m[1] v + m[4], y = m[2] u + m[3] v + m[5]. Turned, mirrored or sheared sprites.
void SoftwareBlitAffine(const SDL_Surface* source, const PixelRuns* runs, PixelRect from, SDL_Surface* target,
                        const float m[6], PixelRect clip, const uint8_t mod[4], BlendMode mode);

// A rectangle of one colour (RGBA bytes) blended over the target exactly as SDL's software
// renderer fills one (an opaque colour simply replaces what is there), within `clip`.
void SoftwareFill(SDL_Surface* target, PixelRect rect, PixelRect clip, const uint8_t color[4]);

}  // namespace wobu
