/*
 * Runs a catalogue of named sounds through one chain: render, scale to a common loudness, trim,
 * write. The loop flag picks the loudness target, makes the measurement go round the seam and
 * keeps the length untouched. The first failed write ends the run with 1 and leaves the files
 * already written; a run in which no name matched ends with 2.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "WavFile.h"

using namespace wobu::synth;

namespace {

struct Sound {
  std::string folder;  // under Sounds/: SE or BGM, as the sound manager looks them up
  std::string name;
  bool loop;
  std::function<Buffer()> make;
};

std::vector<Sound> Catalogue() {
  std::vector<Sound> sounds;
  // The lambda copies the name, because it is called after this loop has ended.
  for (const std::string& name : EffectNames()) sounds.push_back({"SE", name, false, [name] { return MakeEffect(name); }});
  sounds.push_back({"BGM", "bgm_main", true, MakeMainTheme});
  sounds.push_back({"BGM", "bgm_fever", true, MakeFeverTheme});
  return sounds;
}

}  // namespace

// Writes every sound of the game as a 16-bit mono WAV: <out>/SE/<name>.wav and <out>/BGM/<name>.wav.
// The same bytes on every run: there is no randomness but seeded generators.
int main(int argc, char** argv) {
  CLI::App app{"sound-synth - synthesises the game's sound effects and music", "sound-synth"};
  std::string out;
  std::vector<std::string> only;
  bool verbose = false;
  app.add_option("out", out, "Folder to write into (the assets folder's Sounds)")->required();
  app.add_option("--only", only, "Write only these sounds (by name)");
  app.add_flag("-v,--verbose", verbose, "Print each sound's length, loudness and peak");
  CLI11_PARSE(app, argc, argv);

  int written = 0;
  for (const Sound& sound : Catalogue()) {
    if (!only.empty() && std::find(only.begin(), only.end(), sound.name) == only.end()) continue;
    Buffer samples = sound.make();
    const Level level = Normalize(samples, sound.loop ? kMusicLoudnessDb : kEffectLoudnessDb, sound.loop);
    // Trimming follows the scaling, since its threshold is absolute. A loop keeps its full length,
    // or its end would no longer meet its start.
    if (!sound.loop) TrimTail(samples);
    const std::string path = out + "/" + sound.folder + "/" + sound.name + ".wav";
    std::string error;
    if (!WriteWav(path, samples, error)) {
      std::cerr << "sound-synth: " << error << "\n";
      return 1;
    }
    ++written;
    if (verbose) {
      // The length is the trimmed one; loudness and peak are from before the trim.
      std::printf("%-16s %6.2f s  loudness %6.1f dB  peak %6.1f dBFS\n", sound.name.c_str(),
                  static_cast<double>(samples.size()) / kRate, level.loudnessDb, 20.0 * std::log10(level.peak));
    }
  }
  if (written == 0) {
    std::cerr << "sound-synth: no sound has that name\n";
    return 2;
  }
  return 0;
}
