/*
 * Renders notes and hits sample by sample: each voice works out its pitch or noise, filter and
 * level for the moment and adds the result to a buffer that other voices may already have written
 * to. One shared helper decides between growing the buffer and wrapping round. The drums are
 * presets handed to the tone and noise voices. With `wrap` the buffer must already have its final,
 * nonzero length.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace wobu::synth {
namespace {

// Wrapped, sample 105 of a 100-sample loop lands on 5. Unwrapped, the buffer grows as far as
// needed and a position before the start is dropped.
void Put(Buffer& out, int64_t at, double value, bool wrap) {
  const auto n = static_cast<int64_t>(out.size());
  if (wrap) {
    at = ((at % n) + n) % n;
  } else if (at >= n) {
    out.resize(static_cast<size_t>(at + 1), 0.0f);
  }
  if (at >= 0) out[static_cast<size_t>(at)] += static_cast<float>(value);
}

}  // namespace

void AddTone(Buffer& out, const Tone& tone, bool wrap) {
  const int length = ToSamples(tone.gate + tone.env.Tail());
  const int64_t first = ToSamples(tone.start);
  Svf filter;
  // Summing steps instead of computing hz * t keeps the wave continuous while glide and vibrato
  // change the pitch.
  double phase = 0.0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = tone.hzTo > 0.0 ? Sweep(tone.hz, tone.hzTo, tone.glide, t) : tone.hz;
    if (tone.vibratoHz > 0.0) {
      // The vibrato fades in, as a singer's does.
      const double depth = tone.vibratoCents * std::min(1.0, t / 0.08);
      hz *= std::exp2(depth * SineOf(tone.vibratoHz * t) / 1200.0);
    }
    const double step = hz / kRate;
    const double level = tone.env.At(t, tone.gate);
    double v = Oscillate(tone.wave, phase, step, tone.duty);
    if (tone.cutoff > 0.0) {
      double cutoff = tone.cutoffTo > 0.0 ? Sweep(tone.cutoff, tone.cutoffTo, tone.cutoffGlide, t) : tone.cutoff;
      cutoff *= std::exp2(tone.cutoffEnvOctaves * level);
      v = filter.Process(v, cutoff, tone.q).low;
    }
    Put(out, first + i, v * level * tone.gain, wrap);
    phase += step;
    phase -= std::floor(phase);
  }
}

void AddBell(Buffer& out, const Bell& bell, bool wrap) {
  struct Partial {
    double ratio, level;
  };
  static constexpr Partial kHarmonic[] = {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.22}, {4.0, 0.1}, {6.0, 0.05}};
  static constexpr Partial kBar[] = {{1.0, 1.0}, {2.76, 0.42}, {5.40, 0.2}, {8.93, 0.08}};
  const Partial* partials = bell.harmonic ? kHarmonic : kBar;
  // Must match the lengths of the tables above; the arrays below hold at most five partials.
  const int count = bell.harmonic ? 5 : 4;
  const int length = ToSamples(bell.decay * 5.0);  // -43 dB, then a short fade
  const int64_t first = ToSamples(bell.start);
  double phases[5] = {};
  double levels[5];
  double falls[5];  // per-sample decay factors: cheaper than an exp per sample
  for (int p = 0; p < count; ++p) {
    // A brightness of 0.5 leaves the table levels as they are; the fundamental ignores it.
    levels[p] = p == 0 ? 1.0 : partials[p].level * (0.3 + 1.4 * bell.brightness);
    // The partial at ratio 2 dies away 1.9 times as fast as the fundamental.
    falls[p] = std::exp(-1.0 / (kRate * bell.decay / (1.0 + 0.9 * (partials[p].ratio - 1.0))));
  }
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A quarter tone sharp at the strike, settling within 20 ms.
    const double bend = t < 0.2 ? std::exp2(0.5 / 12.0 * std::exp(-t / 0.02)) : 1.0;
    const double attack = std::min(1.0, t / 0.0015);
    const double fade = std::min(1.0, (static_cast<double>(length - i) / kRate) / 0.01);
    double v = 0.0;
    for (int p = 0; p < count; ++p) {
      const double hz = bell.hz * partials[p].ratio * bend;
      // Partials are muted from 18522 Hz up, short of half the sample rate, past which they would
      // fold back as false tones. Their phase and level keep running, so one that drops below the
      // limit as the bend settles comes in where it should.
      if (hz < kRate * 0.42) v += levels[p] * SineOf(phases[p]);
      levels[p] *= falls[p];
      phases[p] += hz / kRate;
      phases[p] -= std::floor(phases[p]);
    }
    Put(out, first + i, v * attack * fade * bell.gain, wrap);
  }
}

void AddNoise(Buffer& out, const Noise& noise, bool wrap) {
  const int length = ToSamples(noise.gate + noise.env.Tail());
  const int64_t first = ToSamples(noise.start);
  Rng rng(noise.seed);
  Svf filter;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cutoff = noise.cutoffTo > 0.0 ? Sweep(noise.cutoff, noise.cutoffTo, noise.cutoffGlide, t) : noise.cutoff;
    // Unlike a tone's, this filter always runs: a cutoff of 0 does not switch it off but is
    // clamped to 10 Hz.
    const Svf::Out f = filter.Process(rng.Bipolar(), cutoff, noise.q);
    const double v = noise.shape == NoiseShape::Low ? f.low : noise.shape == NoiseShape::Band ? f.band : f.high;
    Put(out, first + i, v * noise.env.At(t, noise.gate) * noise.gain, wrap);
  }
}

void AddKick(Buffer& out, double start, double gain, bool wrap) {
  Tone body;
  body.start = start;
  body.gate = 0.0;
  body.hz = 160.0;
  body.hzTo = 50.0;
  body.glide = 0.07;
  body.gain = gain;
  body.env = {0.001, 0.1, 0.0, 0.06};
  AddTone(out, body, wrap);
  Noise click;
  click.start = start;
  click.gate = 0.0;
  click.gain = gain * 0.5;
  click.env = {0.0005, 0.006, 0.0, 0.004};
  click.shape = NoiseShape::Band;
  click.cutoff = 3000.0;
  // A fixed seed gives every kick the same click; snare and hat take their seeds from the caller.
  click.seed = 7;
  AddNoise(out, click, wrap);
}

void AddSnare(Buffer& out, double start, double gain, uint64_t seed, bool wrap) {
  Noise rattle;
  rattle.start = start;
  rattle.gate = 0.0;
  rattle.gain = gain;
  rattle.env = {0.001, 0.05, 0.0, 0.04};
  rattle.shape = NoiseShape::Band;
  rattle.cutoff = 2200.0;
  rattle.q = 0.7;
  rattle.seed = seed;
  AddNoise(out, rattle, wrap);
  Tone body;
  body.start = start;
  body.gate = 0.0;
  body.hz = 240.0;
  body.hzTo = 180.0;
  body.glide = 0.03;
  body.gain = gain * 0.5;
  body.env = {0.001, 0.04, 0.0, 0.02};
  AddTone(out, body, wrap);
}

void AddHat(Buffer& out, double start, double gain, double length, uint64_t seed, bool wrap) {
  Noise hat;
  hat.start = start;
  hat.gate = 0.0;
  hat.gain = gain;
  // With a gate of 0 the release alone shapes the fade, so a length of 0.04 dies away with a 20 ms
  // time constant and ends at 0.14 s.
  hat.env = {0.0005, length, 0.0, length * 0.5};
  hat.shape = NoiseShape::High;
  hat.cutoff = 8000.0;
  hat.q = 0.8;
  hat.seed = seed;
  AddNoise(out, hat, wrap);
}

}  // namespace wobu::synth
