/*
 * Renders two looping pieces from short text scores. Each theme parses its chords and melody, adds
 * drums, bass, chord notes and lead into separate buffers of equal length, puts an echo on the
 * lead alone, sums the buffers and filters the mix. Echo and filter go round the buffer as a
 * circle, so what sounds at the end carries on at the start. A melody whose bars do not add up
 * throws before anything is rendered.
 */
#include "Music.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Instruments.h"

namespace wobu::synth {
namespace {

// Times are in beats, so a score does not depend on the tempo; Beat gives the factor to seconds.
struct Note {
  double beat;   // from the start of the loop
  double beats;  // length
  int midi;      // -1: rest
};

// "E5:1 G5:.5 r:.5 | …": note names with octave, lengths in beats, bars of four beats.
std::vector<Note> ParseMelody(const std::string& text) {
  // Semitones above C, because the octave number changes at C and not at A.
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0.0;
  int bar = 0;
  while (in >> token) {
    if (token == "|") {
      ++bar;
      // The beat is a sum of fractions, so the check allows a tiny rounding error. At the second
      // bar line it must be 8.
      if (std::abs(beat - bar * 4.0) > 1e-9) throw std::logic_error("bar " + std::to_string(bar) + " is not 4 beats");
      continue;
    }
    const size_t colon = token.find(':');
    const std::string pitch = token.substr(0, colon);
    const double beats = std::stod(token.substr(colon + 1));
    int midi = -1;
    if (pitch != "r") {
      if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') throw std::logic_error("not a note: " + token);
      size_t i = 0;
      midi = kOffsets[pitch[i++] - 'A'];
      if (pitch[i] == '#') {
        ++midi;
        ++i;
      }
      // C4 is 0 + 12 * 5 = 60 and F#5 is 6 + 12 * 6 = 78, the usual MIDI numbers.
      midi += 12 * (std::stoi(pitch.substr(i)) + 1);
    }
    // A rest is stored too, with midi -1, and moves the beat on like a note.
    notes.push_back({beat, beats, midi});
    beat += beats;
  }
  // Text without a bar line is refused as well, as are beats left over after the last one.
  if (bar == 0 || std::abs(beat - bar * 4.0) > 1e-9) throw std::logic_error("the melody does not end on a bar line");
  return notes;
}

struct Chord {
  int root;   // bass note, MIDI
  bool minor;
};

std::vector<Chord> ParseChords(const std::string& text) {
  static constexpr int kRoots[] = {45, 47, 36, 38, 40, 41, 43};  // A2 B2 C2 D2 E2 F2 G2
  std::vector<Chord> chords;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    // Each token must start with a letter from A to G, since the letter indexes the table; after
    // it only an m is looked at.
    int root = kRoots[token[0] - 'A'];
    // C moves from 36 to 48 and D from 38 to 50, while E stays at 40.
    if (root < 40) root += 12;  // keep the bass between E2 and D#3
    chords.push_back({root, token.size() > 1 && token[1] == 'm'});
  }
  return chords;
}

// The triad of a chord voiced around E4, where it sits under the melody.
std::vector<int> Voicing(const Chord& chord) {
  // The notes stay in the order root, third, fifth even when folding changes which is lowest: G,
  // with root 43, gives 67, 59 and 62.
  std::vector<int> notes;
  for (int interval : {0, chord.minor ? 3 : 4, 7}) {
    int midi = chord.root + interval + 24;
    while (midi > 69) midi -= 12;
    while (midi < 57) midi += 12;
    notes.push_back(midi);
  }
  return notes;
}

// A feedback echo on a circle: run three times round so the tail of the end has reached the start.
void LoopEcho(Buffer& samples, double delaySeconds, double feedback, double mix) {
  const size_t n = samples.size();
  const auto delay = static_cast<size_t>(ToSamples(delaySeconds));
  // The echo is gathered apart, because each pass has to read the dry samples again.
  Buffer wet(n, 0.0f);
  // The delay must be at least one sample: it is the length of this ring and the divisor that
  // wraps it.
  std::vector<double> line(delay, 0.0);
  size_t at = 0;
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const double out = line[at];
      // A slot is read before it is overwritten, so a sample comes back exactly one delay later,
      // and then again at feedback times that level.
      line[at] = samples[i] + out * feedback;
      at = (at + 1) % delay;
      if (pass == 2) wet[i] = static_cast<float>(out);
    }
  }
  for (size_t i = 0; i < n; ++i) samples[i] += static_cast<float>(wet[i] * mix);
}

