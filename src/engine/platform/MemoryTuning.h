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

  // Hands the heap's free pages back to the system. The C library keeps what a torn-down scene
  // freed for later use, and the drawn game's memory rose by a few megabytes at each of the first
  // scene changes that way. It walks the whole heap (a few milliseconds on the game's), so the
  // engine asks for it only behind a scene change. Does nothing unless Apply was called (the game,
  // not the tests that load scenes by the hundred); returns whether it ran.
  static bool GiveBackFreeMemory();

  static constexpr int LargeBlockBytes = 128 * 1024;
};

}  // namespace wobu
