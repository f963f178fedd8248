#include "engine/platform/Screen.h"

#include "engine/Engine.h"

namespace wobu {

int Screen::width() { return Engine::Current().screen().width; }
int Screen::height() { return Engine::Current().screen().height; }
float Screen::dpi() { return Engine::Current().screen().dpi; }
void Screen::SetSize(int width, int height) {
  auto& s = Engine::Current().screen();
  s.width = width > 0 ? width : 1;
  s.height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { Engine::Current().screen().dpi = dpi; }
bool Screen::fullScreen() { return Engine::Current().screen().fullScreen; }
void Screen::SetFullScreen(bool value) { Engine::Current().screen().fullScreen = value; }

}  // namespace wobu