// DC and rumble out, on a circle like the echo: the first pass only settles the filter.
void LoopHighPass(Buffer& samples, double hz) {
  Biquad filter = Biquad::HighPass(hz, 0.707);
  for (int pass = 0; pass < 2; ++pass) {
    for (float& v : samples) {
      const double y = filter.Process(v);
      // The first pass leaves the samples alone, so the second filters the original signal and not
      // a filtered one.
      if (pass == 1) v = static_cast<float>(y);
    }
  }
}

struct Song {
  double bpm;
  std::vector<Chord> chords;  // one per bar
  std::vector<Note> melody;
};

double Beat(const Song& song) { return 60.0 / song.bpm; }

Buffer Silence(const Song& song) {
  // Four beats for each chord: 16 chords at 120 BPM give 16 * 4 * 0.5 = 32 seconds. Every part
  // takes its length from here, which lets the mix add them index by index. The melody has to span
  // as many bars as there are chords.
  return Buffer(static_cast<size_t>(ToSamples(Beat(song) * 4.0 * static_cast<double>(song.chords.size()))), 0.0f);
}

void AddMarimbaMelody(Buffer& out, const Song& song, double gain) {
  const double beat = Beat(song);
  for (const Note& n : song.melody) {
    if (n.midi < 0) continue;
    const double hz = MidiToHz(n.midi);
    const double at = n.beat * beat;
    AddBell(out, {.start = at, .hz = hz, .gain = gain, .decay = 0.25, .brightness = 0.45}, true);
    // A soft flute under the strike carries the long notes.
    AddTone(out, {.start = at, .gate = n.beats * beat * 0.8, .hz = hz, .wave = Wave::Triangle, .gain = gain * 0.35,
                  .env = {0.02, 0.3, 0.5, 0.08}, .vibratoHz = 5.0, .vibratoCents = 8.0},
            true);
  }
}

}  // namespace

