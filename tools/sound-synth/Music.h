#pragma once
#include "Dsp.h"

namespace wobu::synth {

// Two loops, rendered on a circle so the end runs into the start without a seam.
// The main theme: 120 BPM in C major, 16 bars (32 s), marimba melody over an off-beat piano.
Buffer MakeMainTheme();
// Fever: 150 BPM in D major, 16 bars (25.6 s), four on the floor, octave bass, bell arpeggios.
Buffer MakeFeverTheme();

}  // namespace wobu::synth
