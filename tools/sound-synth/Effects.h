#pragma once
#include <string>
#include <vector>

#include "Dsp.h"

namespace wobu::synth {

// The game's sound effects by name ("combo_01" … "combo_12", "jump", …), before levelling.
const std::vector<std::string>& EffectNames();
// Empty for a name that is not an effect.
Buffer MakeEffect(const std::string& name);

}  // namespace wobu::synth
