// Page functions the program needs beside those its C code calls (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL2's Emscripten backend calls these from its inline scripts, where the linker does not see
  // them: sound resumes with the player's first gesture, and callbacks go through dynCall.
  wobu_sdl_page_functions__deps: ['$autoResumeAudioContext', '$dynCall'],
  wobu_sdl_page_functions: function () {},
});
