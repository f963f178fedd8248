#pragma once
#include <cstdint>

#include "Dsp.h"

// Notes and hits, rendered into a buffer at a start time. With `wrap` a note that runs past
// the end of the buffer continues at its start, which is what makes a music loop seamless.
namespace wobu::synth {

struct Tone {
  double start = 0.0;  // seconds
  double gate = 0.1;   // seconds held before the release
  double hz = 440.0;
  double hzTo = 0.0;  // glide target (0: none), reached after `glide` seconds
  double glide = 0.1;
  Wave wave = Wave::Sine;
  double duty = 0.5;
  double gain = 0.5;
  Envelope env;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double cutoff = 0.0;  // low-pass (0: none), sweeping to `cutoffTo` over `cutoffGlide`
  double cutoffTo = 0.0;
  double cutoffGlide = 0.1;
  double q = 0.707;
  // The low-pass cutoff also follows the envelope by this many octaves (a pluck's "wah").
  double cutoffEnvOctaves = 0.0;
};
void AddTone(Buffer& out, const Tone& tone, bool wrap = false);

// A struck bar: a few partials that die away faster the higher they are, and a short rise in
// pitch at the strike. Bright and round: the voice of chimes, coins and the combo scale.
struct Bell {
  double start = 0.0;
  double hz = 880.0;
  double gain = 0.5;
  double decay = 0.3;       // time constant of the fundamental, seconds
  double brightness = 0.6;  // 0..1, how loud the upper partials are
  // Partials as in a glockenspiel's free bar (inharmonic) or harmonic for a softer, marimba-like bell.
  bool harmonic = true;
};
void AddBell(Buffer& out, const Bell& bell, bool wrap = false);

enum class NoiseShape { Low, Band, High };

struct Noise {
  double start = 0.0;
  double gate = 0.05;
  double gain = 0.5;
  Envelope env;
  NoiseShape shape = NoiseShape::Band;
  double cutoff = 1000.0;
  double cutoffTo = 0.0;
  double cutoffGlide = 0.1;
  double q = 1.0;
  uint64_t seed = 1;
};
void AddNoise(Buffer& out, const Noise& noise, bool wrap = false);

// Drums for the music, tuned soft: a phone speaker should hear a pulse, not a thud.
void AddKick(Buffer& out, double start, double gain, bool wrap);
void AddSnare(Buffer& out, double start, double gain, uint64_t seed, bool wrap);
void AddHat(Buffer& out, double start, double gain, double length, uint64_t seed, bool wrap);

}  // namespace wobu::synth