Buffer MakeMainTheme() {
  Song song;
  song.bpm = 120.0;
  song.chords = ParseChords("C G Am F C G F G F G Em Am Dm G C G");
  song.melody = ParseMelody(
      "E5:1 G5:1 A5:.5 G5:.5 E5:1 | D5:1.5 B4:.5 D5:1 G5:1 | C5:1 E5:1 A5:1.5 G5:.5 | A5:1 G5:.5 F5:.5 C5:2 | "
      "E5:.5 G5:.5 C6:1 A5:.5 G5:.5 E5:1 | D5:1 G5:1 B5:1 A5:.5 G5:.5 | A5:1.5 G5:.5 F5:.5 E5:.5 D5:1 | "
      "D5:.5 E5:.5 G5:2 r:1 | C6:1 A5:1 F5:1 A5:1 | B5:1 G5:1 D5:1 G5:1 | G5:1.5 E5:.5 B4:1 E5:1 | "
      "A5:1 C6:1 E6:1.5 D6:.5 | D6:1 C6:.5 A5:.5 F5:1 A5:1 | G5:1 B5:1 D6:1 B5:1 | "
      "C6:1.5 G5:.5 E5:.5 G5:.5 C6:1 | D6:1 B5:.5 G5:.5 D5:2 |");
  const double beat = Beat(song);
  Buffer drums = Silence(song), bass = Silence(song), keys = Silence(song), lead = Silence(song);
  // Each snare and hat takes the next number, so no two share a seed and each run uses the same
  // ones. The 16 bars use 160 of them, well short of the 2000 where the other theme starts.
  uint64_t seed = 1000;
  for (size_t bar = 0; bar < song.chords.size(); ++bar) {
    const double t0 = static_cast<double>(bar) * 4.0 * beat;
    const Chord& chord = song.chords[bar];
    AddKick(drums, t0, 0.8, true);
    AddKick(drums, t0 + 2.0 * beat, 0.8, true);
    if (bar % 8 == 7) AddKick(drums, t0 + 3.5 * beat, 0.6, true);  // a push into the next phrase
    AddSnare(drums, t0 + beat, 0.45, ++seed, true);
    AddSnare(drums, t0 + 3.0 * beat, 0.45, ++seed, true);
    for (int e = 0; e < 8; ++e) AddHat(drums, t0 + e * 0.5 * beat, e % 2 ? 0.16 : 0.08, 0.02, ++seed, true);

    // Bouncy bass: root, root, fifth, octave, fifth, root.
    struct Step {
      double beat;
      int interval;
    };
    // Beat within the bar, then semitones above the root: 7 is a fifth and 12 an octave.
    static constexpr Step kBass[] = {{0.0, 0}, {1.0, 0}, {1.5, 7}, {2.0, 12}, {3.0, 7}, {3.5, 0}};
    for (const Step& s : kBass) {
      const double hz = MidiToHz(chord.root + s.interval);
      AddTone(bass, {.start = t0 + s.beat * beat, .gate = 0.35 * beat, .hz = hz, .wave = Wave::Pulse, .duty = 0.4,
                     .gain = 0.3, .env = {0.004, 0.12, 0.5, 0.05}, .cutoff = 500.0, .cutoffEnvOctaves = 1.2},
              true);
      // A second layer at the same time and pitch, with no cutoff or wave of its own given.
      AddTone(bass, {.start = t0 + s.beat * beat, .gate = 0.35 * beat, .hz = hz, .gain = 0.3,
                     .env = {0.004, 0.2, 0.7, 0.05}},
              true);
    }
    // Off-beat piano stabs.
    for (double off : {0.5, 1.5, 2.5, 3.5}) {
      for (int midi : Voicing(chord)) {
        AddTone(keys, {.start = t0 + off * beat, .gate = 0.12, .hz = MidiToHz(midi), .wave = Wave::Square, .gain = 0.07,
                       .env = {0.003, 0.08, 0.25, 0.06}, .cutoff = 1400.0, .cutoffEnvOctaves = 1.2},
                true);
      }
    }
  }
  AddMarimbaMelody(lead, song, 0.32);
  // Three quarters of a beat, 0.375 s here, puts the first repeat between the eighths. The echo
  // comes before the mix, or drums and bass would repeat too.
  LoopEcho(lead, 0.75 * beat, 0.28, 0.3);

  Buffer mix = Silence(song);
  // The sum may pass 1.0; sound_synth_main scales the result afterwards.
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = drums[i] * 0.9f + bass[i] + keys[i] + lead[i];
  LoopHighPass(mix, 25.0);
  return mix;
}

