#include "engine/platform/MainLoop.h"

#ifndef __EMSCRIPTEN__
// The browser's loop is in web/WebMainLoop.cpp.

namespace wobu {

int MainLoop::Run(Steps steps) {
  while (steps.frame()) {
    if (steps.pace) steps.pace();
  }
  return steps.finish ? steps.finish() : 0;
}

}  // namespace wobu

#endif
