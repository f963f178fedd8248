#pragma once

namespace wobu {

class Scene;

// The layout of the scene "ApplicationExitConfirmDialog": the question, "Yes" (quit) and "No"
// (stay, the primary answer), with the dialog motion.
void BuildApplicationExitConfirmDialog(Scene& scene);

}  // namespace wobu
