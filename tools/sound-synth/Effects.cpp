/*
 * Builds sound effects by layering: a recipe starts from an empty buffer and adds tones, bells and
 * noise at their start times, and the buffer grows to the end of the longest layer. One table maps
 * names to recipes, and both the list of names and the lookup read it, so a new effect needs only
 * a function and an entry. Seeds are constants or follow from the recipe's own numbers, so an
 * effect renders the same on each call.
 */
#include "Effects.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "Instruments.h"

namespace wobu::synth {
namespace {

// Major pentatonic on C: every step of the combo climbs, and any run of them is a tune.
double ComboHz(int combo) {
  // Semitones above C, with an octave added after every five steps. Combo 7 gives k = 6, so step 1
  // (2 semitones) plus 12: note 86. `combo` must be at least 1, or the index goes negative.
  static constexpr int kSteps[] = {0, 2, 4, 7, 9};
  const int k = combo - 1;
  return MidiToHz(72 + kSteps[k % 5] + 12 * (k / 5));
}

Buffer Combo(int combo) {
  Buffer b;
  const double hz = ComboHz(combo);
  // 0 at combo 1 and 1 at combo 12, so over the chain the decay shrinks from 0.13 to 0.10 s while
  // the brightness rises from 0.55 to 0.85.
  const double climb = (combo - 1) / 11.0;
  AddBell(b, {.start = 0.0, .hz = hz, .gain = 0.5, .decay = 0.13 - 0.03 * climb, .brightness = 0.55 + 0.3 * climb});
  // An octave of glitter over the note, brighter as the chain grows.
  AddBell(b, {.start = 0.0, .hz = hz * 2.0, .gain = 0.1 + 0.08 * climb, .decay = 0.06, .brightness = 0.4, .harmonic = false});
  AddNoise(b, {.gate = 0.0, .gain = 0.15, .env = {0.0005, 0.01, 0.0, 0.004}, .shape = NoiseShape::High, .cutoff = 6000.0,
               .seed = static_cast<uint64_t>(combo)});
  return b;
}

Buffer Jump() {
  Buffer b;
  // Both layers glide by the same ratio, 2.6, over the same time, so the sine stays an octave
  // below the pulse. Changing one glide means changing the other.
  AddTone(b, {.gate = 0.09, .hz = 300.0, .hzTo = 780.0, .glide = 0.11, .wave = Wave::Pulse, .duty = 0.35, .gain = 0.28,
              .env = {0.004, 0.1, 0.6, 0.03}, .cutoff = 2200.0, .cutoffTo = 4200.0, .cutoffGlide = 0.1});
  AddTone(b, {.gate = 0.09, .hz = 150.0, .hzTo = 390.0, .glide = 0.11, .gain = 0.35, .env = {0.004, 0.1, 0.6, 0.03}});
  return b;
}

// `gain` scales all three layers alike, so their balance holds at any loudness. With a gate of 0
// the release follows straight after the attack, so the last number of each envelope sets how long
// that layer rings.
void LandingThump(Buffer& b, double gain) {
  AddTone(b, {.gate = 0.0, .hz = 190.0, .hzTo = 70.0, .glide = 0.06, .gain = 0.4 * gain, .env = {0.002, 0.05, 0.0, 0.06}});
  AddNoise(b, {.gate = 0.0, .gain = 0.35 * gain, .env = {0.002, 0.01, 0.0, 0.05}, .shape = NoiseShape::Low,
               .cutoff = 1800.0, .cutoffTo = 600.0, .cutoffGlide = 0.04, .seed = 11});
  // The wooden "tock" is what a phone speaker actually plays of a landing.
  AddTone(b, {.gate = 0.0, .hz = 820.0, .wave = Wave::Triangle, .gain = 0.35 * gain, .env = {0.001, 0.02, 0.0, 0.05}});
}

Buffer Landing() {
  Buffer b;
  LandingThump(b, 1.0);
  return b;
}

Buffer JustLanding() {
  Buffer b;
  LandingThump(b, 0.7);
  AddBell(b, {.start = 0.01, .hz = MidiToHz(88), .gain = 0.35, .decay = 0.1, .brightness = 0.8});
  AddBell(b, {.start = 0.05, .hz = MidiToHz(95), .gain = 0.3, .decay = 0.12, .brightness = 0.8});
  AddNoise(b, {.start = 0.03, .gate = 0.12, .gain = 0.06, .env = {0.01, 0.1, 1.0, 0.06}, .shape = NoiseShape::High,
               .cutoff = 7000.0, .seed = 12});
  return b;
}

Buffer Hit() {
  Buffer b;
  // The glide lasts 0.28 s but the gate only 0.16, so the pitch is still falling during the
  // release.
  AddTone(b, {.gate = 0.16, .hz = 620.0, .hzTo = 150.0, .glide = 0.28, .wave = Wave::Square, .gain = 0.25,
              .env = {0.002, 0.2, 0.5, 0.08}, .vibratoHz = 14.0, .vibratoCents = 40.0, .cutoff = 2600.0});
  AddNoise(b, {.gate = 0.02, .gain = 0.8, .env = {0.001, 0.02, 0.3, 0.04}, .shape = NoiseShape::Band, .cutoff = 900.0,
               .q = 0.8, .seed = 21});
  AddTone(b, {.gate = 0.0, .hz = 130.0, .hzTo = 60.0, .glide = 0.08, .gain = 0.5, .env = {0.001, 0.05, 0.0, 0.06}});
  return b;
}

Buffer Coin() {
  Buffer b;
  AddTone(b, {.gate = 0.055, .hz = MidiToHz(83), .wave = Wave::Pulse, .duty = 0.25, .gain = 0.2,
              .env = {0.001, 0.2, 0.8, 0.01}, .cutoff = 7000.0});
  AddBell(b, {.hz = MidiToHz(83), .gain = 0.25, .decay = 0.05, .brightness = 0.6});
  AddTone(b, {.start = 0.06, .gate = 0.05, .hz = MidiToHz(88), .wave = Wave::Pulse, .duty = 0.25, .gain = 0.2,
              .env = {0.001, 0.25, 0.5, 0.09}, .cutoff = 7000.0});
  AddBell(b, {.start = 0.06, .hz = MidiToHz(88), .gain = 0.3, .decay = 0.12, .brightness = 0.7});
  return b;
}

Buffer ScoreLine() {
  Buffer b;
  static constexpr int kArpeggio[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    // Notes start 55 ms apart, at 0, 0.055, 0.11 and 0.165 s; only the last gets the long decay,
    // and it rings on until about 1.17 s.
    const double at = 0.055 * i;
    const double hz = MidiToHz(kArpeggio[i]);
    AddBell(b, {.start = at, .hz = hz, .gain = 0.33, .decay = i == 3 ? 0.2 : 0.09, .brightness = 0.7});
    AddTone(b, {.start = at, .gate = 0.04, .hz = hz, .wave = Wave::Square, .gain = 0.08, .env = {0.002, 0.05, 0.5, 0.03},
                .cutoff = 5000.0});
  }
  AddNoise(b, {.start = 0.15, .gate = 0.2, .gain = 0.05, .env = {0.05, 0.1, 1.0, 0.1}, .shape = NoiseShape::High,
               .cutoff = 6000.0, .seed = 31});
  return b;
}

Buffer Fever() {
  Buffer b;
  // A chord that swells and climbs, then bursts into bells.
  for (int midi : {60, 64, 67}) {
    // Each voice climbs two semitones, so C major arrives as D major, the chord the bells then
    // play two octaves up. With sustain at 1 the level simply holds after the attack, whatever the
    // decay.
    AddTone(b, {.gate = 0.5, .hz = MidiToHz(midi), .hzTo = MidiToHz(midi + 2), .glide = 0.5, .wave = Wave::Saw,
                .gain = 0.1, .env = {0.3, 1.0, 1.0, 0.03}, .cutoff = 300.0, .cutoffTo = 6000.0, .cutoffGlide = 0.5,
                .q = 1.2});
  }
  AddNoise(b, {.gate = 0.5, .gain = 0.25, .env = {0.4, 1.0, 1.0, 0.03}, .shape = NoiseShape::Band, .cutoff = 500.0,
               .cutoffTo = 6000.0, .cutoffGlide = 0.5, .q = 1.5, .seed = 41});
  // The swell's gate closes at 0.5 s and its release takes 0.21 s more, so it fades out under the
  // burst instead of leaving a hole.
  const double burst = 0.52;
  for (int midi : {86, 90, 93, 98}) {
    AddBell(b, {.start = burst, .hz = MidiToHz(midi), .gain = 0.22, .decay = 0.2, .brightness = 0.7});
  }
  for (int midi : {74, 78, 81, 86}) {
    AddTone(b, {.start = burst, .gate = 0.12, .hz = MidiToHz(midi), .wave = Wave::Saw, .gain = 0.07,
                .env = {0.003, 0.15, 0.3, 0.15}, .cutoff = 5000.0, .cutoffTo = 1500.0, .cutoffGlide = 0.3});
  }
  Rng rng(42);
  static constexpr int kSparkle[] = {93, 95, 98, 100, 102, 105};
  for (int i = 0; i < 6; ++i) {
    // Each pass draws a time first, then a pitch; an extra draw would change the sparkles after
    // it. Times fall between 0.60 and 0.90 s, and as Uniform stays below 1 the index stops at 5.
    const double at = burst + 0.08 + 0.3 * rng.Uniform();
    AddBell(b, {.start = at, .hz = MidiToHz(kSparkle[static_cast<int>(rng.Uniform() * 6)]), .gain = 0.1, .decay = 0.06,
                .brightness = 0.5, .harmonic = false});
  }
  return b;
}

Buffer Rocket() {
  Buffer b;
  AddTone(b, {.gate = 0.0, .hz = 120.0, .hzTo = 50.0, .glide = 0.1, .gain = 0.4, .env = {0.001, 0.05, 0.0, 0.06}});
  AddNoise(b, {.gate = 0.0, .gain = 0.5, .env = {0.0005, 0.01, 0.0, 0.02}, .shape = NoiseShape::High, .cutoff = 2000.0,
               .seed = 51});
  // The flame: a roar that rises, and a whistle over it.
  AddNoise(b, {.gate = 0.8, .gain = 0.7, .env = {0.06, 1.0, 1.0, 0.25}, .shape = NoiseShape::Band, .cutoff = 250.0,
               .cutoffTo = 2600.0, .cutoffGlide = 0.8, .q = 1.8, .seed = 52});
  // The longest layer, and so the length of the whole effect: 0.9 + 7 * 0.3 = 3 s.
  AddNoise(b, {.gate = 0.9, .gain = 0.35, .env = {0.02, 1.0, 1.0, 0.3}, .shape = NoiseShape::Low, .cutoff = 350.0,
               .seed = 53});
  AddTone(b, {.gate = 0.85, .hz = 380.0, .hzTo = 1500.0, .glide = 0.9, .gain = 0.12, .env = {0.15, 1.0, 1.0, 0.2},
              .vibratoHz = 9.0, .vibratoCents = 30.0});
  return b;
}

Buffer Shield() {
  Buffer b;
  for (int midi : {79, 86, 91}) {
    // A rise of 3 % is about half a semitone; the ratio is the same for all three notes, so the
    // intervals of the chord hold while it climbs.
    AddTone(b, {.gate = 0.25, .hz = MidiToHz(midi), .hzTo = MidiToHz(midi) * 1.03, .glide = 0.25, .gain = 0.16,
                .env = {0.03, 0.2, 0.7, 0.18}, .vibratoHz = 7.0, .vibratoCents = 25.0});
  }
  AddBell(b, {.hz = MidiToHz(91), .gain = 0.2, .decay = 0.15, .brightness = 0.6});
  AddBell(b, {.start = 0.04, .hz = MidiToHz(98), .gain = 0.12, .decay = 0.12, .brightness = 0.6});
  AddNoise(b, {.gate = 0.2, .gain = 0.05, .env = {0.05, 0.1, 1.0, 0.1}, .shape = NoiseShape::High, .cutoff = 5000.0,
               .seed = 61});
  return b;
}

Buffer ShieldBreak() {
  Buffer b;
  AddNoise(b, {.gate = 0.0, .gain = 0.6, .env = {0.0005, 0.01, 0.0, 0.05}, .shape = NoiseShape::High, .cutoff = 2500.0,
               .seed = 71});
  AddNoise(b, {.gate = 0.05, .gain = 0.3, .env = {0.001, 0.05, 0.5, 0.12}, .shape = NoiseShape::Band, .cutoff = 4500.0,
               .q = 2.0, .seed = 72});
  // Shards: short inharmonic pings scattered over the first quarter second.
  Rng rng(73);
  for (int i = 0; i < 12; ++i) {
    // Multiplying two draws crowds the shards towards the start: the mean is 0.0625 s, where one
    // draw would give 0.125. Pitch, gain and decay then take their draws in the order written, so
    // reordering them changes the sound.
    const double at = 0.25 * rng.Uniform() * rng.Uniform();
    AddBell(b, {.start = at, .hz = 2500.0 + 4500.0 * rng.Uniform(), .gain = 0.1 + 0.1 * rng.Uniform(),
                .decay = 0.03 + 0.05 * rng.Uniform(), .brightness = 0.3, .harmonic = false});
  }
  AddTone(b, {.gate = 0.2, .hz = 900.0, .hzTo = 250.0, .glide = 0.25, .wave = Wave::Triangle, .gain = 0.2,
              .env = {0.002, 0.2, 0.5, 0.08}});
  return b;
}

Buffer Button() {
  Buffer b;
  AddTone(b, {.gate = 0.0, .hz = 1150.0, .hzTo = 720.0, .glide = 0.03, .gain = 0.6, .env = {0.002, 0.02, 0.0, 0.03}});
  AddNoise(b, {.gate = 0.0, .gain = 0.1, .env = {0.0003, 0.002, 0.0, 0.0025}, .shape = NoiseShape::High,
               .cutoff = 4000.0, .seed = 81});
  return b;
}

Buffer Gacha() {
  Buffer b;
  // The handle turns: five ratchet clicks, then the capsule pops and sparkles.
  for (int i = 0; i < 5; ++i) {
    const double at = 0.11 * i;
    // Each click has its own seed, 90 to 94, so the five are not copies of one another; the tone
    // under them drops 40 Hz a click, from 1250 to 1090.
    AddNoise(b, {.start = at, .gate = 0.0, .gain = 0.5, .env = {0.0005, 0.005, 0.0, 0.008}, .shape = NoiseShape::Band,
                 .cutoff = 2400.0, .q = 2.0, .seed = static_cast<uint64_t>(90 + i)});
    AddTone(b, {.start = at, .gate = 0.0, .hz = 1250.0 - 40.0 * i, .wave = Wave::Triangle, .gain = 0.3,
                .env = {0.0005, 0.01, 0.0, 0.01}});
  }
  // The pop's gate closes at 0.62 s, exactly when the first bell and the shimmer start; move the
  // three together.
  AddTone(b, {.start = 0.56, .gate = 0.06, .hz = 260.0, .hzTo = 1300.0, .glide = 0.08, .gain = 0.45,
              .env = {0.002, 0.1, 1.0, 0.03}});
  static constexpr int kSparkle[] = {91, 95, 98, 103};
  for (int i = 0; i < 4; ++i) {
    AddBell(b, {.start = 0.62 + 0.05 * i, .hz = MidiToHz(kSparkle[i]), .gain = 0.25, .decay = i == 3 ? 0.18 : 0.1,
                .brightness = 0.7});
  }
  AddNoise(b, {.start = 0.62, .gate = 0.2, .gain = 0.05, .env = {0.03, 0.1, 1.0, 0.12}, .shape = NoiseShape::High,
               .cutoff = 6500.0, .seed = 99});
  return b;
}

Buffer GrantFanfare() {
  Buffer b;
  // Brass: a saw whose low-pass opens with each note's envelope.
  auto brass = [&](double at, double gate, int midi, double gain) {
    // At full level the cutoff reaches 700 * 2^2.2, about 3200 Hz, and at the sustain of 0.75
    // about 2200. Only notes held longer than 0.3 s get vibrato.
    AddTone(b, {.start = at, .gate = gate, .hz = MidiToHz(midi), .wave = Wave::Saw, .gain = gain,
                .env = {0.02, 0.15, 0.75, 0.08}, .vibratoHz = 5.5, .vibratoCents = gate > 0.3 ? 12.0 : 0.0,
                .cutoff = 700.0, .cutoffEnvOctaves = 2.2});
  };
  brass(0.00, 0.09, 67, 0.2);
  brass(0.12, 0.09, 72, 0.2);
  brass(0.24, 0.09, 76, 0.2);
  // The fourth note lands with two softer ones below it, and the bass enters at the same 0.36 s,
  // so the run ends on a full C major chord.
  brass(0.36, 0.7, 79, 0.2);
  brass(0.36, 0.7, 72, 0.12);
  brass(0.36, 0.7, 76, 0.12);
  AddTone(b, {.start = 0.36, .gate = 0.7, .hz = MidiToHz(48), .wave = Wave::Triangle, .gain = 0.3,
              .env = {0.01, 0.3, 0.7, 0.1}});
  AddNoise(b, {.start = 0.36, .gate = 0.0, .gain = 0.12, .env = {0.001, 0.05, 0.0, 0.25}, .shape = NoiseShape::High,
               .cutoff = 6000.0, .seed = 101});
  static constexpr int kSparkle[] = {96, 100, 103};
  for (int i = 0; i < 3; ++i) {
    AddBell(b, {.start = 0.4 + 0.06 * i, .hz = MidiToHz(kSparkle[i]), .gain = 0.15, .decay = 0.15, .brightness = 0.6});
  }
  return b;
}

const std::map<std::string, std::function<Buffer()>>& Recipes() {
  static const std::map<std::string, std::function<Buffer()>> recipes = [] {
    std::map<std::string, std::function<Buffer()>> r;
    for (int i = 1; i <= 12; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "combo_%02d", i);
      // `i` is captured by value: the recipe runs after the loop variable is gone.
      r[name] = [i] { return Combo(i); };
    }
    r["jump"] = Jump;
    r["landing"] = Landing;
    r["just_landing"] = JustLanding;
    r["hit"] = Hit;
    r["coin"] = Coin;
    r["score_line"] = ScoreLine;
    r["fever"] = Fever;
    r["rocket"] = Rocket;
    r["shield"] = Shield;
    r["shield_break"] = ShieldBreak;
    r["button"] = Button;
    r["gacha"] = Gacha;
    r["grant_fanfare"] = GrantFanfare;
    return r;
  }();
  return recipes;
}

}  // namespace

// Built once from the table, in the map's sorted order, so the list begins with button, coin and
// combo_01 whatever order the entries were added in. The two-digit names keep combo_02 ahead of
// combo_10.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, recipe] : Recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

// find, unlike [], leaves the table alone when a name is unknown. A known effect is rendered
// afresh on each call, so the caller owns the result and may change it.
Buffer MakeEffect(const std::string& name) {
  auto it = Recipes().find(name);
  return it == Recipes().end() ? Buffer{} : it->second();
}

}  // namespace wobu::synth
