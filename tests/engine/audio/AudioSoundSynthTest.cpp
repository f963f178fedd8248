/*
 * Runs the sound tool as a separate process and measures the WAV files it writes. Written starts
 * the tool and returns its output folder, ReadAll and ParseWav turn a file into samples, and
 * LoudnessDb and PitchNear measure those. The tests compare two runs byte by byte, then check
 * lengths, loudness, the loop seam of the music and the pitch of the combo sounds. The last test
 * loads some of the build's own sounds through AudioClip, as the game does.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "AudioTestSupport.h"

extern char** environ;

// The sound tool, run as the build runs it, into a temp folder.
namespace wobu::testing {
namespace {

namespace fs = std::filesystem;

const fs::path& Tool() {
  static const fs::path tool = WOBU_SOUND_SYNTH;
  return tool;
}

// Returns the tool's exit code, or -1 if it could not be started or waited for, or was ended by a
// signal.
int RunTool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = Tool().string();
  argv.push_back(program.data());
  // The argument array needs writable char pointers, so the strings are copied. The copies must
  // outlive the spawn call and must not be resized once their pointers are taken.
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector, which ParseWav then reports as not a
// canonical WAV.
std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Wav {
  bool valid = false;
  std::string problem;
  std::vector<double> samples;  // -1..1
};

// Reads up to four bytes, lowest first, without a bounds check. ParseWav makes sure of the 44
// header bytes before it calls this.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
  return v;
}

// What the game's sounds must be: canonical 44-byte header, PCM, mono, 16-bit, 44.1 kHz.
Wav ParseWav(const std::vector<uint8_t>& b) {
  Wav w;
  // The size test comes first so that the comparisons never read past a short file.
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8) ||
      std::memcmp(b.data() + 36, "data", 4)) {
    w.problem = "not a canonical WAV";
    return w;
  }
  // The RIFF size leaves out the first 8 bytes and the data size all 44. One second of sound is
  // 88200 data bytes in a file of 88244, with 88236 in the RIFF field.
  if (Le(b, 4, 4) != b.size() - 8 || Le(b, 40, 4) != b.size() - 44) {
    w.problem = "chunk sizes do not match the file";
    return w;
  }
  if (Le(b, 16, 4) != 16 || Le(b, 20, 2) != 1 || Le(b, 22, 2) != 1 || Le(b, 24, 4) != 44100 || Le(b, 28, 4) != 88200 ||
      Le(b, 32, 2) != 2 || Le(b, 34, 2) != 16) {
    w.problem = "not 16-bit mono PCM at 44100 Hz";
    return w;
  }
  for (size_t i = 44; i + 1 < b.size(); i += 2) {
    // The cast to a signed 16-bit value restores the sign: 0xFFFF becomes -1 and not 65535.
    w.samples.push_back(static_cast<int16_t>(Le(b, i, 2)) / 32768.0);
  }
  w.valid = true;
  return w;
}

// Loudness as a meter reads it: K-weighted (high shelf +4 dB at 1.5 kHz, high-pass at 38 Hz),
// the loudest 100 ms window; a loop's windows run round its seam.
struct Biquad {
  // The filter remembers its last two inputs and outputs, so samples must arrive in order and each
  // signal needs its own instance. The coefficients are expected to be divided by a0 already.
  double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

double LoudnessDb(const std::vector<double>& s, bool loop) {
  const double pi = 3.14159265358979323846, rate = 44100.0;
  double w = 2 * pi * 1500 / rate, a = std::pow(10.0, 4.0 / 40), al = std::sin(w) / (2 * 0.707), c = std::cos(w);
  double sq = 2 * std::sqrt(a) * al, a0 = (a + 1) - (a - 1) * c + sq;
  Biquad shelf{a * ((a + 1) + (a - 1) * c + sq) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
               a * ((a + 1) + (a - 1) * c - sq) / a0, 2 * ((a - 1) - (a + 1) * c) / a0, ((a + 1) - (a - 1) * c - sq) / a0};
  w = 2 * pi * 38 / rate;
  al = std::sin(w) / (2 * 0.5);
  c = std::cos(w);
  a0 = 1 + al;
  Biquad high{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
  std::vector<double> k(s.size());
  // A loop is filtered twice and only the second pass is kept. The filters then start in the state
  // the end of the loop leaves behind, as they would in endless playback; a one-shot sound starts
  // from silence.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < s.size(); ++i) k[i] = high(shelf(s[i]));
  }
  const size_t window = 4410, n = k.size();
  double loudest = 0;
  // Windows start every 10 ms (441 samples) and overlap, so a short peak is not split between two
  // of them.
  for (size_t at = 0; at < n; at += 441) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) {
      // Past the end a loop wraps to its beginning, while a one-shot adds nothing. The sum is
      // still divided by the full window, so a sound shorter than 100 ms measures quieter.
      if (i < n || loop) sum += k[i % n] * k[i % n];
    }
    loudest = std::max(loudest, sum / window);
  }
  // The value is a mean square, hence 10 and not 20 times the logarithm. Pure silence gives minus
  // infinity.
  return 10 * std::log10(loudest);
}

// The strongest frequency near `hz` (±1.5 semitones, in 1-cent steps), over a Hann window.
double PitchNear(const std::vector<double>& s, size_t from, size_t length, double hz) {
  double best = 0, bestHz = 0;
  for (int cents = -150; cents <= 150; ++cents) {
    const double f = hz * std::pow(2.0, cents / 1200.0);
    double re = 0, im = 0;
    for (size_t i = 0; i < length; ++i) {
      // The window fades both ends to zero, so that cutting the sound out of its surroundings does
      // not smear energy onto neighbouring frequencies.
      const double win = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * i / (length - 1));
      const double phase = 2 * 3.14159265358979 * f * static_cast<double>(i) / 44100.0;
      re += s[from + i] * win * std::cos(phase);
      im += s[from + i] * win * std::sin(phase);
    }
    if (re * re + im * im > best) {
      best = re * re + im * im;
      bestHz = f;
    }
  }
  return bestHz;
}

struct Expected {
  std::string file;
  double minSeconds, maxSeconds;
};

// Lists the complete output of the tool with the shortest and longest length allowed. The folder
// is compared with this list in both directions, so a sound added to the tool needs an entry here
// too.
std::vector<Expected> ExpectedSounds() {
  std::vector<Expected> e;
  for (int i = 1; i <= 12; ++i) e.push_back({"SE/combo_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".wav", 0.2, 1.0});
  const Expected rest[] = {
      {"SE/jump.wav", 0.1, 0.6},         {"SE/landing.wav", 0.1, 0.6},     {"SE/just_landing.wav", 0.2, 1.0},
      {"SE/hit.wav", 0.2, 1.0},          {"SE/coin.wav", 0.2, 1.0},        {"SE/score_line.wav", 0.3, 1.5},
      {"SE/fever.wav", 0.5, 2.5},        {"SE/rocket.wav", 0.5, 3.0},      {"SE/shield.wav", 0.3, 1.5},
      {"SE/shield_break.wav", 0.3, 1.5}, {"SE/button.wav", 0.05, 0.3},     {"SE/gacha.wav", 0.5, 2.5},
      {"SE/grant_fanfare.wav", 0.8, 3.0}, {"BGM/bgm_main.wav", 20.0, 40.0}, {"BGM/bgm_fever.wav", 20.0, 40.0},
  };
  e.insert(e.end(), std::begin(rest), std::end(rest));
  return e;
}

std::string ComboFile(int combo) { return "SE/combo_" + std::string(combo < 10 ? "0" : "") + std::to_string(combo) + ".wav"; }

class SoundSynthTest : public ::testing::Test {
 protected:
  // Runs the tool into its own folder (once per folder name), optionally for some sounds only.
  fs::path Written(const std::string& run, const std::vector<std::string>& only = {}) {
    const fs::path out = folder_.path() / run;
    // An existing folder means the tool has run already. Reusing a name with another `only` list
    // would return the earlier files, so different selections need different names.
    if (!fs::exists(out)) {
      EXPECT_TRUE(fs::exists(Tool())) << Tool() << " was not built";
      std::vector<std::string> args = {out.string()};
      for (const std::string& name : only) {
        args.push_back("--only");
        args.push_back(name);
      }
      EXPECT_EQ(RunTool(args), 0);
    }
    return out;
  }
  Wav Sound(const fs::path& folder, const std::string& file) { return ParseWav(ReadAll(folder / file)); }

  TempFolder folder_;
};

TEST_F(SoundSynthTest, WritesEverySoundAsAValidWavOfSensibleLengthTheSameEachRun) {
  // Two full runs into separate folders, so that equal files show the output does not depend on
  // time or chance.
  const fs::path a = Written("a"), b = Written("b");
  std::set<std::string> expected, written;
  for (const Expected& e : ExpectedSounds()) {
    SCOPED_TRACE(e.file);
    expected.insert(e.file);
    const auto bytes = ReadAll(a / e.file);
    EXPECT_EQ(bytes, ReadAll(b / e.file)) << "not the same bytes on the second run";
    const Wav w = ParseWav(bytes);
    ASSERT_TRUE(w.valid) << w.problem;
    const double seconds = static_cast<double>(w.samples.size()) / 44100.0;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
  }
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), a).string());
  }
  // Equal sets mean that no listed sound is missing and that the tool left no other file behind.
  EXPECT_EQ(written, expected);
  EXPECT_NE(RunTool({(folder_.path() / "c").string(), "--only", "no_such_sound"}), 0);
}

TEST_F(SoundSynthTest, EffectsShareOneLoudnessBelowClippingAndMusicIsQuieterAndLoopsWithoutASeam) {
  const fs::path out = Written("all");
  // Both start at the opposite end of the scale, so the first effect measured replaces them.
  double quietestEffect = 0, loudestEffect = -100;
  for (const Expected& e : ExpectedSounds()) {
    SCOPED_TRACE(e.file);
    const Wav w = Sound(out, e.file);
    ASSERT_TRUE(w.valid) << w.problem;
    double peak = 0;
    for (double v : w.samples) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 0.95);  // -0.45 dBFS: headroom, never a clipped sample
    // Only effects enter the range; the music is held against the quietest of them afterwards.
    if (e.file.rfind("SE/", 0) == 0) {
      const double loudness = LoudnessDb(w.samples, false);
      quietestEffect = std::min(quietestEffect, loudness);
      loudestEffect = std::max(loudestEffect, loudness);
    }
  }
  EXPECT_LT(loudestEffect - quietestEffect, 1.0);
  for (const char* music : {"BGM/bgm_main.wav", "BGM/bgm_fever.wav"}) {
    SCOPED_TRACE(music);
    const std::vector<double> s = Sound(out, music).samples;
    ASSERT_FALSE(s.empty());
    // Music is measured as a loop and must stay more than 6 dB, about half the amplitude, below
    // every effect. With the quietest effect at -14 dB it would have to be under -20 dB.
    EXPECT_LT(LoudnessDb(s, true), quietestEffect - 6.0);
    // The jump from the last sample back to the first is an ordinary step of the music.
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    // Puts the 99th percentile in its place without a full sort. The iterator can be read only
    // after this, and the seam may not jump further than that step.
    std::nth_element(steps.begin(), p99, steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), *p99);
  }
}

TEST_F(SoundSynthTest, CombosClimbAPentatonicScale) {
  std::vector<std::string> names;
  // Cuts "SE/combo_01.wav" down to "combo_01", the form that --only takes.
  for (int combo = 1; combo <= 12; ++combo) names.push_back(ComboFile(combo).substr(3, 8));
  const fs::path out = Written("combos", names);
  // Semitones above the root for the five notes of the scale.
  const int steps[] = {0, 2, 4, 7, 9};
  for (int combo = 1; combo <= 12; ++combo) {
    SCOPED_TRACE(combo);
    // Every five combos climb one octave from note 72. Combo 8 is the third note of the second
    // round: 72 + 4 + 12 = 88.
    const int midi = 72 + steps[(combo - 1) % 5] + 12 * ((combo - 1) / 5);
    // MIDI note 69 is 440 Hz and each semitone is a twelfth of an octave, so note 72 comes to
    // about 523.25 Hz.
    const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    const Wav w = Sound(out, ComboFile(combo));
    ASSERT_GT(w.samples.size(), 4410u);
    // 60 to 110 ms in, after the strike's bend has settled.
    const double found = PitchNear(w.samples, 2646, 2205, hz);
    // The ratio is turned into cents, 100 to a semitone, so a limit of 20 cannot be met by a
    // neighbouring note. If nothing was found the logarithm is infinite and the check fails.
    EXPECT_LT(std::abs(1200.0 * std::log2(found / hz)), 20.0) << found << " Hz, expected " << hz;
  }
}

TEST(SoundSynthToolTest, GameLoadsWhatTheBuildWrote) {
  // The build wrote the sounds into the first asset root, where the game finds them.
  Harness h;
  // The null device lets the clips load on machines without a sound card.
  h.engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Null, ""}));
  // Capturing starts after the module is added, so only lines logged while loading clips are
  // counted.
  LogCapture log;
  for (const char* path : {"Sounds/SE/combo_01", "Sounds/SE/jump", "Sounds/BGM/bgm_main"}) {
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip) << path << " is not in the build's assets: run the whole build";
    EXPECT_GT(clip->length(), 0.05f);
    EXPECT_EQ(clip->frequency(), 44100);
  }
  EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
}  // namespace wobu::testing
