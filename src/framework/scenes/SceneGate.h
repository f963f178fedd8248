#pragma once
#include <string>

#include "engine/object/Component.h"
#include "framework/scenes/GameScenes.h"

namespace wobu {

class GameObject;

// The rule for a button that leads to a screen, dialog or pop-up which another part of the game
// builds: the button shows only while its target is registered (a scene with the scene manager,
// a pop-up's look with the template registry), so no button on screen ever leads nowhere. The
// part that registers the target needs nothing else: its button appears.
//
// Every show or hide of a gated button goes through SceneGate::Show(object, wanted), which
// combines the screen's own rule (a remote switch, a high score) with the gate; an object
// without a gate is simply shown or hidden.
class SceneGate : public Behaviour {
 public:
  enum class Kind { Scene = 0, Template = 1 };

  Kind kind = Kind::Scene;
  // The scene's name, or the template's resource path.
  std::string target;

  // Gates `button` on its target and hides it at once when the target is missing.
  static SceneGate* Attach(GameObject* button, GameScenes scene);
  static SceneGate* AttachTemplate(GameObject* button, const std::string& resourcePath);

  // Whether the target is there to be opened.
  bool Reachable() const;
  static bool IsRegistered(GameScenes scene);
  static bool IsRegisteredTemplate(const std::string& resourcePath);

  // Shows `go` exactly when `wanted` and (if it has a gate) its target is reachable.
  static void Show(GameObject* go, bool wanted);
  // Whether Show(go, true) would show it.
  static bool Reachable(const GameObject* go);
};

}  // namespace wobu
