/*
 * Measures how loud a buffer sounds, scales it to a target and trims its quiet tail. Normalize
 * takes its gain from the loudness and the peak of the untouched samples, then changes them in
 * place. TrimTail compares with a fixed level, so it belongs after the scaling.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace wobu::synth {

double MomentaryLoudnessDb(const Buffer& samples, bool loop) {
  if (samples.empty()) return -200.0;
  const size_t n = samples.size();
  // A loop runs through the filters twice, so the weighting has settled when it is measured.
  Biquad shelf = Biquad::HighShelf(1500.0, 4.0, 0.707);
  Biquad low = Biquad::HighPass(38.0, 0.5);
  std::vector<double> weighted(n);
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) weighted[i] = low.Process(shelf.Process(samples[i]));
  }
  const size_t window = static_cast<size_t>(ToSamples(0.1));
  const size_t hop = static_cast<size_t>(ToSamples(0.01));
  // Sums of squares; an effect's windows run into silence after its end, a loop's around the seam.
  const size_t span = loop ? n + window : n;
  // sums[k] holds the energy of the first k samples, so a window's energy is one subtraction
  // however long it is.
  std::vector<double> sums(span + 1, 0.0);
  for (size_t i = 0; i < span; ++i) {
    const double v = weighted[loop ? i % n : i];
    sums[i + 1] = sums[i] + v * v;
  }
  double loudest = 0.0;
  const size_t last = loop ? n : std::max<size_t>(1, n);
  for (size_t at = 0; at < last; at += hop) {
    const size_t end = std::min(at + window, span);
    // Dividing by the full window, even one cut short at the end, counts the rest as silence.
    loudest = std::max(loudest, (sums[end] - sums[at]) / static_cast<double>(window));
  }
  return 10.0 * std::log10(std::max(loudest, 1e-20));
}

double PeakOf(const Buffer& samples) {
  double peak = 0.0;
  for (float v : samples) peak = std::max(peak, static_cast<double>(std::abs(v)));
  return peak;
}

Level Normalize(Buffer& samples, double targetDb, bool loop) {
  const double now = MomentaryLoudnessDb(samples, loop);
  const double peak = PeakOf(samples);
  double gain = std::pow(10.0, (targetDb - now) / 20.0);
  // From -20 dB to -14 dB the gain is 1.995; a peak of 0.6 would reach 1.197, so the gain drops to
  // 0.89 / 0.6 = 1.483. Silence has peak 0 and never gets to the division.
  if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
  for (float& v : samples) v = static_cast<float>(v * gain);
  return {now + 20.0 * std::log10(gain), peak * gain};
}

void TrimTail(Buffer& samples) {
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < 0.001f) --end;
  const size_t fade = static_cast<size_t>(ToSamples(0.01));
  end = std::min(samples.size(), end + fade);
  samples.resize(end);
  for (size_t i = 0; i < std::min(fade, end); ++i) {
    // i is 0 at the last sample, which becomes exactly zero.
    samples[end - 1 - i] = static_cast<float>(samples[end - 1 - i] * (static_cast<double>(i) / static_cast<double>(fade)));
  }
}

}  // namespace wobu::synth