Buffer MakeFeverTheme() {
  Song song;
  song.bpm = 150.0;
  song.chords = ParseChords("D A Bm G D A Bm G D A Bm G Em A D A");
  song.melody = ParseMelody(
      "F#5:.5 A5:.5 D6:1 A5:.5 F#5:.5 A5:1 | E5:.5 A5:.5 C#6:1 E6:1 C#6:1 | D6:.5 B5:.5 F#5:1 B5:.5 D6:.5 F#6:1 | "
      "E6:1 D6:.5 B5:.5 G5:1 A5:1 | F#5:.5 A5:.5 D6:1 A5:.5 F#5:.5 A5:1 | E5:.5 A5:.5 C#6:1 E6:1 C#6:1 | "
      "D6:.5 B5:.5 F#5:1 B5:.5 D6:.5 F#6:1 | B5:.5 D6:.5 E6:1 F#6:1 E6:1 | A6:2 F#6:1 D6:1 | E6:2 C#6:1 A5:1 | "
      "F#6:2 D6:1 B5:1 | G6:1.5 F#6:.5 E6:1 D6:1 | E6:2 B5:1 G5:1 | A5:1 C#6:1 E6:1 A6:1 | F#6:2 D6:1 A5:1 | "
      "E6:1 C#6:1 A5:.5 B5:.5 C#6:1 |");
  const double beat = Beat(song);
  Buffer drums = Silence(song), bass = Silence(song), arp = Silence(song), lead = Silence(song);
  uint64_t seed = 2000;
  for (size_t bar = 0; bar < song.chords.size(); ++bar) {
    const double t0 = static_cast<double>(bar) * 4.0 * beat;
    const Chord& chord = song.chords[bar];
    for (int b = 0; b < 4; ++b) AddKick(drums, t0 + b * beat, 0.8, true);
    AddSnare(drums, t0 + beat, 0.5, ++seed, true);
    AddSnare(drums, t0 + 3.0 * beat, 0.5, ++seed, true);
    for (int s = 0; s < 16; ++s) {
      // Steps 2, 6, 10 and 14, halfway between the beats, get the louder and longer hat.
      const bool offBeat = s % 4 == 2;
      AddHat(drums, t0 + s * 0.25 * beat, offBeat ? 0.2 : 0.07, offBeat ? 0.06 : 0.015, ++seed, true);
    }
    // Octave bass in eighths.
    for (int e = 0; e < 8; ++e) {
      const int midi = chord.root + (e % 2 ? 12 : 0);
      AddTone(bass, {.start = t0 + e * 0.5 * beat, .gate = 0.3 * beat, .hz = MidiToHz(midi), .wave = Wave::Pulse,
                     .duty = 0.3, .gain = 0.3, .env = {0.003, 0.1, 0.5, 0.04}, .cutoff = 600.0,
                     .cutoffEnvOctaves = 1.5},
              true);
      AddTone(bass, {.start = t0 + e * 0.5 * beat, .gate = 0.3 * beat, .hz = MidiToHz(midi), .gain = 0.25,
                     .env = {0.003, 0.2, 0.7, 0.04}},
              true);
    }
    // Sixteenth bell arpeggio up the chord; the second half of the loop runs it down.
    const std::vector<int> triad = Voicing(chord);
    // The triad an octave higher, then its root two octaves up: D gives 74, 78, 81 and 86.
    const int pattern[4] = {triad[0] + 12, triad[1] + 12, triad[2] + 12, triad[0] + 24};
    for (int s = 0; s < 16; ++s) {
      // From the ninth bar on, the index runs 3, 2, 1, 0 within each beat.
      const int k = bar < 8 ? s % 4 : 3 - s % 4;
      AddBell(arp, {.start = t0 + s * 0.25 * beat, .hz = MidiToHz(pattern[k]), .gain = s % 4 == 0 ? 0.12 : 0.08,
                    .decay = 0.07, .brightness = 0.6},
              true);
    }
  }
  const double beatSeconds = beat;
  for (const Note& n : song.melody) {
    if (n.midi < 0) continue;
    AddTone(lead, {.start = n.beat * beatSeconds, .gate = n.beats * beatSeconds * 0.85, .hz = MidiToHz(n.midi),
                   .wave = Wave::Pulse, .duty = 0.25, .gain = 0.14, .env = {0.005, 0.2, 0.6, 0.06}, .vibratoHz = 6.0,
                   .vibratoCents = 10.0, .cutoff = 2500.0, .cutoffEnvOctaves = 1.0},
            true);
    // A bell on the same note gives the lead a struck attack.
    AddBell(lead, {.start = n.beat * beatSeconds, .hz = MidiToHz(n.midi), .gain = 0.18, .decay = 0.15,
                   .brightness = 0.5},
            true);
  }
  LoopEcho(lead, 0.75 * beat, 0.25, 0.25);

  Buffer mix = Silence(song);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = drums[i] * 0.9f + bass[i] + arp[i] + lead[i];
  LoopHighPass(mix, 25.0);
  return mix;
}

}  // namespace wobu::synth
