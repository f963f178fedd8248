/*
 * Supplies the sample-by-sample arithmetic that notes and hits are rendered with: pitch
 * conversion, random numbers, filters, oscillator, envelope, sweeps and mixing. The random
 * generator and the filters carry state between calls, so each voice needs its own and has to feed
 * it samples in order. The oscillator, the envelope and the sweep keep nothing: the caller passes
 * in phase or time and advances it itself.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace wobu::synth {

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The shifts never turn a nonzero state into zero, and the constructor replaces a zero seed, so
// the sequence cannot get stuck. The top 53 bits, scaled by 2^-53, fit a double exactly and stay
// below 1.
double Rng::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * (1.0 / 9007199254740992.0);
}

Svf::Out Svf::Process(double x, double cutoffHz, double q) {
  // Within 0.1 % of the last cutoff the old coefficients serve: no one hears the difference.
  if (std::abs(cutoffHz - cutoff_) > cutoff_ * 0.001 || q != q_) {
    // The starting cutoff_ of -1 makes the threshold negative, so the first call always gets here.
    cutoff_ = cutoffHz;
    q_ = q;
    // tan runs off to infinity at half the sample rate, hence the cap at 0.45 of it, 19845 Hz.
    const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, kRate * 0.45) / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = 2.0 * kPi * hz / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + c) / 2.0 / a0;
  f.b1_ = -(1.0 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::HighShelf(double hz, double gainDb, double q) {
  // Only half the gain in dB, since the top of the shelf ends up at a squared: 6 dB gives a = 1.41
  // and a gain of 2.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = 2.0 * kPi * hz / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double s = 2.0 * std::sqrt(a) * alpha;
  const double a0 = (a + 1.0) - (a - 1.0) * c + s;
  Biquad f;
  f.b0_ = a * ((a + 1.0) + (a - 1.0) * c + s) / a0;
  f.b1_ = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / a0;
  f.b2_ = a * ((a + 1.0) + (a - 1.0) * c - s) / a0;
  f.a1_ = 2.0 * ((a - 1.0) - (a + 1.0) * c) / a0;
  f.a2_ = ((a + 1.0) - (a - 1.0) * c - s) / a0;
  return f;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

const double* SineTable() {
  static const std::vector<double> table = [] {
    std::vector<double> t(kSineTable + 1);
    for (int i = 0; i <= kSineTable; ++i) t[static_cast<size_t>(i)] = std::sin(2.0 * kPi * i / kSineTable);
    return t;
  }();
  return table.data();
}

namespace {

// Smooths the jump of a hard edge over one sample either side.
double PolyBlep(double t, double dt) {
  // Just after an edge the correction climbs from -1 to 0, and just before the next it rises from
  // 0 to 1: with dt = 0.01, t = 0.005 gives -0.25 and t = 0.995 gives 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillate(Wave wave, double phase, double step, double duty) {
  switch (wave) {
    case Wave::Sine: return SineOf(phase);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Wave::Square: duty = 0.5; [[fallthrough]];
    case Wave::Pulse: {
      double v = phase < duty ? 1.0 : -1.0;
      v += PolyBlep(phase, step);
      v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), step);
      return v - (2.0 * duty - 1.0);  // no offset whatever the duty
    }
  }
  return 0.0;
}

double Envelope::At(double t, double gate) const {
  if (t < 0.0) return 0.0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4));
  };
  gate = std::max(gate, attack);  // a gate never cuts the attack short: gate 0 is a pluck
  if (t <= gate) return held(t);
  const double tail = Tail();
  const double after = t - gate;
  if (after >= tail) return 0.0;
  // The release ends on a short linear fade so the last sample is silent.
  const double fade = std::min(1.0, (tail - after) / 0.004);
  // The release starts from the level held at the gate, so there is no jump. When the gate was
  // raised to the attack that level is 1, and decay and sustain play no part.
  return held(gate) * std::exp(-after / std::max(release, 1e-4)) * fade;
}

double Sweep(double from, double to, double time, double t) {
  if (to <= 0.0 || time <= 0.0 || from <= 0.0) return from;
  const double u = std::clamp(t / time, 0.0, 1.0);
  // Equal times give equal ratios: 300 to 1200 Hz is at 600 halfway.
  return from * std::exp2(std::log2(to / from) * u);
}

void MixInto(Buffer& out, const Buffer& source, int64_t offset, double gain, bool wrap) {
  if (!wrap && static_cast<int64_t>(out.size()) < offset + static_cast<int64_t>(source.size())) {
    out.resize(static_cast<size_t>(offset + static_cast<int64_t>(source.size())), 0.0f);
  }
  const auto n = static_cast<int64_t>(out.size());
  for (size_t i = 0; i < source.size(); ++i) {
    int64_t at = offset + static_cast<int64_t>(i);
    // The second modulo brings negatives into range: -1 in a buffer of 100 becomes 99. `out` must
    // not be empty here.
    if (wrap) at = ((at % n) + n) % n;
    out[static_cast<size_t>(at)] += static_cast<float>(source[i] * gain);
  }
}

}  // namespace wobu::synth
