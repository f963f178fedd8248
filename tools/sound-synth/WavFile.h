#pragma once
#include <string>

#include "Dsp.h"

namespace wobu::synth {

// 16-bit mono PCM at kRate. Written beside the target and renamed over it, so a reader never
// sees half a file. False with a reason on failure.
bool WriteWav(const std::string& path, const Buffer& samples, std::string& error);

}  // namespace wobu::synth
