#pragma once

namespace wobu {

// The UI part of the engine demo: an overlay canvas with a big outlined score, a countdown ring
// and a panel holding a button, a toggle, a slider, a scrolling list and a line of Japanese and
// Chinese. Called by the demo's scene builder.
void BuildEngineDemoUi();

}  // namespace wobu
