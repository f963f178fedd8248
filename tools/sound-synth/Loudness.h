#pragma once
#include "Dsp.h"

// One loudness for every effect: each is scaled so its loudest 100 ms (K-weighted, as a
// loudness meter weighs: a little more treble, no sub-bass) reaches the same level, and its
// peak stays below the ceiling.
namespace wobu::synth {

constexpr double kEffectLoudnessDb = -14.0;
constexpr double kMusicLoudnessDb = -23.0;
constexpr double kPeakCeiling = 0.89;  // -1 dBFS

// Mean square of the loudest 100 ms window, in dB; a loop is measured around its seam.
double MomentaryLoudnessDb(const Buffer& samples, bool loop);
double PeakOf(const Buffer& samples);

struct Level {
  double loudnessDb;
  double peak;
};
// Scales to `targetDb`, or less when the peak would pass the ceiling; returns what it became.
Level Normalize(Buffer& samples, double targetDb, bool loop);

// Cuts an effect's tail once it has fallen below -60 dBFS for good, ending on a 10 ms fade.
void TrimTail(Buffer& samples);

}  // namespace wobu::synth
