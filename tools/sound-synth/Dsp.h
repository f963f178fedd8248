#pragma once
#include <cstdint>
#include <vector>

// The building blocks every sound is made of. Everything is plain double arithmetic on a
// fixed seed, so a run writes the same bytes every time.
namespace wobu::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int ToSamples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
double MidiToHz(double midi);

// xorshift64*: small, fast, and the same on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
  double Uniform();  // [0, 1)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps fast.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Out Process(double x, double cutoffHz, double q);

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
  // The coefficients of the last cutoff: most filters hold still or move slowly.
  double cutoff_ = -1.0, q_ = -1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 0.0;
};

// Cookbook biquad, for fixed filters (loudness weighting, DC removal).
class Biquad {
 public:
  static Biquad HighPass(double hz, double q);
  static Biquad HighShelf(double hz, double gainDb, double q);
  double Process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

constexpr int kSineTable = 4096;
// kSineTable + 1 values of one period of sin.
const double* SineTable();

// sin(2π phase) from a table with linear steps: a fraction of the cost of std::sin, with
// errors far below what 16 bits can hold.
inline double SineOf(double phase) {
  static const double* table = SineTable();
  double x = (phase - static_cast<double>(static_cast<int64_t>(phase))) * kSineTable;
  if (x < 0.0) x += kSineTable;
  auto i = static_cast<int>(x);
  if (i >= kSineTable) i = kSineTable - 1;
  const double f = x - i;
  return table[i] + (table[i + 1] - table[i]) * f;
}

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

// One sample of a band-limited oscillator (PolyBLEP edges); `phase` in [0, 1), `step` = f / rate.
double Oscillate(Wave wave, double phase, double step, double duty = 0.5);

// Attack, then an exponential fall towards the sustain level; after the gate, an exponential
// release. Times are seconds (decay and release are time constants).
struct Envelope {
  double attack = 0.002;
  double decay = 0.1;
  double sustain = 0.0;
  double release = 0.05;

  double At(double t, double gate) const;
  // How long a note with this envelope still sounds after its gate closes.
  double Tail() const { return release * 7.0; }
};

// Moves from `from` to `to` on a log scale over `time` seconds (for pitches and cutoffs).
double Sweep(double from, double to, double time, double t);

// Adds `source` into `out` at `offset` samples; `wrap` writes past the end onto the start
// (a music loop), otherwise the buffer grows.
void MixInto(Buffer& out, const Buffer& source, int64_t offset, double gain, bool wrap);

}  // namespace wobu::synth
