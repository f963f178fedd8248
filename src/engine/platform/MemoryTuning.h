#pragma once

namespace wobu {

// How the process's heap behaves over a long session. Called once at the start of the game.
class MemoryTuning {
 public:
  // Large blocks (pictures, the drawing driver's textures) are mapped on their own and given back
  // to the system when freed. The C library would otherwise raise that threshold each time such a
  // block is freed, and texture buffers made and freed frame after frame then fragment the heap:
  // the drawn game's memory crept up by 7 % over half an hour that way.
  static void Apply();

  static constexpr int LargeBlockBytes = 128 * 1024;
};

}  // namespace wobu
