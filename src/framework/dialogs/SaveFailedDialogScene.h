#pragma once

namespace wobu {

class Scene;

// The layout of the scene "SaveFailedDialog": a warning badge, the title and the message, the
// support mail and "OK".
void BuildSaveFailedDialog(Scene& scene);

}  // namespace wobu
