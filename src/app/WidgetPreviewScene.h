#pragma once

namespace wobu {

class SceneManager;

// "WidgetPreview": the shared screen pieces over a stage, for screenshots and a look by hand:
// counting texts (coins, a percentage, a huge number), a typing caption, a page view of avatars
// with its buttons and dots, a horizontal and a vertical gauge, a marquee, the share button and
// a button with a live touch effect beside a sample one, all inside the safe area and fitted to
// tall screens. Everything moves on its own every couple of seconds.
void RegisterWidgetPreviewScene(SceneManager& scenes);

}  // namespace wobu
