#pragma once
#include <cstdint>

namespace wobu {

// The three outputs every source plays through. Each has its own volume and mute, applied on
// top of the source's own volume (settings: music, effects, voices).
enum class AudioGroup : int32_t { BGM = 0, SE = 1, Voice = 2 };

inline constexpr int kAudioGroupCount = 3;

}  // namespace wobu
