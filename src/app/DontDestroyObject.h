#pragma once

namespace wobu {

class GameObject;

// The template of the one object made at start-up and kept across scene changes.
inline constexpr const char* kDontDestroyObject = "DontDestroyObject";

// Fills it with the managers that live for the whole process. A manager that must outlive
// every scene is added here, one line each.
void BuildDontDestroyObject(GameObject& root);

}  // namespace wobu
